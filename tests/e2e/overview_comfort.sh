#!/usr/bin/env bash
# The overview in the real window: repeated Ctrl+V fills the courses after
# the frame, a course dragged with the pointer to another cell moves there,
# and Ctrl+I shows the other file's courses as thumbnails, one taken with two
# clicks.  Its keys are listed in the lower-left quarter.
#   overview_comfort.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 100 70
keys ctrl+shift+s
save_as OTHER

# cell_xy N: the window point in the middle of course N's cell (six columns
# of 170 pixels, three rows of 127, from (1, 1)).
cell_xy() {
  echo $((1 + ($1 - 1) % 6 * 170 + 85)) $((1 + ($1 - 1) / 6 * 127 + 60))
}
# cell_label N: where course N's number and mark are.
cell_label() {
  echo $((1 + ($1 - 1) % 6 * 170 + 5)) $((1 + ($1 - 1) / 6 * 127 + 127 - 1 - 5 - 8))
}
click_cell() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$APP_WID" --sync $(cell_xy "$1")
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

keys F2
wait_text 20 "$MENU_BAR_Y" "Översikt: alla banor"
wait_text 20 473 "Piltangenterna: välj bana"
# Course 1 copied, the frame one cell on, three pastes: courses 2 to 4.
keys ctrl+c Right ctrl+v ctrl+v ctrl+v
# shellcheck disable=SC2046
wait_text $(cell_label 4) "4   2 problem"
# shellcheck disable=SC2046
wait_text $(cell_label 5) "5   saknas"

# Course 4 dragged onto cell 2: it becomes course 2, which is current.
# shellcheck disable=SC2046
xdotool mousemove --window "$APP_WID" --sync $(cell_xy 4)
sleep 0.1
xdotool mousedown 1
# shellcheck disable=SC2046
xdotool mousemove --window "$APP_WID" --sync $(cell_xy 3)
sleep 0.05
# shellcheck disable=SC2046
xdotool mousemove --window "$APP_WID" --sync $(cell_xy 2)
sleep 0.05
xdotool mouseup 1
sleep 0.3

# The other file's courses to pick from: a click frames its course 1, a
# second takes it, pasted into the first missing place, 5.
keys Right Right Right ctrl+i
wait_text 20 "$TITLE_Y" "Hämta bana från projekt:"
type_text "OTHER"
keys Return
wait_text 20 "$MENU_BAR_Y" "Hämta bana från OTHER.QXL:"
wait_text 30 "$PROMPT_Y" "Välj bana: piltangenterna, ENTER (ESC avbryt)"
click_cell 1
click_cell 1
wait_text 20 "$MENU_BAR_Y" "Översikt: alla banor"
# shellcheck disable=SC2046
wait_text $(cell_label 5) "5   2 problem"
# shellcheck disable=SC2046
wait_text $(cell_label 6) "6   saknas"

keys Escape
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 2  (Förstoring: 4x)"
quit_editor "$TXT_QUIT_UNSAVED"
echo "PASS"
