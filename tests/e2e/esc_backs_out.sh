#!/usr/bin/env bash
# Esc in the real window: it answers N to the load's question, the quit
# question and the close question, and backs out of the load's name field
# and of the overview's import field; after each the editor is back at the
# menu bar with the project as it was, and still running.
#   esc_backs_out.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
app_start "$1"
enter_size 100 70

at_menu_bar() {
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
  app_running || fail "the editor ended after Esc in $1"
  expect_list "Banstorlek (x: 100, y: 70)"
}

keys ctrl+o
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
keys Escape
at_menu_bar "the load's question"

keys ctrl+o
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text j
wait_text 20 "$TITLE_Y" "Öppna:"
type_text abc
keys Escape
at_menu_bar "the load's name field"

keys ctrl+q
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
keys Escape
at_menu_bar "the quit question"

request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
keys Escape
at_menu_bar "the close question"

keys F2
keys ctrl+i
wait_text 20 "$TITLE_Y" "Hämta bana från projekt:"
keys Escape
keys Escape  # out of the overview
at_menu_bar "the import's name field"

quit_editor
echo "PASS"
