#!/usr/bin/env bash
# Makes docs/screenshot-editor.png again: the editor in a private Xvfb
# display, a 200x70 course entered, the menu "Inställningar/Ändra" open.
#   tools/screenshot.sh [BUILD_DIR]   (default: build; built here if needed)
# Needs what the window tests need (tools/install-deps.sh installs it).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$src/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$src" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target qxledit screen_text >/dev/null

source "$src/tests/e2e/x11_session.bash"
x11_start "$build"
app_start "$build/qxledit"
wait_text 20 "$TITLE_Y" "Ange banans storlek:"
type_text 200
keys Return
type_text 70
keys Return
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
keys Right Return
wait_text 182 "$MENU_ITEMS_Y" "Ändra element"
mkdir -p "$src/docs"
capture "$E2E_TMP/editor.png"
# The raster's 16 colours fit a small palette PNG; no date chunks, so the same
# screen gives the same file.
convert "$E2E_TMP/editor.png" -strip -define png:exclude-chunks=date,time PNG8:"$src/docs/screenshot-editor.png"
echo "wrote $src/docs/screenshot-editor.png"
