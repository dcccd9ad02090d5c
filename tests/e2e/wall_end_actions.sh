#!/usr/bin/env bash
# Moving a wall's end by one unit on a 1018 x 379 course in the real
# window, each way counted as it is done: at the menu bar (zoom 1) through
# "Ändra element" with the keys and with one drag aimed at the end's pixel,
# and in the large view at its fit (1x, a press beside the end picks it) and
# after zooming to 4x about the end.  Each way must move end 2 by exactly
# one unit; the actions each took are printed for the record.
#   wall_end_actions.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
# Course 1 of 1018 x 379 (stored as 924 and 317 over 94 x 62) with a wall
# from (500, 200) to (600, 250).
mkdir -p "$APP_DIR"
write_hex "$APP_DIR/WIDE.QXL" <<'HEX'
00
0000 9c03 3d01 0000 0000 0000 0000 0000 01000000
0300 f401 c800 5802 fa00 0000 0000 0000 00000000
HEX
app_start "$1" WIDE.QXL
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 1018, y: 379)" "Vägg (x1: 500, y1: 200; x2: 600, y2 250)"

POINTER_ACTIONS=0  # drags and wheel notches sent
actions_since() {
  echo $((KEYS_SENT + POINTER_ACTIONS - $1))
}
# drag X1 Y1 X2 Y2: one press at (X1, Y1), moved to (X2, Y2), released.
drag() {
  POINTER_ACTIONS=$((POINTER_ACTIONS + 1))
  xdotool mousemove --window "$APP_WID" --sync "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  xdotool mousemove --window "$APP_WID" --sync "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
wheel_up_with_ctrl() {
  local i
  xdotool keydown ctrl
  for ((i = 0; i < $1; i++)); do
    POINTER_ACTIONS=$((POINTER_ACTIONS + 1))
    xdotool click 4
    sleep 0.1
  done
  xdotool keyup ctrl
  sleep 0.3
}
wall_line() {
  echo "Vägg (x1: 500, y1: 200; x2: $1, y2 250)"
}

# At the menu bar the course is drawn at zoom 1: unit (x, y) is the pixel
# (2 + x, 381 - y).
# 1. "Ändra element" (menu 2's first item), the wall (entry 2), end 1 kept,
#    end 2 one to the right.
from=$((KEYS_SENT + POINTER_ACTIONS))
keys Right Return Return Down Return
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
keys Return Right Return
expect_list "Banstorlek (x: 1018, y: 379)" "$(wall_line 601)"
by_change="$(actions_since "$from")"

# 2. One drag from the end's own pixel one pixel to the right (a press
#    within one unit picks the end).
from=$((KEYS_SENT + POINTER_ACTIONS))
drag $((2 + 601)) $((381 - 250)) $((2 + 602)) $((381 - 250))
expect_list "Banstorlek (x: 1018, y: 379)" "$(wall_line 602)"
by_drag="$(actions_since "$from")"
keys Escape  # the selection off again: not part of the move

# The large view fits the course at 1x: unit (x, y) is the pixel
# (3 + x, 564 - y).
# 3. F4 and one drag from three pixels right of the end, one pixel further.
from=$((KEYS_SENT + POINTER_ACTIONS))
keys F4
drag $((3 + 602 + 3)) $((564 - 250)) $((3 + 602 + 4)) $((564 - 250))
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$(wall_line 603)"
by_large_fit="$(actions_since "$from")"
keys Escape F4  # the selection off, back to the menu bar: not counted
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

# 4. F4, three Ctrl+wheel notches over the end (1x, 2x, 3x, 4x), and one
#    drag of four pixels from the end's block.
from=$((KEYS_SENT + POINTER_ACTIONS))
keys F4
xdotool mousemove --window "$APP_WID" --sync $((3 + 603)) $((564 - 250))
sleep 0.1
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 1x  x: 603  y: 250"
wheel_up_with_ctrl 3
wait_text "$LARGE_STATUS_X" "$LARGE_STATUS_Y" "Förstoring 4x  x: 603  y: 250"
drag $((3 + 603)) $((564 - 250)) $((3 + 603 + 4)) $((564 - 250))
wait_text "$LARGE_DETAIL_X" "$LARGE_STATUS_Y" "$(wall_line 604)"
by_large_zoomed="$(actions_since "$from")"
keys Escape F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 1018, y: 379)" "$(wall_line 604)"

echo "actions to move a wall's end by one unit on 1018 x 379:"
echo "  menu bar, Ändra element: $by_change keys"
echo "  menu bar, drag at zoom 1: $by_drag (aimed at a one-pixel end)"
echo "  large view at its fit (1x): $by_large_fit (F4, a drag from three pixels beside the end)"
echo "  large view at 4x: $by_large_zoomed (F4, three Ctrl+wheel notches, a drag of four pixels)"
quit_editor "$TXT_QUIT_UNSAVED"
echo "PASS"
