#!/usr/bin/env bash
# The README's walk-through works as written: every qxltool command of its
# demo block is run, word for word, from a directory laid out as a checkout
# with its build (docs/demo/ and build/tool/qxltool), and must succeed and
# leave the files the README names, in the directory it names; the README's
# man -l commands show the manual pages.  The block's editor line needs a display;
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

# Where the files go, as the walk-through says: qxltool writes in the
# current directory, not beside the project.
grep -q 'ZQXLEVEL.Z80 and QXLEVEL.8xv in the current' "$src/README.md" ||
  fail "the walk-through no longer says where the export goes; check this test"
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && ../build/tool/qxltool export ../TOUR18.QXL --8xv QXLEVEL.8xv) >"$scratch/out.txt" 2>&1 ||
  { cat "$scratch/out.txt" >&2; fail "export from another directory"; }
[ -s "$scratch/elsewhere/ZQXLEVEL.Z80" ] && [ -s "$scratch/elsewhere/QXLEVEL.8xv" ] ||
  fail "the export did not write into the current directory"

# The manual pages as the README says to read them from a checkout: man
# renders them without a complaint.
mapfile -t man_commands < <(grep -o '`man -l docs/[a-z]*\.[0-9]`' "$src/README.md" | tr -d '`' | sort -u)
[ "${#man_commands[@]}" -eq 2 ] || fail "the README names ${#man_commands[@]} man -l commands, want 2"
cp "$src/docs/qxledit.6" "$src/docs/qxltool.1" "$scratch/docs/"
for c in "${man_commands[@]}"; do
  echo "\$ $c"
  (cd "$scratch" && MANPAGER=cat PAGER=cat MANWIDTH=80 bash -c "$c") >"$scratch/man.txt" 2>"$scratch/man.err" ||
    { cat "$scratch/man.err" >&2; fail "$c"; }
  [ ! -s "$scratch/man.err" ] || fail "$c: $(cat "$scratch/man.err")"
  grep -q 'NAME' "$scratch/man.txt" || fail "$c shows no page"
done
echo "PASS"
