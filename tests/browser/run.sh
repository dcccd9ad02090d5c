#!/usr/bin/env bash
# The browser tests of the web build: puppeteer-core installed from the lock
# file when it is missing or out of date, then every *.test.mjs here (or the
# one named NAME.test.mjs) in Debian's headless chromium; --install only
# installs.
#   run.sh SITE_DIR QXLTOOL SCREEN_TEXT [NAME | --install]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$1"
for f in index.html qxledit.js qxledit.wasm; do
  [ -f "$site/$f" ] || { echo "FAIL: no web build in $site ($f is missing; tools/run-tests.sh builds it)" >&2; exit 1; }
done
command -v node >/dev/null || { echo "FAIL: node is missing (tools/install-deps.sh installs it)" >&2; exit 1; }
[ -x /usr/bin/chromium ] || { echo "FAIL: /usr/bin/chromium is missing (tools/install-deps.sh installs it)" >&2; exit 1; }

# npm ci only when the installed packages are not the locked ones.
stamp="$here/node_modules/.qxl-lock"
if ! cmp -s "$here/package-lock.json" "$stamp"; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$stamp"
fi
[ "${4:-}" = "--install" ] && exit 0
if [ -n "${4:-}" ]; then
  exec node "$here/$4.test.mjs" "$1" "$2" "$3"
fi
# Every file runs even when one fails, so one run shows every failure.
status=0
for t in "$here"/*.test.mjs; do
  node "$t" "$1" "$2" "$3" || status=1
done
exit "$status"
