#!/usr/bin/env bash
# qxltool.exe under Wine writes the same bytes as the Linux build's qxltool
# for the demo projects of docs/demo: the project files made from their
# JSON, the JSON made back, the export (ZQXLEVEL.Z80 and the AppVar), the
# pictures and the info text; also to standard output, which must carry no
# CR.  And a project named "Lätt.QXL" is read and written under that name;
# qxledit.exe prints its version and help.
#   tool_output_test.sh QXLEDIT_EXE QXLTOOL_EXE WINE_RUN LINUX_BUILD_DIR
set -euo pipefail
tool_exe="$2" wine_run="$3" linux_tool="$4/tool/qxltool"
demo="$(cd "$(dirname "$0")/../../docs/demo" && pwd)"
[ -x "$linux_tool" ] || { echo "FAIL: $linux_tool is not built" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/linux" "$scratch/windows"

# both ARG...: qxltool with ARGs in linux/ and qxltool.exe in windows/, each
# with its standard output in OUT.
both() {
  (cd "$scratch/linux" && "$linux_tool" "$@" >OUT)
  (cd "$scratch/windows" && "$wine_run" "$tool_exe" "$@" >OUT)
  cmp "$scratch/linux/OUT" "$scratch/windows/OUT" || {
    echo "FAIL: qxltool $* printed other bytes under Wine" >&2
    exit 1
  }
}

both from-json "$demo/DEMO.json" DEMO.QXL
both from-json "$demo/TOUR18.json" TOUR18.QXL
both json TOUR18.QXL
both info TOUR18.QXL
both export TOUR18.QXL -o ZQXLEVEL.Z80 --8xv QXLEVEL.8xv
both export TOUR18.QXL -o -
both render TOUR18.QXL --all -o ALL.png
both render DEMO.QXL --course 1 --scale 2 -o -
both from-json "$demo/DEMO.json" Lätt.QXL
both json Lätt.QXL
for f in DEMO.QXL TOUR18.QXL ZQXLEVEL.Z80 QXLEVEL.8xv ALL.png Lätt.QXL; do
  cmp "$scratch/linux/$f" "$scratch/windows/$f" || { echo "FAIL: $f differs under Wine" >&2; exit 1; }
done
# qxledit.exe, a program with a window, prints its version and help where
# it was started from, without a display.
(cd "$scratch/windows" && env -u DISPLAY "$wine_run" "$1" --version >VERSION && env -u DISPLAY "$wine_run" "$1" --help >HELP)
grep -qx 'qxledit [0-9.]*' "$scratch/windows/VERSION" || { echo "FAIL: qxledit.exe --version printed: $(od -c "$scratch/windows/VERSION")" >&2; exit 1; }
grep -q '^Usage: qxledit' "$scratch/windows/HELP" || { echo "FAIL: qxledit.exe --help printed: $(head -3 "$scratch/windows/HELP")" >&2; exit 1; }
# A refused export says so and writes nothing, on both.
status=0
(cd "$scratch/windows" && "$wine_run" "$tool_exe" export DEMO.QXL -o NONE.Z80 2>ERR) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: a refused export ended with $status, not 1" >&2; exit 1; }
[ ! -e "$scratch/windows/NONE.Z80" ] || { echo "FAIL: a refused export wrote NONE.Z80" >&2; exit 1; }
grep -q 'needs all 18 courses' "$scratch/windows/ERR" || { echo "FAIL: the refusal said: $(cat "$scratch/windows/ERR")" >&2; exit 1; }
echo "PASS"
