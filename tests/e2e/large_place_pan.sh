#!/usr/bin/env bash
# Panning and zooming during a placing step in the real window's large
# view: at 8x a wall's second end is placed beyond the first picture after
# a Space+left drag (Space's repeats toggling nothing), Shift+wheel and
# wheel pans, a Ctrl+wheel zoom and back with Ctrl+minus and a middle drag,
# each with the end following the pointer; a hole moved off the picture
# with Shift+Left brings the view after it; Ctrl+0 fits during a step.  The
# large view keeps the place the steps reached, and the saved project holds
# the wall and the hole at those units.
#   large_place_pan.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
enter_size 200 100

WALL_2="Vägg  Koordinater (2):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)"

wheel() {  # wheel MODIFIERS BUTTON COUNT: 4 away from the user, 5 towards
  xdotool windowfocus --sync "$APP_WID"
  [ -z "$1" ] || xdotool keydown "$1"
  xdotool click --repeat "$3" --delay 80 "$2"
  [ -z "$1" ] || xdotool keyup "$1"
  sleep 0.2
}
drag() {  # drag BUTTON FROM_X Y DX: the pointer dragged DX across in four steps
  xdotool mousedown "$1"
  for i in 1 2 3 4; do point $(($2 + $4 * i / 4)) "$3"; done
  xdotool mouseup "$1"
  sleep 0.2
}

# F4 fits the 200 x 100 course at 5x, the middle of unit (100, 50) at
# (514, 373); Ctrl+plus twice zooms to 8x about it.  A move of 8k pixels
# then moves the pointer by k units.
keys F4
point 514 373
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 5x  x: 100  y: 50"
keys ctrl+plus ctrl+plus
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 100  y: 50"
capture "$E2E_TMP/before.png"

# Key 3: end 1 clicked on unit (150, 50).
keys 3
point 914 373
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 150  y: 50"
xdotool click 1
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$WALL_2"

# Space held long enough to repeat, the left button dragged 80 left: the
# course follows, end 2 stays on the unit under the pointer.
xdotool windowfocus --sync "$APP_WID"
xdotool keydown space
sleep 0.8
drag 1 914 373 -80
xdotool keyup space
sleep 0.2
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 150  y: 50"
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$WALL_2"
# Shift+wheel three steps towards the user: 144 pixels, 18 units sideways;
# the wheel one step away: 48 pixels, 6 units up.
wheel shift 5 3
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 168  y: 50"
wheel "" 4 1
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 168  y: 56"
# Ctrl+wheel zooms about the pointer, Ctrl+minus back.
wheel ctrl 4 1
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 12x  x: 168  y: 56"
keys ctrl+minus
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 168  y: 56"
# The middle button dragged 80 left: the course follows again.
drag 2 834 373 -80
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 168  y: 56"
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$WALL_2"
# 22 units further right, beyond the first picture (it ended at unit 163),
# the click sets end 2.
point $((754 + 8 * 22)) 373
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 190  y: 56"
capture "$E2E_TMP/wall-end-2-panned.png"
xdotool click 1
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Vägg (x1: 150, y1: 50; x2: 190, y2 56)"
capture "$E2E_TMP/wall-panned.png"

# Key 2: the hole starts at (100, 50) in sight; three Shift+Left take it to
# 70, off the picture's left edge (unit 73 or 74 is the first in sight),
# and the view follows: unit 70's block comes to lie 64 pixels inside, at
# 64..71.
keys Escape 2
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Hål  Placering:  Piltangenterna, ENTER"
point 600 760  # on the status line, where the hole does not follow it
keys shift+Left shift+Left shift+Left
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 70  y: 50"
capture "$E2E_TMP/hole-followed.png"
keys Return
point 68 373
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 8x  x: 70  y: 56"

# Key 4: Ctrl+0 fits during the slope's first step; Esc cancels the slope.
keys Escape 4
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Backe  Fixpunkt:  Piltangenterna, ENTER"
keys ctrl+0
wait_match "$LARGE_STATUS_X" "$LARGE_STATUS_Y" 39 "Förstoring 5x  x: [0-9]*  y: [0-9]*"
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "Backe  Fixpunkt:  Piltangenterna, ENTER"
keys Escape
[ -n "${QXL_E2E_SHOTS:-}" ] && cp "$E2E_TMP/before.png" "$E2E_TMP/wall-end-2-panned.png" \
  "$E2E_TMP/wall-panned.png" "$E2E_TMP/hole-followed.png" "$QXL_E2E_SHOTS/"

# Ctrl+S on the editor's own screen, then the large view comes back at the
# fit the slope's step left.
keys ctrl+s
save_as panplace
point 514 373
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 5x  x: 100  y: 50"
keys F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 200, y: 100)" "Vägg (x1: 150, y1: 50; x2: 190, y2 56)" "Hål (x: 70, y: 50)"
quit_editor

"$2/tool/qxltool" json "$APP_DIR/PANPLACE.QXL" >"$E2E_TMP/placed.json" || fail "qxltool json refused PANPLACE.QXL"
/usr/bin/python3 - "$E2E_TMP/placed.json" <<'PY' || fail "PANPLACE.QXL does not hold the wall and the hole: $(cat "$E2E_TMP/placed.json")"
import json, sys
records = json.load(open(sys.argv[1]))["courses"][0]["records"]
kinds = {e["kind"]: e for e in records}
wall, hole = kinds.get("wall", {}), kinds.get("hole", {})
ok = ([wall.get(k) for k in ("x1", "y1", "x2", "y2")] == [150, 50, 190, 56] and
      not wall.get("free_end_1") and not wall.get("free_end_2") and
      [hole.get(k) for k in ("x", "y")] == [70, 50] and
      sorted(kinds) == ["base", "hole", "wall"])
sys.exit(0 if ok else 1)
PY
echo "PASS"
