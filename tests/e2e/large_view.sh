#!/usr/bin/env bash
# The large view in the real window: F4 shows the course fitted over the
# whole picture (10x for a 100 x 70 course), Ctrl+wheel zooms about the
# pointer (the unit under it stays under it, as the status line shows), a
# middle-button drag pans, a wall's end is dragged at 8x, Esc clears the
# selection and then goes back to the menu bar; the saved project holds the
# moved wall.
#   large_view.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
enter_size 100 70  # zoom 4 at the menu bar; unit (0, 0) has its top-left pixel at (311, 331)



# A wall from unit (20, 10) to (70, 50), placed with the pointer.
choose 1 3  # "Vägg"
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
point $((311 + 4 * 20 + 2)) $((331 - 4 * 10 + 2))
xdotool click 1
sleep 0.3
point $((311 + 4 * 70 + 2)) $((331 - 4 * 50 + 2))
xdotool click 1
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"

# F4: fitted at 10x, unit (0, 0) at (12, 716); the middle of unit (50, 30)
# is (517, 421).
keys F4
point 517 421
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 10x  x: 50  y: 30"
capture "$E2E_TMP/fit.png"

# Ctrl+wheel away from the user twice zooms in two steps, towards the user
# twice out again, each about the pointer.
wheel_with_ctrl() {
  xdotool keydown ctrl
  xdotool click "$1"
  sleep 0.1
  xdotool click "$1"
  xdotool keyup ctrl
  sleep 0.3
}
wheel_with_ctrl 4
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 16x  x: 50  y: 30"
wheel_with_ctrl 5
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 50  y: 30"
# Ctrl+minus and Ctrl+plus step once, about the pointer too.
keys ctrl+minus
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 6x  x: 50  y: 30"
keys ctrl+plus
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 50  y: 30"

# A middle-button drag 100 right and 48 down: unit (50, 30) follows the
# pointer.
xdotool mousedown 2
for i in 1 2 3 4; do
  point $((517 + 25 * i)) $((421 + 12 * i))
done
xdotool mouseup 2
sleep 0.3
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 50  y: 30"
capture "$E2E_TMP/zoomed.png"
[ -n "${QXL_E2E_SHOTS:-}" ] && cp "$E2E_TMP/zoomed.png" "$E2E_TMP/fit.png" "$QXL_E2E_SHOTS/"

# Unit (X, Y) is now 8 pixels a unit from the pointer's unit (50, 30).
unit_xy() {
  echo $((617 + 8 * ($1 - 50))) $((469 - 8 * ($2 - 30)))
}
# shellcheck disable=SC2046
point $(unit_xy 20 45)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 20  y: 45"

# End 2 of the wall dragged from (70, 50) to (75, 52) at 8x.
drag_units 70 50 75 52
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Vägg (x1: 20, y1: 10; x2: 75, y2 52)"

# Esc clears the selection, the second goes back to the menu bar.
keys Escape
wait_match "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" 36 " *"
keys Escape
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 75, y2 52)"

# F4 again shows the course as it was left: 8x, unit (50, 30) where it was.
keys F4
# shellcheck disable=SC2046
point $(unit_xy 50 30)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 50  y: 30"
keys F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

choose 3 2  # "Spara projekt"
save_as large
quit_editor

qxltool="$2/tool/qxltool"
"$qxltool" json "$APP_DIR/LARGE.QXL" >"$E2E_TMP/large.json" || fail "qxltool json refused LARGE.QXL"
/usr/bin/python3 - "$E2E_TMP/large.json" <<'PY' || fail "LARGE.QXL does not hold the moved wall: $(cat "$E2E_TMP/large.json")"
import re, sys
text = open(sys.argv[1]).read()
sys.exit(0 if all(re.search(rf'"{k}":\s*{v}\b', text)
                  for k, v in (("x1", 20), ("y1", 10), ("x2", 75), ("y2", 52))) else 1)
PY
echo "PASS"
