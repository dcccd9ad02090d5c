#!/usr/bin/env bash
# Placing in the real window's large view: at 8x the key 3 starts a wall
# there, its steps on the status line, two clicks place its ends on the
# units under the pointer, and the wall stays selected (an arrow moves it);
# the key 1 places a start plate the same way.  Ctrl+S saves from the large
# view, which comes back afterwards at the same zoom, and the saved project
# holds the wall and the plate at those units.
#   large_place.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
enter_size 100 70

WALL_1="Vägg  Koordinater (1):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)"
WALL_2="Vägg  Koordinater (2):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)"


# F4 fits the course at 10x with the middle of unit (50, 30) at (517, 421);
# Ctrl+minus there zooms out to 8x about it, so that the middle of unit
# (X, Y) is 8 pixels a unit from there.
keys F4
point 517 421
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 10x  x: 50  y: 30"
keys ctrl+minus
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 50  y: 30"
unit_xy() {
  echo $((517 + 8 * ($1 - 50))) $((421 - 8 * ($2 - 30)))
}

# Key 3: the wall's first end follows the pointer, a click sets it.
keys 3
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$WALL_1"
# shellcheck disable=SC2046
point $(unit_xy 20 10)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 20  y: 10"
xdotool click 1
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$WALL_2"
# shellcheck disable=SC2046
point $(unit_xy 70 50)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 70  y: 50"
capture "$E2E_TMP/wall-end-2.png"
xdotool click 1
sleep 0.3
# The wall is selected: its list line on the status line, and Right moves it.
# The pointer's unit is where the click left it.
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 70  y: 50"
keys Right
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Vägg (x1: 21, y1: 10; x2: 71, y2 50)"
capture "$E2E_TMP/wall-placed.png"

# Key 1: a start plate, its direction and sides confirmed with Enter, its
# ball placed with a click on unit (80, 20).
keys 1
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Startplattan  Riktning:  Piltangenterna, ENTER"
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  0°"
keys Up
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  90°"
keys Return
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Startplattan  Placering:  Piltangenterna, ENTER"
# shellcheck disable=SC2046
point $(unit_xy 80 20)
xdotool click 1
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Startplattan  Övre/högra sidan: +/-, ENTER"
keys Return
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Startplattan  Undre/vänstra sidan: +/-, ENTER"
keys Return
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Startplatta (90°, x: 80, y: 20, sida 1: 10, sida 2: 10)"
[ -n "${QXL_E2E_SHOTS:-}" ] && cp "$E2E_TMP/wall-end-2.png" "$E2E_TMP/wall-placed.png" "$QXL_E2E_SHOTS/"

# Ctrl+S asks for a name on the editor's own screen, then the large view
# comes back at 8x.
keys ctrl+s
save_as placed
# shellcheck disable=SC2046
point $(unit_xy 40 25)
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 40  y: 25"
# Esc takes the plate's selection away (the arrows at the menu bar would
# move it), F4 goes back.
keys Escape
wait_match "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" 36 " *"
keys F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 21, y1: 10; x2: 71, y2 50)" \
  "Startplatta (90°, x: 80, y: 20, sida 1: 10, sida 2: 10)"
quit_editor

qxltool="$2/tool/qxltool"
"$qxltool" json "$APP_DIR/PLACED.QXL" >"$E2E_TMP/placed.json" || fail "qxltool json refused PLACED.QXL"
/usr/bin/python3 - "$E2E_TMP/placed.json" <<'PY' || fail "PLACED.QXL does not hold the wall and the plate: $(cat "$E2E_TMP/placed.json")"
import json, sys
courses = json.load(open(sys.argv[1]))["courses"]
kinds = {e["kind"]: e for e in courses[0]["records"]}
wall, plate = kinds.get("wall", {}), kinds.get("startplate", {})
ok = ([wall.get(k) for k in ("x1", "y1", "x2", "y2")] == [21, 10, 71, 50] and
      [plate.get(k) for k in ("ball_x", "ball_y", "direction")] == [80, 20, 1])
sys.exit(0 if ok else 1)
PY
echo "PASS"
