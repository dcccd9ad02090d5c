#!/usr/bin/env bash
# Installs what is missing, builds the editor for the web browser into
# build-web/ and serves it on http://127.0.0.1:$PORT (8000 when PORT is not
# set) until Ctrl-C.  A port that is taken is said in one line and the next
# free one is used.  The site (build-web/site) is static files only: any web
# server can host it.
#   run-web.sh            build, then serve build-web/site
#   run-web.sh SITE_DIR   serve SITE_DIR as it is, without building
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
port="${PORT:-8000}"
case "$port" in
  ''|*[!0-9]*) echo "qxledit: PORT must be a port number, not \"$port\"" >&2; exit 2 ;;
esac
if [ $# -ge 1 ]; then
  site="$1"
  [ -f "$site/index.html" ] || { echo "qxledit: $site holds no site (no index.html)" >&2; exit 2; }
else
  bash "$src/tools/install-deps.sh"
  source "$src/tools/web-build.bash"
  build_web "$src" "$src/build-web"
  site="$src/build-web/site"
fi
# The server binds the port itself, so that no other program can take it
# between a check and the start; it tries the ports from $port upward.
exec python3 - "$port" "$site" <<'PY'
import errno
import functools
import http.server
import sys

first, site = int(sys.argv[1]), sys.argv[2]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
handler.func.extensions_map.update({".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                                    ".js": "text/javascript"})
server = None
for port in range(first, min(first + 100, 65536)):
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        break
    except OSError as e:
        if e.errno != errno.EADDRINUSE:
            sys.exit(f"qxledit: cannot serve on port {port}: {e.strerror}")
        if port == first:
            print(f"qxledit: port {first} is taken; trying the next free port", flush=True)
if server is None:
    sys.exit(f"qxledit: no free port from {first} to {first + 99}")
print(f"qxledit: open http://127.0.0.1:{server.server_port}/ in a web browser (Ctrl-C stops the server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
