#!/usr/bin/env bash
# Installs the Debian packages the editor, the tool and the tests need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libx11-dev libpng-dev libcli11-dev nlohmann-json3-dev libtifiles-dev
  libticalcs-dev libticables-dev libusb-1.0-0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  binutils-z80 libz80ex-dev desktop-file-utils groff-base gettext lintian python3-jsonschema
  xvfb xauth xdotool x11-xkb-utils x11-utils openbox imagemagick python3-xlib procps shared-mime-info
  emscripten chromium python3
)
# Node.js and npm run the browser tests and emscripten's tools.  Debian's
# packages only where no Node.js is installed: one from elsewhere (such as
# NodeSource's, which brings its own npm) conflicts with Debian's npm.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
