#!/usr/bin/env bash
# Makes the README's screenshots again: the editor in a private Xvfb
# display, a 200x70 course entered, the menu "Inställningar/Ändra" open;
# once with the Swedish original texts (docs/screenshot-editor.png) and once
# in English, as LANGUAGE=en shows it (docs/screenshot-editor-en.png).
#   tools/screenshot.sh [BUILD_DIR]   (default: build; built here if needed)
# Needs what the window tests need (tools/install-deps.sh installs it).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$src/build}")"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$src" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target qxledit screen_text >/dev/null

source "$src/tests/e2e/x11_session.bash"
x11_start "$build"
mkdir -p "$src/docs"

# shoot LANGUAGE OUTPUT ASK_SIZE MENU_BAR ITEM_X ITEM: one screenshot.
shoot() {
  export LANGUAGE="$1"
  TXT_ASK_SIZE="$3"
  TXT_MENU_BAR="$4"
  app_start "$build/qxledit"
  enter_size 200 70
  keys Right Return
  wait_text "$5" "$MENU_ITEMS_Y" "$6"
  capture "$E2E_TMP/editor.png"
  # The raster's 16 colours fit a small palette PNG; no date chunks, so the
  # same screen gives the same file.
  convert "$E2E_TMP/editor.png" -strip -define png:exclude-chunks=date,time PNG8:"$src/docs/$2"
  kill -KILL "$APP_PID" && wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  echo "wrote $src/docs/$2"
}

shoot "" screenshot-editor.png "Ange banans storlek:" \
  "Nytt element      Inställningar/Ändra      Spara/Ladda" 182 "Ändra element"
shoot en screenshot-editor-en.png "Enter the course size:" \
  "New element      Edit      Save/Load" 174 "Change element"
