#!/usr/bin/env bash
# The project at a glance in the real window: a project with faults on two
# courses opened from the command line, the hint line's count, F3's list and
# Enter to the invalid wall, which is selected, the wall removed with Delete,
# then in the overview (F2) the fixed course moved one place earlier and the
# course without a hole removed; saved, and the file checked with qxltool.
#   problems_overview.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxltool="$2/tool/qxltool"
[ -x "$qxltool" ] || fail "$qxltool is not built"
HINT_X=20
HINT_Y=750  # MaxY - 16

x11_start "$2"
mkdir -p "$APP_DIR"
# Course 1 complete, course 2 without its hole, course 3 with an invalid
# wall (entry 5): 100 x 70 each.
cat >"$E2E_TMP/faults.json" <<'JSON'
{"format": "qxledit project", "version": 0, "courses": [
 {"number": 1, "records": [{"kind":"base","id":0,"coords":[6,8,0,0,0,0,0]},
   {"kind":"startplate","id":1,"coords":[0,10,30,0,0,10,10]}, {"kind":"hole","id":2,"coords":[0,0,0,80,30,0,0]}]},
 {"number": 2, "records": [{"kind":"base","id":0,"coords":[6,8,0,0,0,0,0]},
   {"kind":"startplate","id":1,"coords":[0,10,30,0,0,10,10]}]},
 {"number": 3, "records": [{"kind":"base","id":0,"coords":[6,8,0,0,0,0,0]},
   {"kind":"startplate","id":1,"coords":[0,10,30,0,0,10,10]}, {"kind":"hole","id":2,"coords":[0,0,0,80,30,0,0]},
   {"kind":"slope","id":4,"coords":[40,5,30,10,15,0,0]}, {"kind":"wall","id":3,"coords":[45,8,60,40,0,0,0]}]}]}
JSON
"$qxltool" from-json "$E2E_TMP/faults.json" "$APP_DIR/FAULTS.QXL" || fail "qxltool from-json refused the fixture"

app_start "$1" FAULTS.QXL
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_text "$HINT_X" "$HINT_Y" "F1 hjälp  F2 översikt  F3 problem (3)"

# F3: the list course by course, the missing courses last; Down, Enter.
keys F3
wait_text "$HEADER_X" "$MENU_BAR_Y" "Problem i projektet (3)"
wait_text "$LIST_X" "$LIST_Y" "Bana 2: hål saknas"
wait_text "$LIST_X" $((LIST_Y + 10)) "Bana 3, element 5: felaktig vägg, en ände i backen"
wait_text "$LIST_X" $((LIST_Y + 20)) "Banor saknas: 4-18"
keys Down Return
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 3  (Förstoring: 4x)"
wait_text "$LIST_X" $((LIST_Y + 40)) "Felaktig vägg (x1: 45, y1: 8; x2: 60, y2 40)"
[ "$(screen_text_at --color "$E2E_TMP/shot.ppm" "$LIST_X" $((LIST_Y + 40)) 13)" = 12 ] ||
  fail "the invalid wall is not highlighted (light red) after Enter"
wait_text "$HINT_X" "$HINT_Y" "F1 hjälp  F2 översikt  F3 problem (3)"

# The fix: the wall is selected, and Delete removes it.
keys Delete
wait_text "$HINT_X" "$HINT_Y" "F1 hjälp  F2 översikt  F3 problem (2)"

# The overview: its frame starts on course 3; Shift+Left moves it to place
# 2, then Right frames the course without a hole, now 3, and Delete removes
# it after the question.
keys F2
wait_text 20 "$MENU_BAR_Y" "Översikt: alla banor"
wait_text "$HEADER_X" "$MENU_BAR_Y" "Problem på bana 3 (0)"
keys shift+Left
wait_text "$HEADER_X" "$MENU_BAR_Y" "Problem på bana 2 (0)"
keys Right
wait_text "$HEADER_X" "$MENU_BAR_Y" "Problem på bana 3 (1)"
wait_text "$LIST_X" "$LIST_Y" "Bana 3: hål saknas"
keys Delete
wait_text 30 "$SECOND_Y" "Ta bort bana 3? (J/N)"
type_text j
wait_text "$HEADER_X" "$MENU_BAR_Y" "Problem på bana 2 (0)"
keys Escape
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 2  (Förstoring: 4x)"
wait_text "$HINT_X" "$HINT_Y" "F1 hjälp  F2 översikt  F3 problem (1)"

choose 3 2
save_as fixed
quit_editor

"$qxltool" json "$APP_DIR/FIXED.QXL" >"$E2E_TMP/fixed.json" || fail "qxltool cannot read FIXED.QXL"
/usr/bin/python3 - "$E2E_TMP/fixed.json" <<'PY' || fail "FIXED.QXL does not hold the fixed courses in their new order"
import json, sys
p = json.load(open(sys.argv[1]))
kinds = [[r["kind"] for r in c["records"]] for c in p["courses"]]
assert kinds == [["base", "startplate", "hole"], ["base", "startplate", "hole", "slope"]], kinds
PY
status=0
"$qxltool" info "$APP_DIR/FIXED.QXL" >"$E2E_TMP/info.txt" || status=$?
[ "$status" -eq 1 ] || fail "qxltool info exit status $status"
# Only the missing courses are left.
[ "$(sed -n '/^The export would refuse/,$p' "$E2E_TMP/info.txt")" = "The export would refuse the project:
  the export needs all 18 courses (it has 2)" ] || fail "info: $(cat "$E2E_TMP/info.txt")"
echo "PASS"
