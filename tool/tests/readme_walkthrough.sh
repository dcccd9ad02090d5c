#!/usr/bin/env bash
# The README's walk-through works as written: every qxltool command of its
# demo block is run, word for word, from a directory laid out as a checkout
# with its build (docs/demo/ and build/tool/qxltool), and must succeed and
# leave the files the README names.  The block's editor line needs a display;
# the window tests open a project named on the command line.
# Usage: readme_walkthrough.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"
build="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch/docs" "$scratch/build/tool"
cp -r "$src/docs/demo" "$scratch/docs/demo"
ln -s "$build/tool/qxltool" "$scratch/build/tool/qxltool"

mapfile -t commands < <(sed -n '/^## A walk-through/,/^\*\*A project of your own/p' "$src/README.md" |
  sed -n 's/^    \(build\/tool\/qxltool .*\)$/\1/p')
[ "${#commands[@]}" -ge 3 ] || fail "the walk-through has ${#commands[@]} qxltool commands, want from-json, info and export"
for c in "${commands[@]}"; do
  echo "\$ $c"
  (cd "$scratch" && bash -c "$c") >"$scratch/out.txt" 2>&1 || { cat "$scratch/out.txt" >&2; fail "$c"; }
done
for f in TOUR18.QXL ZQXLEVEL.Z80 QXLEVEL.8xv; do
  [ -s "$scratch/$f" ] || fail "the walk-through leaves no $f"
done
echo "PASS"
