#!/usr/bin/env bash
# The link cable through the real window, against the calculator stand-in on
# the virtual cable: Ctrl+T sends the project (the stand-in keeps exactly the
# AppVar of qxltool export --8xv and the value line says so), "Skicka till
# räknaren" from menu 3 asks before it replaces the QXLEVEL the calculator
# now holds, and Esc while a slow calculator answers cancels the transfer.
#   send_to_calculator.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxledit="$1"
qxltool="$2/tool/qxltool"
standin="$2/tests/link/calculator_standin"
[ -x "$qxltool" ] || fail "$qxltool is not built"
[ -x "$standin" ] || fail "$standin is not built"
need flock

# The virtual cable's names are fixed for the whole machine (in /tmp): one
# user of it at a time, as for the tests in tests/link (virtual_cable.h).
exec 9>>/tmp/qxledit-virtual-cable.lock
flock 9 || fail "could not lock the virtual cable"
STANDIN_PID=""
send_cleanup() {
  if [ -n "$STANDIN_PID" ] && kill -0 "$STANDIN_PID" 2>/dev/null; then kill "$STANDIN_PID"; wait "$STANDIN_PID"; fi
  "$standin" --clear
  x11_cleanup
}
trap send_cleanup EXIT
"$standin" --clear

# standin_start ARG...: the stand-in with ARGs, waited for until its end of
# the cable is open.
standin_start() {
  rm -f "$E2E_TMP/ready"
  "$standin" --ready "$E2E_TMP/ready" --trace "$E2E_TMP/trace" "$@" 2>"$E2E_TMP/standin.err" &
  STANDIN_PID=$!
  local i
  for i in $(seq 100); do [ -f "$E2E_TMP/ready" ] && return 0; sleep 0.05; done
  fail "the stand-in did not open its end of the cable"
}

mkdir -p "$APP_DIR" "$XDG_CONFIG_HOME/qxledit"
chmod 700 "$XDG_CONFIG_HOME/qxledit"
printf 'qxledit link 1\ncable tiemu\ncalc ti83p\n' >"$XDG_CONFIG_HOME/qxledit/link"
"$qxltool" from-json "$(dirname "$0")/../../docs/demo/TOUR18.json" "$APP_DIR/TOUR18.QXL" >/dev/null ||
  fail "qxltool could not make the demo project"
"$qxltool" export "$APP_DIR/TOUR18.QXL" -o "$E2E_TMP/Z.Z80" --8xv "$E2E_TMP/WANT.8xv" >/dev/null ||
  fail "qxltool could not export the demo project"
# The AppVar's data as the calculator keeps it: after the file's 55-byte
# header and the entry's 17, as long as the entry's data length says.
size=$(python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); print(d[57] | d[58] << 8)' "$E2E_TMP/WANT.8xv")
tail -c +73 "$E2E_TMP/WANT.8xv" | head -c "$size" >"$E2E_TMP/want.bin"

x11_start "$2"
standin_start --keep "$E2E_TMP/kept" --transfers 2 --idle-ms 30000
app_start "$qxledit" TOUR18.QXL
wait_title "TOUR18.QXL – qxledit"
keys ctrl+t
wait_text 40 "$VALUE_Y" "QXLEVEL skickad till räknaren ($size byte)" 20
cmp -s "$E2E_TMP/kept" "$E2E_TMP/want.bin" || fail "the calculator holds other bytes than export --8xv writes"

rm -f "$E2E_TMP/kept"
choose 3 4
wait_text 30 "$SECOND_Y" "Räknaren har redan QXLEVEL. Ersätta den? (J/N)" 20
type_text "$YES_KEY"
wait_text 40 "$VALUE_Y" "QXLEVEL skickad till räknaren ($size byte)" 20
cmp -s "$E2E_TMP/kept" "$E2E_TMP/want.bin" || fail "the replaced QXLEVEL differs from export --8xv"
wait "$STANDIN_PID" || fail "the stand-in failed: $(cat "$E2E_TMP/standin.err")"
STANDIN_PID=""

# A calculator slow to answer: Esc while the editor asks it.
"$standin" --clear
standin_start --delay-ms 1000 --keep "$E2E_TMP/slow" --idle-ms 4000
keys ctrl+t
wait_text 30 "$PROMPT_Y" "Frågar räknaren... (ESC avbryt)" 10
keys Escape
wait_text 30 "$SECOND_Y" "Överföringen avbröts" 10
keys Return
[ -e "$E2E_TMP/slow" ] && fail "the calculator kept a variable of a cancelled transfer"
quit_editor
wait "$STANDIN_PID" || fail "the stand-in failed after the cancel: $(cat "$E2E_TMP/standin.err")"
STANDIN_PID=""
echo "PASS"
