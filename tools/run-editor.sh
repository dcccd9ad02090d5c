#!/usr/bin/env bash
# Installs what is missing, builds the editor and qxltool (build/qxledit and
# build/tool/qxltool) and starts the editor in the current directory
# (projects and exports are written there); arguments go to the editor (a
# project to open: bash tools/run-editor.sh TOUR18.QXL).
# Once built and up to date it starts the editor at once and prints nothing:
# a stamp of the sources, the installed packages and this script's build
# settings, written after each successful build, is compared first, before
# the package check, the configure and the build that cost over half a
# second.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$src/build"
stamp="$build/run-editor.stamp"

# What the build depends on, as one line per file: every file of the
# checkout outside its build folders and git's own, by path, time and size,
# and the time of dpkg's package database (a package added or removed).
sources_stamp() {
  {
    find "$src" \( -path "$src/build*" -o -path "$src/.git" -o -name node_modules \) -prune -o -type f \
      -printf '%P %T@ %s\n' | LC_ALL=C sort
    stat -c 'dpkg %Y' /var/lib/dpkg/status 2>/dev/null || true
  } | md5sum
}

now="$(sources_stamp)"
if [ -x "$build/qxledit" ] && [ -x "$build/tool/qxltool" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$now" ]; then
  exec "$build/qxledit" "$@"
fi

bash "$src/tools/install-deps.sh"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQXL_BUILD_TESTS=OFF -DQXL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target qxledit qxltool
# The stamp of the sources as they were before the build: a file changed
# meanwhile makes the next start build again.
printf '%s\n' "$now" >"$stamp"
echo "built $build/qxledit and $build/tool/qxltool" >&2
exec "$build/qxledit" "$@"
