#!/usr/bin/env bash
# Installs what is missing, builds the editor and qxltool (build/qxledit and
# build/tool/qxltool) and starts the editor in the current directory
# (projects and exports are written there); arguments go to the editor (a
# project to open: bash tools/run-editor.sh TOUR18.QXL).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/tools/install-deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DQXL_BUILD_TESTS=OFF -DQXL_BUILD_BENCH=OFF >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target qxledit qxltool
echo "built $src/build/qxledit and $src/build/tool/qxltool" >&2
exec "$src/build/qxledit" "$@"
