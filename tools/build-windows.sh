#!/usr/bin/env bash
# Cross-builds qxledit.exe and qxltool.exe for 64-bit Windows on Debian 12
# and packs them into BUILD/qxledit-VERSION-windows-x64.zip.
#
#   bash tools/build-windows.sh [BUILD]      (BUILD defaults to build-windows)
#
# SDL2 and libpng have no mingw package: they are built static from Debian's
# own source packages into ~/.cache/qxledit/windows-deps-<their versions>/
# (XDG_CACHE_HOME when set), which a later run reuses.  The programs are static too (libgcc, libstdc++, winpthreads, zlib),
# so that they need nothing but Windows' own DLLs.
# QXL_WINDOWS_TESTS=ON also builds the test suite, which ctest runs under
# Wine in BUILD/qxledit (tests/windows/); QXL_LINUX_BUILD names the Linux
# build its tests compare the programs with.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$src/build-windows}")"
jobs="${JOBS:-$(nproc)}"
triplet=x86_64-w64-mingw32
toolchain="$src/cmake/mingw-w64-x86_64.cmake"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The cross compilers, Wine (wine64, and wine for the `wine` command) and
# the pieces the build takes from Debian: zlib built for mingw, GoogleTest's
# sources, CLI11's and nlohmann-json's headers, msgfmt for the catalogs,
# dpkg-source to unpack the source packages, zip to pack the result.
packages=(mingw-w64 g++-mingw-w64-x86-64 wine wine64 libz-mingw-w64-dev googletest dpkg-dev cmake zip
  libcli11-dev nlohmann-json3-dev gettext)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# apt reads a deb-src entry of the system's own URIs, suites, components and
# key from a list of its own, with lists and a cache of its own, all in a
# temporary directory that the trap removes however this ends: the system's
# sources and lists stay as they were.
apt_dir="$(mktemp -d)"
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/parts/debian-src.sources"
apt_opts=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")

# newest_source PACKAGE: the newest version of a source package.
newest_source() {
  apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# The built libraries are kept by the versions of their source packages, in
# the user's cache, so that a new checkout or a removed build directory
# reuses them.  Offline, the newest prefix built before is used.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/qxledit"
if apt-get "${apt_opts[@]}" update -qq 2>"$apt_dir/update.log"; then
  sdl_version="$(newest_source libsdl2)"
  png_version="$(newest_source libpng1.6)"
  deps="$cache/windows-deps-libsdl2-${sdl_version}-libpng1.6-${png_version}"
else
  deps="$(find "$cache" -maxdepth 2 -name .complete -path '*/windows-deps-*' -printf '%h\n' 2>/dev/null |
    sort -V | tail -n 1)"
  [ -n "$deps" ] || { cat "$apt_dir/update.log" >&2; echo "cannot reach Debian's source packages" >&2; exit 1; }
  echo "offline: using $deps"
fi

# fetch_sources DIR: Debian's source packages of SDL2 and libpng, unpacked
# in DIR.
fetch_sources() {
  local dir="$1"
  mkdir -p "$dir"
  (cd "$dir" && apt-get "${apt_opts[@]}" source --download-only -qq "libsdl2=$sdl_version" "libpng1.6=$png_version")
  (cd "$dir" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
}

# cross_cmake SOURCE BUILD OPTIONS...: configures, builds and installs one
# library into the dependency prefix.
cross_cmake() {
  local source="$1" dir="$2"
  shift 2
  cmake -S "$source" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_PREFIX_PATH="$deps" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs" >/dev/null
  cmake --install "$dir" >/dev/null
}

build_deps() {
  local work="$deps.work"
  rm -rf "$work" "$deps"
  echo "== building SDL2 $sdl_version and libpng $png_version for Windows into $deps =="
  fetch_sources "$work/src"
  cross_cmake "$(echo "$work"/src/libsdl2-*/)" "$work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cross_cmake "$(echo "$work"/src/libpng1.6-*/)" "$work/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="/usr/$triplet/lib/libz.a" -DZLIB_INCLUDE_DIR="/usr/$triplet/include"
  rm -rf "$work"
  touch "$deps/.complete"
}
[ -f "$deps/.complete" ] || build_deps

echo "== building qxledit for Windows in $build/qxledit =="
cmake -S "$src" -B "$build/qxledit" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$deps" -DZLIB_LIBRARY="/usr/$triplet/lib/libz.a" -DZLIB_INCLUDE_DIR="/usr/$triplet/include" \
  -DQXL_WERROR=ON -DQXL_BUILD_BENCH=OFF -DQXL_BUILD_TESTS="${QXL_WINDOWS_TESTS:-OFF}" \
  -DQXL_LINUX_BUILD="${QXL_LINUX_BUILD:-}" \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} >/dev/null
cmake --build "$build/qxledit" -j"$jobs"

# The zip: the two programs, the catalogs where the editor looks for them
# beside itself (share/locale), the README and the licence as Windows text.
version="$(sed -n 's/^project(qxledit VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
name="qxledit-$version-windows-x64"
stage="$build/$name"
rm -rf "$stage" "$build/$name.zip"
mkdir -p "$stage"
# Without their symbols, which only a debugger of the build would read.
for exe in qxledit/qxledit.exe qxledit/tool/qxltool.exe; do
  "$triplet-strip" -o "$stage/$(basename "$exe")" "$build/$exe"
done
(cd "$build/qxledit" && find share/locale -name '*.mo' | while read -r mo; do
  mkdir -p "$stage/$(dirname "$mo")" && cp "$mo" "$stage/$mo"
done)
# to_windows_text FROM TO: the file with CRLF line endings.
to_windows_text() {
  sed 's/\r$//; s/$/\r/' "$1" >"$2"
}
to_windows_text "$src/README.md" "$stage/README.txt"
for licence in LICENSE COPYING; do
  [ -f "$src/$licence" ] && to_windows_text "$src/$licence" "$stage/$licence.txt"
done
(cd "$build" && zip -qr -X "$name.zip" "$name")
echo "wrote $build/$name.zip ($(stat -c %s "$build/$name.zip") bytes)"
