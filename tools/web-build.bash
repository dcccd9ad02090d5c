# Sourced by the scripts that build the editor for the web browser.
# build_web SRC DIR: configures DIR for the sources in SRC with emscripten's
# toolchain (Debian's emscripten package) and builds the site into DIR/site.

# Debian's emscripten finds its JavaScript modules (acorn and the rest) in
# Debian's node module folder; a Node.js from elsewhere does not look there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

build_web() {
  local src="$1" dir="$2"
  # The package's library cache is root's; anyone else builds with a copy.
  if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE="$dir/emcache"
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
  fi
  emcmake cmake -S "$src" -B "$dir" -DQXL_WEB=ON -DQXL_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j"${jobs:-$(nproc)}"
}
