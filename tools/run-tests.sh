#!/usr/bin/env bash
# Installs what is missing, then builds and tests everything, all with
# warnings as errors, in five parts that run side by side:
#   web        the editor for the web browser (emscripten);
#   plain      g++, with the browser tests of the web build;
#   sanitizers clang under AddressSanitizer and UndefinedBehaviorSanitizer,
#              with the fuzz target;
#   release    a g++ Release build, which only has to build;
#   windows    qxledit.exe and qxltool.exe (tools/build-windows.sh) and
#              their tests under Wine.
# Each part writes its own log (build-logs/PART.log); the logs are printed
# whole, one after the other, once every part has ended, and then one line
# per part with its result and the time of its build and its tests.  Fails
# when any part fails.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"  # JOBS=N limits the parallel builds of each part
# Most time of the window and browser tests is spent waiting for a window or
# a page, so each part runs twice as many tests as compile jobs at a time.
test_jobs=$((2 * jobs))
logs="$src/build-logs"
run_start=$SECONDS

bash "$src/tools/install-deps.sh"
source "$src/tools/web-build.bash"
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs"/*.result "$logs"/*.times

# step PART WHAT COMMAND...: runs COMMAND and adds "WHAT SECONDS" to the
# part's times; returns COMMAND's status.
step() {
  local part="$1" what="$2" start=$SECONDS status=0
  shift 2
  "$@" || status=$?
  echo "$what $((SECONDS - start)) s" >>"$logs/$part.times"
  return "$status"
}

configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$src" -B "$dir" -DQXL_WERROR=ON "$@" >/dev/null && cmake --build "$dir" -j"$jobs"
}

run_ctest() {
  (cd "$1" && ctest --output-on-failure -j"$test_jobs")
}

# part NAME COMMAND...: runs COMMAND with its output in NAME's log, and
# leaves its status in NAME.result when it ends.
part() {
  local name="$1" status=0
  shift
  "$@" >"$logs/$name.log" 2>&1 </dev/null || status=$?
  echo "$status" >"$logs/$name.result"
}

web_part() {
  step web build build_web "$src" "$src/build-web"
}
plain_build() {
  step plain build configure_and_build "$src/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQXL_WEB_BUILD="$src/build-web"
}
plain_tests() {
  step plain tests run_ctest "$src/build-test"
}
sanitizer_part() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 CC=clang CXX=clang++
  step sanitizers build configure_and_build "$src/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQXL_SANITIZE=ON \
    -DQXL_FUZZ=ON -DQXL_BUILD_BENCH=OFF &&
    step sanitizers tests run_ctest "$src/build-sanitize"
}
release_part() {
  step release build configure_and_build "$src/build-release" -DCMAKE_BUILD_TYPE=Release
}
# The Windows programs cross-built with mingw and their tests under Wine,
# which compare them with the plain build's programs: the tests start once
# that build has ended.
windows_part() {
  step windows build env QXL_WINDOWS_TESTS=ON QXL_LINUX_BUILD="$src/build-test" \
    bash "$src/tools/build-windows.sh" "$src/build-windows" || return
  while [ ! -f "$logs/plain-build.result" ]; do sleep 1; done
  step windows tests run_ctest "$src/build-windows/qxledit"
}

echo "== building and testing side by side: web, plain, sanitizers, release, windows (logs in $logs) =="
part web web_part &
web_pid=$!
part sanitizers sanitizer_part &
sanitizer_pid=$!
part release release_part &
release_pid=$!
part windows windows_part &
windows_pid=$!
# The plain tests run the browser tests on the web build: they start once
# both builds have ended.  A failed build still runs them, so that its log
# shows every test it broke.
part plain-build plain_build &
plain_build_pid=$!
wait "$web_pid" "$plain_build_pid" || true
part plain-tests plain_tests
wait "$sanitizer_pid" "$release_pid" "$windows_pid" || true

# The plain part's two steps share one log and one result.
cat "$logs/plain-build.log" "$logs/plain-tests.log" >"$logs/plain.log"
rm -f "$logs/plain-build.log" "$logs/plain-tests.log"
plain_status=0
[ "$(cat "$logs/plain-build.result")" = 0 ] && [ "$(cat "$logs/plain-tests.result")" = 0 ] || plain_status=1
echo "$plain_status" >"$logs/plain.result"
rm -f "$logs/plain-build.result" "$logs/plain-tests.result"

declare -A titles=(
  [web]="web build (emscripten)"
  [plain]="plain build (g++), with the browser tests"
  [sanitizers]="AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
  [release]="Release build (g++)"
  [windows]="Windows build (mingw-w64), tested under Wine"
)
order=(web plain sanitizers release windows)
for name in "${order[@]}"; do
  echo
  echo "== ${titles[$name]} =="
  cat "$logs/$name.log"
done

echo
echo "== results =="
failed=0
for name in "${order[@]}"; do
  status="$(cat "$logs/$name.result" 2>/dev/null || echo missing)"
  times="$(paste -sd, "$logs/$name.times" 2>/dev/null | sed 's/,/, /g' || true)"
  if [ "$status" = 0 ]; then
    printf '%-12s passed   %s\n' "$name" "$times"
  else
    printf '%-12s FAILED   %s (log: %s)\n' "$name" "$times" "$logs/$name.log"
    failed=1
  fi
done
echo "whole run: $((SECONDS - run_start)) s"
exit "$failed"
