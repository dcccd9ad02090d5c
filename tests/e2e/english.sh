#!/usr/bin/env bash
# The editor in English through the real window, chosen by LANGUAGE=en as a
# user of a minimal system (only C, C.UTF-8 and POSIX) would: a course built
# with the keyboard and listed in English, saved as DEMO, saved again over
# it with Y at the question, and quit with Y.  The file holds exactly the
# bytes the Swedish editor writes for the same keys.
#   english.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
export LANGUAGE=en
TXT_ASK_SIZE="Enter the course size:"
TXT_MENU_BAR="New element      Edit      Save/Load"
TXT_QUIT="Do you want to quit? (Y/N)"
TXT_SAVE_AS="Save as:"
TXT_SAVED="Project saved, press any key..."
YES_KEY=y

x11_start "$2"
app_start "$1"
enter_size 120 80  # new elements start at the middle, (60, 40)
wait_text "$HEADER_X" "$MENU_BAR_Y" "Elements of course 1  (Zoom: 3x)"
# The titles stand one after another, six blanks apart.
wait_text 174 "$MENU_BAR_Y" "Edit"
wait_text 254 "$MENU_BAR_Y" "Save/Load"

choose 1 1  # start plate: facing down, one left, sides 10 and 9
wait_text 20 "$TITLE_Y" "Start plate"
wait_text 30 "$PROMPT_Y" "Direction:  arrow keys, ENTER"
keys Down Return Left Return Return
type_text -
keys Return
choose 1 1  # hole: two up
wait_text 20 "$TITLE_Y" "Hole"
keys Up Up Return
choose 1 1  # wall: end 1 two right, an end point; end 2 three down
wait_text 20 "$TITLE_Y" "Wall"
wait_text 40 "$SECOND_Y" "(Space: toggle free end)"
keys Right Right space Return Down Down Down Return
expect_list "Course size (x: 120, y: 80)" \
  "Start plate (270°, x: 59, y: 40, side 1: 10, side 2: 9)" \
  "Hole (x: 60, y: 42)" \
  "Wall (free end x1: 62, y1: 40; x2: 62, y2: 37)"

choose 3 2
save_as demo
choose 3 2
wait_text 20 "$TITLE_Y" "Save as:"
type_text demo
keys Return
wait_text 30 "$SECOND_Y" "The file exists, overwrite it? (Y/N)  (ESC cancels)"
before="$(stat -c '%i' "$APP_DIR/DEMO.QXL")"
type_text j  # the Swedish yes means nothing here
sleep 0.5
wait_text 30 "$SECOND_Y" "The file exists, overwrite it? (Y/N)  (ESC cancels)"
[ "$(stat -c '%i' "$APP_DIR/DEMO.QXL")" = "$before" ] || fail "J answered the English question"
type_text y
wait_text 30 "$SECOND_Y" "Project saved, press any key..."
keys Return
[ "$(stat -c '%i' "$APP_DIR/DEMO.QXL")" != "$before" ] || fail "DEMO.QXL was not written again after Y"
quit_editor

write_hex "$E2E_TMP/want.qxl" <<'HEX'
00
0000 1a00 1200 0000 0000 0000 0000 0000 01000000
0100 0300 3b00 2800 0000 0000 0a00 0900 01000000
0200 0000 0000 0000 3c00 2a00 0000 0000 01000000
0300 3e00 2800 3e00 2500 0100 0000 0000 00000000
HEX
expect_file "$E2E_TMP/want.qxl" "$APP_DIR/DEMO.QXL"
[ "$(ls -A "$APP_DIR")" = DEMO.QXL ] || fail "the directory holds more than DEMO.QXL: $(ls -A "$APP_DIR")"
echo "PASS"
