#!/usr/bin/env bash
# Names a user can hand the editor that once hung it or hid its title: a FIFO
# named as the project is reported in the window at once (an open for
# reading would wait for a writer for ever) and SIGTERM still ends the
# editor with its status; a name in Latin-1 bytes is shown in the title with
# U+FFFD for the byte that is not UTF-8, and the rest of it readable.
#   hostile_files.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxledit="$1"

x11_start "$2"
mkdir -p "$APP_DIR"
mkfifo "$APP_DIR/PIPE.QXL"
app_start "$qxledit" PIPE.QXL
wait_text 30 "$SECOND_Y" "PIPE.QXL är ingen vanlig fil, tryck någon tangent..." 20
kill -s TERM "$APP_PID"
app_wait_exit 5
[ "$APP_STATUS" -eq 143 ] || fail "SIGTERM at the FIFO's message: exit status $APP_STATUS, want 143"

# Course 1 of 120 x 80 under the name L\xe4tt.QXL (Latin-1 "Lätt").
latin1="$(printf 'L\xe4tt.QXL')"
write_hex "$APP_DIR/$latin1" <<'HEX'
00
0000 1a00 1200 0000 0000 0000 0000 0000 00000000
HEX
app_start "$qxledit" "$latin1"
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_title "$(printf 'L\xef\xbf\xbdtt.QXL – qxledit')"
kill -s TERM "$APP_PID"
app_wait_exit 5
[ "$APP_STATUS" -eq 143 ] || fail "SIGTERM: exit status $APP_STATUS, want 143"
echo "PASS"
