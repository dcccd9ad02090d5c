#!/usr/bin/env bash
# In the real window: F1 in the first size question shows the help, whose
# pages PageDown turns, and a key goes back to the question; Ctrl+N with
# nothing unsaved starts a new project at once, and over unsaved work asks
# first, N keeping everything and J starting afresh, untitled.
#   new_project.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
wait_text 20 "$TITLE_Y" "$TXT_ASK_SIZE"
keys F1
wait_text 20 20 "Tangenter i qxledit"
wait_text 980 20 "1/2"
keys Next
wait_text 980 20 "2/2"
type_text "x"
enter_size 100 70

keys ctrl+n
enter_size 120 80
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 3x)"
expect_list "Banstorlek (x: 120, y: 80)"

# A hole makes the project unsaved.
choose 1 2
wait_text 30 "$PROMPT_Y" "Placering:  Piltangenterna, ENTER"
keys Return
wait_title "*namnlös – qxledit"
keys ctrl+n
wait_text 20 "$TITLE_Y" "Projektet är inte sparat. Vill du börja ett nytt ändå? (J/N)"
type_text "n"
wait_title "*namnlös – qxledit"
expect_list "Banstorlek (x: 120, y: 80)" "Hål (x: 60, y: 40)"
keys ctrl+n
wait_text 20 "$TITLE_Y" "Projektet är inte sparat. Vill du börja ett nytt ändå? (J/N)"
type_text "$YES_KEY"
enter_size 95 63
wait_title "namnlös – qxledit"
expect_list "Banstorlek (x: 95, y: 63)"

quit_editor "$TXT_QUIT"
echo "PASS"
