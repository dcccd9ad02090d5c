#!/usr/bin/env bash
# What the export wrote opens again in the window: QXLEVEL.8xv named on the
# command line and ZQXLEVEL.Z80 picked in the load dialog (Ctrl+O) become
# untitled projects titled with the file they came from, the value line
# says that the export gives the same bytes, and Ctrl+S asks for a name.
#   open_calculator_file.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxledit="$1"
qxltool="$2/tool/qxltool"
[ -x "$qxltool" ] || fail "$qxltool is not built"

x11_start "$2"
calc="$E2E_TMP/calc"
mkdir -p "$calc"
"$qxltool" from-json "$(dirname "$0")/../../docs/demo/TOUR18.json" "$E2E_TMP/TOUR18.QXL" >/dev/null ||
  fail "qxltool could not make the demo project"
"$qxltool" export "$E2E_TMP/TOUR18.QXL" -o "$calc/ZQXLEVEL.Z80" --8xv "$calc/QXLEVEL.8xv" ||
  fail "qxltool could not export the demo project"

app_start "$qxledit" "$calc/QXLEVEL.8xv"
wait_title "namnlös från QXLEVEL.8xv – qxledit"
wait_text 40 "$VALUE_Y" "18 banor lästa; exporten ger samma byte"
keys ctrl+s
save_as back
wait_title "BACK.QXL – qxledit"

# The load dialog: the two recent files (BACK.QXL, QXLEVEL.8xv), then the
# source beside them.
keys ctrl+o
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text "$YES_KEY"
wait_text 20 "$TITLE_Y" "Öppna:"
wait_text 40 480 "ZQXLEVEL.Z80"
keys Down Down Down Return
wait_title "namnlös från ZQXLEVEL.Z80 – qxledit"
wait_text 40 "$VALUE_Y" "18 banor lästa; exporten ger samma byte"
quit_editor

"$qxltool" export "$calc/BACK.QXL" -o "$E2E_TMP/again.z80" >/dev/null || fail "qxltool refused BACK.QXL"
cmp -s "$E2E_TMP/again.z80" "$calc/ZQXLEVEL.Z80" || fail "BACK.QXL does not export to the file it was read from"
echo "PASS"
