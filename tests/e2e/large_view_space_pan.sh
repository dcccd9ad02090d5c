#!/usr/bin/env bash
# Space with the left button pans the large view in the real window: pressed
# on a wall with Space held, the course follows the pointer (the unit under
# it stays under it, as the status line shows) and the wall stays where it
# was; Space's own key repeats while it is held change nothing.  Afterwards
# the left button alone drags the wall's end again, and the saved project
# holds the wall with only that end moved.
#   large_view_space_pan.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
# Course 1 of 100 x 70 with a wall from (20, 10) to (70, 50).
mkdir -p "$APP_DIR"
write_hex "$APP_DIR/PAN.QXL" <<'HEX'
00
0000 0600 0800 0000 0000 0000 0000 0000 01000000
0300 1400 0a00 4600 3200 0000 0000 0000 00000000
HEX
app_start "$1" PAN.QXL
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

WALL="Vägg (x1: 20, y1: 10; x2: 70, y2 50)"


# F4: fitted at 10x, unit (0, 0) at (12, 716).  Unit (45, 30) lies on the
# wall; the middle of its block is (467, 421).
keys F4
point 467 421
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 10x  x: 45  y: 30"

# Space held (long enough for the keyboard's repeat to send it again and
# again), the left button pressed on the wall and dragged 100 right and 48
# down, released, and Space let go.
xdotool windowfocus --sync "$APP_WID"
xdotool keydown space
sleep 0.8
xdotool mousedown 1
for i in 1 2 3 4; do
  point $((467 + 25 * i)) $((421 + 12 * i))
done
xdotool mouseup 1
sleep 0.2
xdotool keyup space
sleep 0.3
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 10x  x: 45  y: 30"
wait_match "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" 36 " *"  # nothing was selected
capture "$E2E_TMP/panned.png"
[ -n "${QXL_E2E_SHOTS:-}" ] && cp "$E2E_TMP/panned.png" "$QXL_E2E_SHOTS/"

# Unit (X, Y) now has the middle of its block 100 right and 48 below where
# it was at the fit.
unit_xy() {
  echo $((12 + 100 + 10 * $1 + 5)) $((716 + 48 - 10 * $2 + 5))
}
# shellcheck disable=SC2046
point $(unit_xy 60 20)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 10x  x: 60  y: 20"

# The left button alone: end 2 dragged from (70, 50) to (75, 52).
drag_units 70 50 75 52
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Vägg (x1: 20, y1: 10; x2: 75, y2 52)"

keys Escape F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 75, y2 52)"
keys ctrl+shift+s
save_as panned
quit_editor

"$2/tool/qxltool" json "$APP_DIR/PANNED.QXL" >"$E2E_TMP/panned.json" || fail "qxltool json refused PANNED.QXL"
/usr/bin/python3 - "$E2E_TMP/panned.json" <<'PY' || fail "PANNED.QXL does not hold the wall with end 2 moved: $(cat "$E2E_TMP/panned.json")"
import re, sys
text = open(sys.argv[1]).read()
sys.exit(0 if all(re.search(rf'"{k}":\s*{v}\b', text)
                  for k, v in (("x1", 20), ("y1", 10), ("x2", 75), ("y2", 52))) else 1)
PY
echo "PASS"
