#!/usr/bin/env bash
# Shift and Ctrl with the pointer in the real window, as the keyboard holds
# them: a click selects one wall, Shift held (a key of its own, pressed
# before the click and released after it) adds the second; a drag of one of
# the two moves both, and Delete removes both.
#   shift_click.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
enter_size 100 70  # zoom 4; unit (0, 0) has its top-left pixel at (311, 331)

# marked N: whether list line N (from 1) is drawn in light blue, as a
# selected record's line is, in a fresh capture.
marked() {
  capture "$E2E_TMP/shot.ppm"
  [ "$(screen_text_at --color "$E2E_TMP/shot.ppm" "$LIST_X" $((LIST_Y + 10 * ($1 - 1))) 4)" = 9 ]
}

# wait_marked N: waits until list line N is marked; fails after 10 s.
wait_marked() {
  local deadline=$((SECONDS + 10))
  until marked "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.2
  done
}

place_wall() {
  choose 1 3  # "Vägg"
  wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
  click_unit "$1" "$2"
  wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
  click_unit "$3" "$4"
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
}

place_wall 20 10 70 10
place_wall 20 40 70 40
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 70, y2 10)" "Vägg (x1: 20, y1: 40; x2: 70, y2 40)"

click_unit 45 10
wait_text 40 "$VALUE_Y" "Vägg (x1: 20, y1: 10; x2: 70, y2 10)"
wait_marked 2 "the clicked wall's list line is not marked"
marked 3 && fail "the other wall is marked before Shift+click"

# Shift as the keyboard holds it: its own key press and release around the
# click, so that only the keyboard state can tell the click about it.
xdotool windowfocus --sync "$APP_WID"
xdotool keydown Shift_L
sleep 0.1
click_unit 45 40
xdotool keyup Shift_L
sleep 0.3
wait_marked 3 "Shift+click did not add the second wall to the selection"
marked 2 || fail "Shift+click dropped the first wall from the selection"

# A drag of one of the two selected walls moves both.
point_at_unit 45 40
xdotool mousedown 1
for dy in 1 2 3 4 5; do
  # shellcheck disable=SC2046
  xdotool mousemove --window "$APP_WID" --sync $(unit_xy 45 $((40 + dy)))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 15; x2: 70, y2 15)" "Vägg (x1: 20, y1: 45; x2: 70, y2 45)"

keys Delete
expect_list "Banstorlek (x: 100, y: 70)"
quit_editor  # back at the new course it started as: nothing unsaved
echo "PASS"
