#!/usr/bin/env bash
# The Debian package passes Debian's own checker: lintian reports no error
# and no warning on it (informational notes aside).
# Usage: package_lintian.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed (tools/install-deps.sh installs it)"

(cd "$build" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb="$(ls "$scratch"/pkg/*.deb)"
status=0
report="$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)" || status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || fail "lintian exits $status"
# The tags themselves, in case a lintian version exits 0 on them.
! grep -E '^[EW]: ' <<<"$report" >/dev/null || fail "lintian reports errors or warnings"
echo "PASS: lintian has no error and no warning on $(basename "$deb")"
