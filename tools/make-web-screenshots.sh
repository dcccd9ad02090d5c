#!/usr/bin/env bash
# Makes the README's two pictures of the web version at 1366 x 625,
# docs/screenshot-web-1366.png (scaled smoothly, as it starts) and
# docs/screenshot-web-1366-actual.png (1:1, the stage scrolls), with the demo
# project (docs/demo/DEMO.json) opened in headless chromium.  Needs the web
# build (build-web/site, or SITE_DIR) and qxltool (BUILD_DIR, default
# build/); installs the browser tests' packages when they are missing.
#   make-web-screenshots.sh [SITE_DIR]
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$src/build-web/site}"
build="${BUILD_DIR:-$src/build}"
[ -f "$site/qxledit.wasm" ] || { echo "no web build in $site (tools/run-web.sh builds one)" >&2; exit 1; }
[ -x "$build/tool/qxltool" ] || { echo "no qxltool in $build/tool (build the native tree first)" >&2; exit 1; }
(cd "$src/tests/browser" && [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error)
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$build/tool/qxltool" from-json "$src/docs/demo/DEMO.json" "$scratch/DEMO.QXL"
node "$src/tools/web-screenshots.mjs" "$site" "$scratch/DEMO.QXL" "$src/docs"
echo "wrote docs/screenshot-web-1366.png and docs/screenshot-web-1366-actual.png"
