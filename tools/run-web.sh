#!/usr/bin/env bash
# Installs what is missing, builds the editor for the web browser into
# build-web/ and serves it on http://127.0.0.1:8000 until Ctrl-C.  The site
# (build-web/site) is static files only: any web server can host it.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/tools/install-deps.sh"
source "$src/tools/web-build.bash"
build_web "$src" "$src/build-web"
echo "qxledit: open http://127.0.0.1:8000/ in a web browser (Ctrl-C stops the server)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$src/build-web/site"
