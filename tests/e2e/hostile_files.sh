#!/usr/bin/env bash
# Names a user can hand the editor that once hung it or hid its title: a FIFO
# named as the project is reported in the window at once (an open for
# reading would wait for a writer for ever) and SIGTERM still ends the
# editor with its status; a name in Latin-1 bytes is shown in the title with
# U+FFFD for the byte that is not UTF-8, and the rest of it readable.  The
# editor's own files as FIFOs (window, recent) hold up neither the window,
# nor the start with a project, nor Ctrl+O, nor Ctrl+S, and stay FIFOs.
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

# Each wait below has its deadline: a start, a dialog or a save blocked on
# a FIFO fails the test.
mkdir -p -m 0700 "$XDG_STATE_HOME/qxledit" "$XDG_CONFIG_HOME/qxledit"
rm -f "$XDG_STATE_HOME/qxledit/recent" "$XDG_CONFIG_HOME/qxledit/window"
mkfifo "$XDG_STATE_HOME/qxledit/recent" "$XDG_CONFIG_HOME/qxledit/window"
cp "$APP_DIR/$latin1" "$APP_DIR/FIFOS.QXL"
app_start "$qxledit" FIFOS.QXL
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_title "FIFOS.QXL – qxledit"
keys ctrl+s
wait_text 40 "$VALUE_Y" "Sparat: FIFOS.QXL"
keys ctrl+o
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text "$YES_KEY"
wait_text 40 460 "FIFOS.QXL"
keys Down Return  # the directory's one project, opened again
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_title "FIFOS.QXL – qxledit"
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || fail "the quit with FIFOs as its files: exit status $APP_STATUS"
[ -p "$XDG_STATE_HOME/qxledit/recent" ] || fail "recent is no longer the FIFO"
[ -p "$XDG_CONFIG_HOME/qxledit/window" ] || fail "window is no longer the FIFO"
echo "PASS"
