#!/usr/bin/env bash
# Installs what is missing, builds the editor for the web browser, then builds
# and runs the whole test suite twice: once plain (with the browser tests of
# the web build) and once under AddressSanitizer and UndefinedBehaviorSanitizer,
# all with warnings as errors.  Fails when any test fails.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"  # JOBS=N limits the parallel builds and tests
bash "$src/tools/install-deps.sh"
source "$src/tools/web-build.bash"

run_suite() {
  local dir="$1"; shift
  cmake -S "$src" -B "$dir" -DQXL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

echo "== web build (emscripten) =="
build_web "$src" "$src/build-web"

echo "== plain build (g++), with the browser tests =="
run_suite "$src/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQXL_WEB_BUILD="$src/build-web"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer (clang) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
CC=clang CXX=clang++ run_suite "$src/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQXL_SANITIZE=ON -DQXL_FUZZ=ON -DQXL_BUILD_BENCH=OFF
