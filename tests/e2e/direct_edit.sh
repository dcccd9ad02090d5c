#!/usr/bin/env bash
# Direct editing in the real window at the menu bar: a wall placed, then
# selected with a click (the value line shows its list line), its end 2
# dragged with the pointer, the wall moved with the arrows and Shift+arrow,
# deleted, brought back with Ctrl+Z, copied and pasted; saved with Ctrl+S,
# which keeps the selection, and with the menu, and both files hold exactly
# the two walls.
#   direct_edit.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
enter_size 100 70  # zoom 4; unit (0, 0) has its top-left pixel at (311, 331)

choose 1 3  # "Vägg"
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
click_unit 20 10
wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
click_unit 70 50
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"

# Unit (45, 30) lies on the wall's line.
click_unit 45 30
wait_text 40 "$VALUE_Y" "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"
[ "$(screen_text_at --color "$E2E_TMP/shot.ppm" "$LIST_X" $((LIST_Y + 10)) 4)" = 9 ] ||
  fail "the selected wall's list line is not marked in light blue"

drag_units 70 50 80 60
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 80, y2 60)"

keys Right Right shift+Up
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)"

keys Delete
expect_list "Banstorlek (x: 100, y: 70)"
keys ctrl+z
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)"

keys Tab ctrl+c ctrl+v
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)"

# Ctrl+S (asking the name, as the project has none yet) keeps the
# selection, the copy on the list's third line, as the menu's save does.
keys ctrl+s
save_as direct
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)"
wait_text 40 "$VALUE_Y" "Vägg (x1: 22, y1: 20; x2: 82, y2 70)"
[ "$(screen_text_at --color "$E2E_TMP/shot.ppm" "$LIST_X" $((LIST_Y + 20)) 4)" = 9 ] ||
  fail "Ctrl+S cleared the selection: the copy's list line is not marked"

keys Escape
choose 3 2  # "Spara projekt"
save_as menu
quit_editor

write_hex "$E2E_TMP/want.qxl" <<'HEX'
00
0000 0600 0800 0000 0000 0000 0000 0000 01000000
0300 1600 1400 5200 4600 0000 0000 0000 01000000
0300 1600 1400 5200 4600 0000 0000 0000 00000000
HEX
expect_file "$E2E_TMP/want.qxl" "$APP_DIR/DIRECT.QXL"
expect_file "$E2E_TMP/want.qxl" "$APP_DIR/MENU.QXL"
echo "PASS"
