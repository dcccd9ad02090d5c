#!/usr/bin/env bash
# Mirroring in the real window: a wall placed with the keys, selected with
# Ctrl+A, then H (left to right) and V (top to bottom), each one undo step.
#   mirror.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 100 70  # a new wall starts at the middle, (50, 35)

choose 1 3
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
keys Left Left Left Left Left Return
wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
keys Right Right Right Right Right Up Up Up Up Up Return
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 45, y1: 35; x2: 50, y2 40)"

keys ctrl+a
type_text "h"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 50, y1: 35; x2: 45, y2 40)"
type_text "V"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 50, y1: 40; x2: 45, y2 35)"
keys ctrl+z
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 50, y1: 35; x2: 45, y2 40)"

# Esc clears the selection, so that the arrows choose menus again.
keys Escape
quit_editor "$TXT_QUIT_UNSAVED"
echo "PASS"
