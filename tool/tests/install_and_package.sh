#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the Debian package,
# then checks what a user gets: both programs, their compressed manual pages,
# the licence and changelog, the
# editor's translation catalogs, the desktop entry with its English and
# Swedish name and comment, the project file type, the icon, and a package
# that declares the Debian package of every shared library the programs
# load directly.
# Usage: install_and_package.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/qxltool share/man/man1/qxltool.1.gz share/doc/qxledit/copyright share/doc/qxledit/changelog.gz)
editor=no
if [ -x "$build/qxledit" ]; then
  editor=yes
  expected+=(bin/qxledit share/man/man6/qxledit.6.gz share/applications/qxledit.desktop
             share/icons/hicolor/scalable/apps/qxledit.svg share/mime/packages/qxledit.xml)
  # Every catalog the build made, installed where gettext looks.
  for mo in "$build"/share/locale/*/LC_MESSAGES/qxledit.mo; do
    [ -f "$mo" ] || fail "the build made no catalog"
    expected+=("share/locale/${mo#"$build"/share/locale/}")
  done
fi
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "cmake --install did not put $f in place"
done

"$prefix/bin/qxltool" --version | grep -qx "qxltool [0-9.]*" || fail "the installed qxltool does not run"
if [ "$editor" = yes ]; then
  "$prefix/bin/qxledit" --help | grep -q -- "--lang" || fail "the installed qxledit --help does not tell --lang"
  status=0
  "$prefix/bin/qxledit" --lang xx 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "qxledit --lang xx exits $status, not 2"
fi

# Manual pages: groff finds no mistakes in them.
for page in "$prefix"/share/man/man*/*; do
  warnings="$(zcat "$page" | groff -man -ww -z 2>&1)"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The copyright file in Debian's machine-readable form, under the project's
# licence, with the licence of the font it ships.
copyright="$prefix/share/doc/qxledit/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-2+' "$copyright" || fail "the copyright file does not name GPL-2+"
zcat "$prefix/share/doc/qxledit/changelog.gz" | head -n1 | grep -q "^qxledit ($("$prefix/bin/qxltool" --version | awk '{print $2}')) " ||
  fail "the changelog's newest entry is not this version"

if [ "$editor" = yes ]; then
  desktop="$prefix/share/applications/qxledit.desktop"
  for key in Name Comment 'Name\[sv\]' 'Comment\[sv\]' 'Name\[en\]' 'Comment\[en\]' Exec Icon; do
    grep -q "^$key=" "$desktop" || fail "the desktop entry lacks $key"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
  fi
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/qxledit.svg" || fail "the icon is not an SVG"
  # The desktop entry takes a file and names the project type, and the type
  # file gives *.QXL (in any case) that type.
  grep -qx 'Exec=qxledit %f' "$desktop" || fail "the desktop entry does not pass a file"
  grep -qx 'MimeType=application/x-qxledit-project;' "$desktop" || fail "the desktop entry names no project type"
  if command -v update-mime-database >/dev/null; then
    mkdir -p "$scratch/mime/packages"
    cp "$prefix/share/mime/packages/qxledit.xml" "$scratch/mime/packages/"
    update-mime-database "$scratch/mime" || fail "update-mime-database refused qxledit.xml"
    grep -q '^50:application/x-qxledit-project:\*\.qxl$' "$scratch/mime/globs2" ||
      fail "no glob *.qxl for the project type: $(cat "$scratch/mime/globs2")"
  fi
fi

(cd "$build" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb="$(ls "$scratch"/pkg/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
depend_names="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
contents="$(dpkg-deb -c "$deb")"
for f in "${expected[@]}"; do
  grep -q "\./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done

# Every library a program names as NEEDED comes from a package in Depends.
# The sanitizer runtimes of a sanitizer build are not part of a release.
for bin in "$prefix"/bin/*; do
  for lib in $(objdump -p "$bin" | awk '/NEEDED/ {print $2}'); do
    case "$lib" in libasan*|libubsan*|liblsan*|libclang_rt*) continue ;; esac
    path="$(ldd "$bin" | awk -v l="$lib" '$1 == l {print $3}')"
    [ -n "$path" ] || fail "$(basename "$bin") needs $lib, which ldd cannot find"
    # Debian 12 merges /lib into /usr/lib; dpkg knows a file by one of the two.
    pkg=""
    for candidate in "$path" "/usr$path" "${path#/usr}"; do
      [ -n "$pkg" ] || pkg="$(dpkg -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1 || true)"
    done
    [ -n "$pkg" ] || fail "no Debian package holds $lib"
    grep -qxF "$pkg" <<<"$depend_names" || fail "$(basename "$bin") needs $lib from $pkg, not in Depends: $depends"
  done
done
echo "install and package: ok (Depends: $depends)"
