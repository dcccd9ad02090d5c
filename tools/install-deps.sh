#!/usr/bin/env bash
# Installs the Debian packages the editor, the tool and the tests need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev libtifiles-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  binutils-z80 libz80ex-dev desktop-file-utils groff-base gettext
  xvfb xauth xdotool x11-xkb-utils imagemagick python3-xlib procps shared-mime-info
)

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
