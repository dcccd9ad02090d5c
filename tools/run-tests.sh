#!/usr/bin/env bash
# Installs what is missing, then builds and tests everything, all with
# warnings as errors, in parts that run side by side:
#   web        the editor for the web browser (emscripten);
#   plain      g++, with the browser tests of the web build;
#   sanitizers clang under AddressSanitizer and UndefinedBehaviorSanitizer,
#              with the fuzz target;
#   release    a g++ Release build, which only has to build;
#   windows    qxledit.exe and qxltool.exe (tools/build-windows.sh) and
#              their tests under Wine.
# Each part writes its whole output to its own log (build-logs/PART.log).
# On the terminal: a line as each part starts and as it ends (its time, its
# result and its number of tests), and every 10 s one line with how far
# each running part is (its build's percentage, its tests done of all).
# At the end come each part's closing lines of ctest, one line per part
# with its result, and last, after a failure, the tests that failed and the
# log that holds them.  Fails when any part fails.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"  # JOBS=N limits the parallel builds of each part
# Most time of the window and browser tests is spent waiting for a window or
# a page, so each part runs twice as many tests as compile jobs at a time.
test_jobs=$((2 * jobs))
logs="$src/build-logs"
run_start=$(date +%s)

bash "$src/tools/install-deps.sh"
source "$src/tools/web-build.bash"
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs"/*.result "$logs"/*.times "$logs"/*.started "$logs"/*.waiting "$logs"/*.ended

# The parts, in the order they are reported: add_part NAME TITLE, with a
# function NAME_part that builds and tests it (its output goes to its log).
parts=()
declare -A titles=()
add_part() { parts+=("$1"); titles[$1]="$2"; }
add_part web "web build (emscripten)"
add_part plain "plain build (g++), with the browser tests"
add_part sanitizers "AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
add_part release "Release build (g++)"
add_part windows "Windows build (mingw-w64), tested under Wine"

# step PART WHAT COMMAND...: runs COMMAND and adds "WHAT SECONDS s" to the
# part's times, then leaves PART.WHAT.ended; returns COMMAND's status.
step() {
  local part="$1" what="$2" start status=0
  start=$(date +%s)
  shift 2
  "$@" || status=$?
  echo "$what $(($(date +%s) - start)) s" >>"$logs/$part.times"
  touch "$logs/$part.$what.ended"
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

# wait_for_part PART OTHER [STEP]: PART waits until part OTHER has ended, or
# only its step STEP, whatever the result (PART.waiting says so meanwhile).
wait_for_part() {
  echo "$2${3:+ $3}" >"$logs/$1.waiting"
  until [ -f "$logs/$2.result" ] || { [ -n "${3:-}" ] && [ -f "$logs/$2.$3.ended" ]; }; do sleep 1; done
  rm -f "$logs/$1.waiting"
}

web_part() {
  step web build build_web "$src" "$src/build-web"
}
# The browser tests run on the web build: they start once it has ended.  A
# failed build still runs them, so that the log shows every test it broke.
plain_part() {
  local status=0
  step plain build configure_and_build "$src/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQXL_WEB_BUILD="$src/build-web" || status=$?
  wait_for_part plain web
  step plain tests run_ctest "$src/build-test" || status=$?
  return "$status"
}
sanitizers_part() {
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
  wait_for_part windows plain build
  step windows tests run_ctest "$src/build-windows/qxledit"
}

# run_part NAME: runs NAME_part with its output in NAME's log; NAME.started
# says when it began, NAME.result holds its status once it has ended.
run_part() {
  local name="$1" status=0
  date +%s >"$logs/$name.started"
  "${name}_part" >"$logs/$name.log" 2>&1 </dev/null || status=$?
  echo "$status" >"$logs/$name.result"
}

# tests_total LOG / tests_done LOG: ctest's count of all tests and of those
# ended so far, from its "N/M Test" lines ("" before the first one).
ctest_lines() { grep -aE '^ *[0-9]+/[0-9]+ Test +#' "$1" 2>/dev/null || true; }
tests_done() { ctest_lines "$1" | wc -l; }
tests_total() { ctest_lines "$1" | tail -n1 | sed -E 's|^ *[0-9]+/([0-9]+) .*|\1|'; }
# The closing count, "N% tests passed, F tests failed out of T".
ctest_summary() { grep -aE '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" 2>/dev/null | tail -n1 || true; }

# progress NAME: how far a running part is: its tests done of all, or its
# build's last percentage.
progress() {
  local log="$logs/$1.log" total
  total="$(tests_total "$log")"
  if [ -f "$logs/$1.waiting" ]; then
    echo "$1 waiting for $(cat "$logs/$1.waiting")"
  elif [ -n "$total" ]; then
    echo "$1 tests $(tests_done "$log")/$total"
  else
    local percent
    percent="$(grep -aoE '^\[ *[0-9]+%\]' "$log" 2>/dev/null | tail -n1 | tr -d '[ ]' || true)"
    echo "$1 building${percent:+ $percent}"
  fi
}

# ended_line NAME: the part's end: result, time, its steps' times and tests.
ended_line() {
  local name="$1" status elapsed times summary count=""
  status="$(cat "$logs/$name.result")"
  elapsed=$(($(date +%s) - $(cat "$logs/$name.started")))
  times="$(paste -sd, "$logs/$name.times" 2>/dev/null | sed 's/,/, /g' || true)"
  summary="$(ctest_summary "$logs/$name.log")"
  [ -z "$summary" ] || count=", $(sed -E 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\2 tests, \1 failed/' <<<"$summary")"
  printf '%s %-10s %-6s after %d s (%s)%s\n' "--" "$name" "$([ "$status" = 0 ] && echo passed || echo FAILED)" \
    "$elapsed" "${times:-no step ended}" "$count"
}

echo "== building and testing side by side: ${parts[*]} (logs in $logs) =="
pids=()
for name in "${parts[@]}"; do
  run_part "$name" &
  pids+=($!)
done

# Reports starts and ends as they happen, and how far the running parts are
# every 10 s, until every part has ended.
declare -A reported_start=() reported_end=()
last_progress=$(date +%s)
while :; do
  running=()
  for name in "${parts[@]}"; do
    if [ -z "${reported_start[$name]:-}" ] && [ -f "$logs/$name.started" ]; then
      reported_start[$name]=1
      printf -- '-- %-10s started at %d s: %s\n' "$name" $(($(date +%s) - run_start)) "${titles[$name]}"
    fi
    if [ -f "$logs/$name.result" ]; then
      if [ -z "${reported_end[$name]:-}" ]; then
        reported_end[$name]=1
        ended_line "$name"
      fi
    else
      running+=("$name")
    fi
  done
  [ ${#running[@]} -gt 0 ] || break
  now=$(date +%s)
  if [ $((now - last_progress)) -ge 10 ]; then
    last_progress=$now
    line=""
    for name in "${running[@]}"; do line+="${line:+; }$(progress "$name")"; done
    printf '   [%d s] %s\n' $((now - run_start)) "$line"
  fi
  sleep 1
done
wait "${pids[@]}" || true

# ctest's own closing lines of each part that ran tests, as ctest printed
# them: from its count to the end of its output.
for name in "${parts[@]}"; do
  log="$logs/$name.log"
  [ -n "$(ctest_summary "$log")" ] || continue
  echo
  echo "== ${titles[$name]}: the closing lines of its tests ($log) =="
  start_line="$(grep -anE '^[0-9]+% tests passed, ' "$log" | tail -n1 | cut -d: -f1)"
  tail -n +"$start_line" "$log"
done

echo
echo "== results =="
failed=()
for name in "${parts[@]}"; do
  status="$(cat "$logs/$name.result" 2>/dev/null || echo missing)"
  times="$(paste -sd, "$logs/$name.times" 2>/dev/null | sed 's/,/, /g' || true)"
  if [ "$status" = 0 ]; then
    printf '%-12s passed   %s\n' "$name" "$times"
  else
    printf '%-12s FAILED   %s (log: %s)\n' "$name" "$times" "$logs/$name.log"
    failed+=("$name")
  fi
done
echo "whole run: $(($(date +%s) - run_start)) s"
[ ${#failed[@]} -gt 0 ] || exit 0

# Last, what failed and where to read about it: the failed tests by name,
# or, for a part that failed before its tests, its first errors.
echo
echo "== what failed =="
for name in "${failed[@]}"; do
  log="$logs/$name.log"
  failed_tests="$(sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" |
    grep -aE '^[[:space:]]+[0-9]+ - ' || true)"
  if [ -n "$failed_tests" ]; then
    echo "$name: these tests failed (their output is in $log):"
    printf '%s\n' "$failed_tests"
  else
    echo "$name: failed before or outside its tests (log: $log); its first errors:"
    errors="$(grep -aE 'error|Error|FAILED|failed' "$log" | head -n 10 || true)"
    printf '%s\n' "${errors:-$(tail -n 10 "$log")}"
  fi
done
exit 1
