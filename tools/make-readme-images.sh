#!/usr/bin/env bash
# Makes the rendered course of the README, docs/rendered-course.png, from the
# demo project docs/demo/DEMO.json with qxltool (from-json, then render), so
# that the picture can be made again whenever the drawing changes.  Builds
# qxltool first when it is missing.  (docs/screenshot-editor.png, the editor
# itself, comes from tools/screenshot.sh.)
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
if [ ! -x "$build/tool/qxltool" ]; then
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target qxltool
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$build/tool/qxltool" from-json "$src/docs/demo/DEMO.json" "$scratch/DEMO.QXL"
"$build/tool/qxltool" render "$scratch/DEMO.QXL" --course 1 -o "$src/docs/rendered-course.png"
echo "wrote docs/rendered-course.png"
