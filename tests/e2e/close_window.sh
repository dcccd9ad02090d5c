#!/usr/bin/env bash
# Closing the window never drops the project without a word: the editor asks
# "Vill du avsluta? (J/N)" on the prompt line over whatever it shows, keys
# other than J and N change nothing, N puts back the screen and the wait that
# was interrupted (here a half-typed number field), and J ends the program
# with status 0.
#   close_window.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"

# Interrupt the first size prompt with "10" typed in the X field.
wait_text 20 "$TITLE_Y" "Ange banans storlek:"
type_text 10
capture "$E2E_TMP/typing.ppm"
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
[ -n "${QXL_E2E_SHOTS:-}" ] && capture "$QXL_E2E_SHOTS/close-question.png"
# A second close while the question stands must not stack a second question
# whose N would put the question itself back.
request_close
type_text x
app_running || fail "ended on a close request without J"
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text n
wait_same "$E2E_TMP/typing.ppm"
app_running || fail "ended after N"

# The X field still holds "10": one more digit makes it 100, a valid width.
type_text 0
keys Return
type_text 70
keys Return
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

# Now from the menu bar: N again returns, J ends.
capture "$E2E_TMP/menu.ppm"
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text N
wait_same "$E2E_TMP/menu.ppm"
app_running || fail "ended after N"
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text J
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after closing and J, want 0"
echo "PASS"
