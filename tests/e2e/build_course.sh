#!/usr/bin/env bash
# A course built with the keyboard in the real window: a start plate, the
# hole and two chained walls, each shaped with arrows, + and - and Space
# behind its instruction, and the element list showing every value set.
#   build_course.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 100 70  # new elements start at the middle, (50, 35)

# Start plate: the last arrow sets the direction, then two steps right and
# one up from the middle, side 1 from 10 up to 13, side 2 down to 8.
choose 1 1
wait_text 20 "$TITLE_Y" "Startplattan"
wait_text 30 "$PROMPT_Y" "Riktning:  Piltangenterna, ENTER"
keys Left Up Return
wait_text 30 "$PROMPT_Y" "Placering:  Piltangenterna, ENTER"
keys Right Right Up Return
wait_text 30 "$PROMPT_Y" "Övre/högra sidan: +/-, ENTER"
type_text "+++"
keys Return
wait_text 30 "$PROMPT_Y" "Undre/vänstra sidan: +/-, ENTER"
type_text "--"
keys Return

# With a start plate the menu's first item is "Hål".
choose 1 1
wait_text 20 "$TITLE_Y" "Hål"
wait_text 30 "$PROMPT_Y" "Placering:  Piltangenterna, ENTER"
keys Left Left Left Down Down Return

# Now "Vägg" comes first.  Wall 1 starts at the middle: end 1 five left and
# marked as an end point, end 2 from there four up.
choose 1 1
wait_text 20 "$TITLE_Y" "Vägg"
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
wait_text 40 "$SECOND_Y" "(Mellanslag: växla om ändpunkt)"
keys Left Left Left Left Left space Return
wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
keys Up Up Up Up Return

# Wall 2 starts where wall 1 ended; its end 2 goes six right and one down,
# and Space three times leaves that end marked.
choose 1 1
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
keys Return
wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
keys Right Right Right Right Right Right space space space Down Return

wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 4x)"
expect_list "Banstorlek (x: 100, y: 70)" \
  "Startplatta (90°, x: 52, y: 36, sida 1: 13, sida 2: 8)" \
  "Hål (x: 47, y: 33)" \
  "Vägg ((Ändp.) x1: 45, y1: 35; x2: 45, y2 39)" \
  "Vägg (x1: 45, y1: 39; (Ändp.) x2: 51, y2 38)"

quit_editor "$TXT_QUIT_UNSAVED"
echo "PASS"
