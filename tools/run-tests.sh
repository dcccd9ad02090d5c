#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# once plain and once under AddressSanitizer and UndefinedBehaviorSanitizer,
# both with warnings as errors.  Fails when any test fails.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$src/tools/install-deps.sh"

run_suite() {
  local dir="$1"; shift
  cmake -S "$src" -B "$dir" -DQXL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

echo "== plain build (g++) =="
run_suite "$src/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== AddressSanitizer and UndefinedBehaviorSanitizer (clang) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
CC=clang CXX=clang++ run_suite "$src/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQXL_SANITIZE=ON -DQXL_FUZZ=ON -DQXL_BUILD_BENCH=OFF
