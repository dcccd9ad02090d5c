#!/usr/bin/env bash
# A project through the real window and its file: a course built with the
# keyboard, saved as DEMO, holds exactly the bytes of its records; a new run
# of the editor in the same directory loads it back and lists it; saving
# under the name again and answering N, then Esc, leaves the file untouched.
#   save_load.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 120 80  # new elements start at the middle, (60, 40)

choose 1 1  # start plate: facing down, one left, sides 10 and 9
wait_text 20 "$TITLE_Y" "Startplattan"
keys Down Return Left Return Return
type_text -
keys Return
choose 1 1  # hole: two up
wait_text 20 "$TITLE_Y" "Hål"
keys Up Up Return
choose 1 1  # wall: end 1 two right, an end point; end 2 three down
wait_text 20 "$TITLE_Y" "Vägg"
keys Right Right space Return Down Down Down Return
LISTING=("Banstorlek (x: 120, y: 80)"
  "Startplatta (270°, x: 59, y: 40, sida 1: 10, sida 2: 9)"
  "Hål (x: 60, y: 42)"
  "Vägg ((Ändp.) x1: 62, y1: 40; x2: 62, y2 37)")
expect_list "${LISTING[@]}"

choose 3 2
save_as demo
quit_editor

# The version byte, then per record its kind, the seven slots (16-bit
# little-endian; slots the kind does not use are 0) and the link, 0 on the
# course's last record.
write_hex "$E2E_TMP/want.qxl" <<'EOF'
00
0000 1a00 1200 0000 0000 0000 0000 0000 01000000
0100 0300 3b00 2800 0000 0000 0a00 0900 01000000
0200 0000 0000 0000 3c00 2a00 0000 0000 01000000
0300 3e00 2800 3e00 2500 0100 0000 0000 00000000
EOF
demo="$APP_DIR/DEMO.QXL"
expect_file "$E2E_TMP/want.qxl" "$demo"

# A new run lists its own first course until the load replaces it with
# course 1 of the file, size and zoom included.
app_start "$1"
enter_size 94 62
expect_list "Banstorlek (x: 94, y: 62)"
choose 3 1
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text j
wait_text 20 "$TITLE_Y" "Öppna:"
type_text demo
keys Return
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 3x)"
expect_list "${LISTING[@]}"

# A second wall changes the project, so a wrong save would change the bytes.
choose 1 1
wait_text 20 "$TITLE_Y" "Vägg"
keys Left Return Return
expect_list "${LISTING[@]}" "Vägg (x1: 59, y1: 40; x2: 59, y2 40)"
before="$(stat -c '%i %y' "$demo")"
choose 3 2
wait_text 20 "$TITLE_Y" "Spara som:"
type_text demo
keys Return
wait_text 30 "$SECOND_Y" "Filen finns redan, vill du skriva över? (J/N)  (ESC avbryt)"
type_text n
wait_text 30 "$PROMPT_Y" "_.QXL"  # asked for a name again
type_text demo
keys Return
wait_text 30 "$SECOND_Y" "Filen finns redan, vill du skriva över? (J/N)  (ESC avbryt)"
keys Escape
quit_editor "$TXT_QUIT_UNSAVED"
[ "$(stat -c '%i %y' "$demo")" = "$before" ] || fail "DEMO.QXL was written again after N and Esc"
cmp "$E2E_TMP/want.qxl" "$demo" || fail "DEMO.QXL changed after N and Esc"
[ "$(ls -A "$APP_DIR")" = DEMO.QXL ] || fail "the directory holds more than DEMO.QXL: $(ls -A "$APP_DIR")"
echo "PASS"
