#!/usr/bin/env bash
# The export through the real window: an 18-course project file loaded with
# "Ladda projekt" and exported with "Exportera banor" gives, byte for byte,
# the ZQXLEVEL.Z80 worked out by hand in tests/data/make_export_e2e.py; a
# second export asks before it overwrites, and N leaves the file untouched.
#   export_project.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
want="$(dirname "$0")/../data/export_e2e.z80"
[ -f "$want" ] || fail "$want is missing"

mkdir -p "$APP_DIR"
python3 "$(dirname "$0")/make_export_project.py" "$APP_DIR/E2E.QXL"
x11_start "$2"
app_start "$1"
enter_size 94 62
choose 3 1
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text j
type_text e2e
keys Return
expect_list "Banstorlek (x: 100, y: 70)" \
  "Startplatta (90°, x: 50, y: 10, sida 1: 12, sida 2: 8)" \
  "Hål (x: 50, y: 60)" \
  "Vägg ((Ändp.) x1: 20, y1: 30; (Ändp.) x2: 80, y2 30)" \
  "Vägg (x1: 10, y1: 50; (Ändp.) x2: 40, y2 65)"

# No ZQXLEVEL.Z80 yet, so no question: the fixed name stays on the screen
# (its label is gone once the question was passed) and the export runs.
export="$APP_DIR/ZQXLEVEL.Z80"
choose 3 3
wait_text 30 "$PROMPT_Y" "ZQXLEVEL.Z80"
wait_text 30 "$SECOND_Y" "Projektet exporterat, tryck någon tangent..."
keys Return
if ! cmp "$want" "$export"; then
  diff <(tr -d '\r' <"$want") <(tr -d '\r' <"$export") | head -n 20 >&2 || true
  fail "ZQXLEVEL.Z80 differs from $(basename "$want")"
fi

before="$(stat -c '%i %y' "$export")"
choose 3 3
wait_text 30 "$SECOND_Y" "Filen finns redan, vill du skriva över? (J/N)"
type_text n
quit_editor
[ "$(stat -c '%i %y' "$export")" = "$before" ] || fail "ZQXLEVEL.Z80 was written again after N"
cmp "$want" "$export" || fail "ZQXLEVEL.Z80 changed after N"
echo "PASS"
