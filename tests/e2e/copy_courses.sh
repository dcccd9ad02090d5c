#!/usr/bin/env bash
# Eighteen courses from one in the real window: course 1 built with the
# keyboard (Shift with the arrows and the keypad's +, Ctrl+Z and Ctrl+Y on
# the way), "Kopiera bana" seventeen times, then "Exportera banor"; the
# export is byte for byte what `qxltool export` writes for the same project
# (saved from the window).  Prints how many key presses it took from the
# finished course to the exported file.
#   copy_courses.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxltool="$2/tool/qxltool"
[ -x "$qxltool" ] || fail "$qxltool is not built"

x11_start "$2"
app_start "$1"
enter_size 100 70  # new elements start at the middle, (50, 35)

choose 1 1  # start plate: facing up, three left, side 1 ten and one more
wait_text 20 "$TITLE_Y" "Startplattan"
keys Up Return Left Left Left Return
wait_text 40 "$VALUE_Y" "sida 1: 10"
keys shift+KP_Add
wait_text 40 "$VALUE_Y" "sida 1: 20" # the keypad's text is not a second step
type_text +
wait_text 40 "$VALUE_Y" "sida 1: 21"
keys Return Return
choose 1 1  # hole: twenty up with Shift, sixteen down
wait_text 20 "$TITLE_Y" "Hål"
keys shift+Up shift+Up
wait_text 40 "$VALUE_Y" "x: 50  y: 55"
keys shift+Down Down Down Down Down Down Down Return
choose 1 1  # wall from the middle, five right, end 2 an end point two up
wait_text 20 "$TITLE_Y" "Vägg"
keys Right Right Right Right Right Return Up Up space Return
COURSE=("Banstorlek (x: 100, y: 70)"
  "Startplatta (90°, x: 47, y: 35, sida 1: 21, sida 2: 10)"
  "Hål (x: 50, y: 39)"
  "Vägg (x1: 55, y1: 35; (Ändp.) x2: 55, y2 37)")
expect_list "${COURSE[@]}"

# The wall undone and redone at the menu bar, and the help screen on F1.
keys ctrl+z
expect_list "${COURSE[@]:0:3}"
keys ctrl+y
expect_list "${COURSE[@]}"
keys F1
wait_text 20 20 "Tangenter i qxledit"
keys Return
expect_list "${COURSE[@]}"
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 4x)"

# From here on every key counts.  Menu 2 is opened and "Kopiera bana" found
# from its last item upwards: on course 1 it is fourth from the end (then
# "Översikt", "Ångra" and "Stor vy"), on courses 2 to 17 fifth (then "Gå
# till bana", "Översikt", "Ångra" and "Stor vy").
start="$KEYS_SENT"
keys Right Return Up Up Up Up Return
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 2  (Förstoring: 4x)"
for n in $(seq 3 18); do
  keys Right Return Up Up Up Up Up Return
  wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana $n  (Förstoring: 4x)"
done
expect_list "${COURSE[@]}"

choose 3 3  # Exportera banor: no file yet, so no question
wait_text 30 "$SECOND_Y" "Projektet exporterat, tryck någon tangent..."
keys Return
presses=$((KEYS_SENT - start))
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

choose 3 2  # the same project saved, for the tool
save_as copies
quit_editor

export="$APP_DIR/ZQXLEVEL.Z80"
[ -f "$export" ] || fail "no ZQXLEVEL.Z80 after the export"
"$qxltool" export "$APP_DIR/COPIES.QXL" -o "$E2E_TMP/tool.z80" || fail "qxltool export refused the project"
if ! cmp "$E2E_TMP/tool.z80" "$export"; then
  diff <(tr -d '\r' <"$E2E_TMP/tool.z80") <(tr -d '\r' <"$export") | head -n 20 >&2 || true
  fail "the window's ZQXLEVEL.Z80 differs from qxltool's export"
fi
echo "key presses from one finished course to the exported 18-course project: $presses"
echo "PASS"
