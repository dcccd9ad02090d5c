#!/usr/bin/env bash
# A project named on the command line, as the desktop entry passes it:
# opened at start without the size question, titled with its name, and the
# editor works beside it; a missing or damaged file is reported in the
# window and the editor starts as it always does.  --help and --version
# print and end with 0 without any display.
#   open_file.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxledit="$1"

for flag in --help --version; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$qxledit" "$flag" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null ||
    status=$?
  [ "$status" -eq 0 ] || fail "$flag: exit status $status: $(cat "$E2E_TMP/err")"
  [ -s "$E2E_TMP/out" ] || fail "$flag printed nothing"
done
grep -q '^Usage: qxledit' "$E2E_TMP/out" && fail "--version printed the help"
grep -qx 'qxledit [0-9.]*' "$E2E_TMP/out" || fail "--version printed: $(cat "$E2E_TMP/out")"

x11_start "$2"
# A project in another directory: course 1 of 120 x 80 with one wall.
mkdir -p "$E2E_TMP/golf"
write_hex "$E2E_TMP/golf/DEMO.QXL" <<'HEX'
00
0000 1a00 1200 0000 0000 0000 0000 0000 01000000
0300 3e00 2800 3e00 2500 0100 0000 0000 00000000
HEX
app_start "$qxledit" "$E2E_TMP/golf/DEMO.QXL"
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 120, y: 80)" "Vägg ((Ändp.) x1: 62, y1: 40; x2: 62, y2 37)"
wait_title "DEMO.QXL – qxledit"
# Saving goes beside the file it came from.
choose 3 2
save_as copy
wait_title "COPY.QXL – qxledit"
quit_editor
cmp "$E2E_TMP/golf/DEMO.QXL" "$E2E_TMP/golf/COPY.QXL" || fail "COPY.QXL is not beside DEMO.QXL with its bytes"

head -c 30 "$E2E_TMP/golf/DEMO.QXL" >"$E2E_TMP/golf/CUT.QXL"
for c in "NOPE.QXL|Filen NOPE.QXL finns inte, tryck någon tangent..." \
         "CUT.QXL|Filen är skadad, tryck någon tangent..."; do
  app_start "$qxledit" "$E2E_TMP/golf/${c%%|*}"
  wait_text 30 "$SECOND_Y" "${c#*|}"
  keys Return
  enter_size 100 70
  wait_title "namnlös – qxledit"
  quit_editor
done
echo "PASS"
