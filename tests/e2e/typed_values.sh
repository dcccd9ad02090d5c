#!/usr/bin/env bash
# Values typed into the step prompts in the real window: a start plate's
# direction in degrees and its sides, then the rolling and bounce energies
# with a decimal (a comma and a point) and the ball angle, each a digit run
# and Enter instead of stepping with + and -.  First Ctrl+Z and Ctrl+Y with
# nothing to undo or redo, which say so on the value line.
#   typed_values.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 100 70
keys ctrl+z
wait_text 40 "$VALUE_Y" "Inget att ångra"
keys ctrl+y
wait_text 40 "$VALUE_Y" "Inget att göra om"

choose 1 1
wait_text 30 "$PROMPT_Y" "Riktning:  Piltangenterna, ENTER"
type_text "180"
keys Return
wait_text 30 "$PROMPT_Y" "Placering:  Piltangenterna, ENTER"
keys Return
wait_text 30 "$PROMPT_Y" "Övre/högra sidan: +/-, ENTER"
type_text "13"
keys Return
wait_text 30 "$PROMPT_Y" "Undre/vänstra sidan: +/-, ENTER"
type_text "8"
keys Return

# "Baninställningar" is the third item once the course has an element.
choose 2 3
wait_text 30 "$PROMPT_Y" "Ställ in startskärm:  Piltangenterna, ENTER"
keys Return
wait_text 30 "$PROMPT_Y" "Friktion (standard 97.0% bevarad energi):"
type_text "97,5"
keys Return
wait_text 30 "$PROMPT_Y" "Bevarad energi vid studs (standard 85.0%):"
type_text "85.5"
keys Return
wait_text 30 "$PROMPT_Y" "Vinkel för boll (standard automatisk):"
type_text "45"
keys Return

wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 4x)"
expect_list "Banstorlek (x: 100, y: 70)" \
  "Startplatta (180°, x: 50, y: 35, sida 1: 13, sida 2: 8)" \
  "Startskärm (x: 0, y: 0)   Bollvinkel: 45°" \
  "Friktion: 97.5%   Friktion studs: 85.5%"

quit_editor "$TXT_QUIT_UNSAVED"
echo "PASS"
