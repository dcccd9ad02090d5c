# What a key costs the real window: the editor under a private Xvfb, the
# heavy course (1018 x 379, 250 walls, as bench/repaint_bench.cpp builds it)
# loaded through its menus, then a flood of arrow keys while a new wall's
# first end is placed.  Prints the time from start to window shown, CPU per
# key, peak memory (VmHWM) and the thread count, and checks that no key was
# lost (the saved wall end) and that no frame was left stale (the window
# after the flood equals the window after it is mapped anew).
#   tools/flood-measure.sh [BUILD_DIR] [KEYS] [DELAY_MS] [keys|drag|pan]
# BUILD_DIR (default build-rel, a Release build with the tests, for
# screen_text) must hold qxledit, tool/qxltool and tests/screen_text.  KEYS
# (default 2000) arrow keys are sent DELAY_MS (default 0: as fast as xdotool
# can) apart.  With "drag" last, KEYS pointer motions are sent instead while
# the left button drags what lies under the middle of the course at the menu
# bar (direct editing): each motion moves it one unit, and the CPU per
# motion is printed; the check is that the saved course differs from the
# loaded one only by that record moved two units right.  With "pan", the
# large view (F4) is zoomed to 4x with Ctrl+wheel and KEYS pointer motions
# are sent while the middle button pans it, 8 pixels left and right in
# turn, each one a redraw of the large view; the check is that the status
# line still shows the unit the pan started over.  The editor's
# environment passes through, so
#   QXL_RENDERER=opengl tools/flood-measure.sh
# measures another renderer.  Exits non-zero when a check fails.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$src/build-rel}" && pwd)"
nkeys="${2:-2000}"
delay="${3:-0}"
mode="${4:-keys}"
source "$src/tests/e2e/x11_session.bash"
need python3 xdotool
for f in qxledit tool/qxltool tests/screen_text; do
  [ -x "$build/$f" ] || fail "$build/$f is not built"
done

# The heavy course as JSON: the same records, in the same order, as the
# repaint benchmark's buildCourse for 1018 x 379 with 250 walls.
make_heavy_json() {
  python3 - <<'EOF'
import json, math
W, H, WALLS = 1018, 379, 250
recs = [{"id": 0, "coords": [W - 94, H - 62, 0, 0, 0, 0, 0]},
        {"id": 4, "coords": [W // 3, H // 4, W // 3, H // 2, H // 4, 0, 0]},
        {"id": 1, "coords": [1, W // 6, H // 2, 0, 0, 10, 10]},
        {"id": 2, "coords": [0, 0, 0, W // 2, H // 2, 0, 0]},
        {"id": 13, "coords": [0, 0, 970, 850, 45, 0, 0]}]
state = 12345
def nxt(bound):
    global state
    state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
    return (state >> 8) % bound
clamp = lambda v, lo, hi: lo if v < lo else hi if v > hi else v
longest = max(W, H) // 2
for _ in range(WALLS):
    x1, y1 = nxt(W + 1), nxt(H + 1)
    a = nxt(360) * 3.141592654 / 180
    n = 2 + nxt(longest)
    x2 = clamp(x1 + int(n * math.cos(a)), 0, W)
    y2 = clamp(y1 + int(n * math.sin(a)), 0, H)
    recs.append({"id": 3, "coords": [x1, y1, x2, y2, int(nxt(4) == 0), int(nxt(4) == 0), 0]})
print(json.dumps({"format": "qxledit project", "version": 0,
                  "courses": [{"number": 1, "records": recs}]}))
EOF
}

# The last record of course 1 of a project file, as "x1 y1".
last_wall_end1() {
  "$build/tool/qxltool" json "$1" |
    python3 -c 'import json,sys; r=json.load(sys.stdin)["courses"][0]["records"][-1]; print(r["x1"], r["y1"])'
}

now_ns() { date +%s%N; }

# The pan: F4 fits the heavy course at 1x; three Ctrl+wheel notches over the
# picture's middle zoom to 4x about it; then the middle button held while
# $nkeys motions go 8 pixels right of the press and back in turn ($delay ms
# apart), each a pan and a redraw; released over the press.
measure_pan() {
  local x=512 y=376 i args=() ticks0 ticks t0 sent_ms hz pause before after
  pause="$(awk -v d="$delay" 'BEGIN { print d / 1000 }')"
  keys F4
  xdotool mousemove --window "$APP_WID" --sync "$x" "$y"
  xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl
  wait_match 8 756 14 "Förstoring 4x"
  before="$(screen_text_at "$E2E_TMP/shot.ppm" 8 756 40)"
  app_wait_idle
  xdotool mousedown 2
  sleep 0.3
  for ((i = 1; i <= nkeys; i++)); do
    args+=(mousemove --window "$APP_WID" $((x + 8 * (i % 2))) "$y")
    [ "$delay" = 0 ] || args+=(sleep "$pause")
  done
  ticks0="$(app_cpu_ticks)"
  t0="$(now_ns)"
  xdotool "${args[@]}"
  sent_ms=$((($(now_ns) - t0) / 1000000))
  app_wait_idle
  ticks=$(($(app_cpu_ticks) - ticks0))
  xdotool mouseup 2
  hz="$(getconf CLK_TCK)"
  app_wait_idle
  capture "$E2E_TMP/shot.ppm"
  after="$(screen_text_at "$E2E_TMP/shot.ppm" 8 756 40)"
  awk -v ticks="$ticks" -v hz="$hz" -v n="$nkeys" -v sent="$sent_ms" -v delay="$delay" 'BEGIN {
    printf "pan at 4x: %d pointer motions, %d ms apart, sent in %d ms\n", n, delay, sent
    printf "CPU per motion: %.3f ms (%d ticks of %d Hz)\n", ticks * 1000 / hz / n, ticks, hz
  }'
  echo "status before: $before"
  echo "status after:  $after"
  [ "$before" = "$after" ] || fail "the pan did not end over the unit it started over"
  keys F4
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
}

# start_timed: app_start, and the time from launch to the window being
# viewable, polled as often as xdotool can look (a few ms a try).
start_timed() {
  mkdir -p "$APP_DIR"
  local t0 wid=""
  t0="$(now_ns)"
  (cd "$APP_DIR" &&
    exec env --default-signal=INT,TERM "$build/qxledit" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" </dev/null) &
  APP_PID=$!
  # SDL's OpenGL renderer replaces the window it was given by a new one, so
  # a window that is gone when focused does not count: the one after it does.
  while :; do
    wid="$(xdotool search --onlyvisible --pid "$APP_PID" --name 'qxledit$' 2>/dev/null | head -n 1)" || true
    [ $(($(now_ns) - t0)) -lt 20000000000 ] || fail "no window named qxledit appeared"
    [ -n "$wid" ] || continue
    START_MS=$((($(now_ns) - t0) / 1000000))
    xdotool windowfocus --sync "$wid" 2>/dev/null && break
  done
  APP_WID="$wid"
}

status_field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$APP_PID/status"; }

# The window point of course unit (x, y) of the heavy course at zoom 1: the
# course is centred, unit (0, 0) at raster (2, 381); the window shows the
# raster at 1x.
unit_point() { echo $((2 + $1)) $((381 - $2)); }

# The drag: pressed on the course's middle, then $nkeys motions to one and
# to two units right of it in turn (ending two units right), $delay ms
# apart, then released; saved, and the file compared with the loaded course.
measure_drag() {
  local x=$((1018 / 2)) y=$((379 / 2)) i args=() ticks0 ticks t0 sent_ms hz pause
  pause="$(awk -v d="$delay" 'BEGIN { print d / 1000 }')"
  # shellcheck disable=SC2046
  xdotool mousemove --window "$APP_WID" --sync $(unit_point "$x" "$y")
  app_wait_idle
  xdotool mousedown 1
  sleep 0.3
  for ((i = 1; i <= nkeys; i++)); do
    # shellcheck disable=SC2046
    args+=(mousemove --window "$APP_WID" $(unit_point $((x + 2 - i % 2)) "$y"))
    [ "$delay" = 0 ] || args+=(sleep "$pause")
  done
  ticks0="$(app_cpu_ticks)"
  t0="$(now_ns)"
  xdotool "${args[@]}"
  sent_ms=$((($(now_ns) - t0) / 1000000))
  app_wait_idle
  ticks=$(($(app_cpu_ticks) - ticks0))
  xdotool mouseup 1
  hz="$(getconf CLK_TCK)"
  app_wait_idle
  keys Escape  # nothing selected: the arrows choose menus again
  choose 3 2
  wait_text 20 "$TITLE_Y" "Spara som:"
  type_text out
  keys Return
  wait_text 30 "$SECOND_Y" "Projektet sparat, tryck någon tangent..."
  awk -v ticks="$ticks" -v hz="$hz" -v n="$nkeys" -v sent="$sent_ms" -v delay="$delay" 'BEGIN {
    printf "drag: %d pointer motions, %d ms apart, sent in %d ms\n", n, delay, sent
    printf "CPU per motion: %.3f ms (%d ticks of %d Hz)\n", ticks * 1000 / hz / n, ticks, hz
  }'
  # Both projects in qxltool's named form, record by record.
  "$build/tool/qxltool" json "$APP_DIR/HEAVY.QXL" >"$E2E_TMP/before.json"
  "$build/tool/qxltool" json "$APP_DIR/OUT.QXL" >"$E2E_TMP/out.json"
  python3 - "$E2E_TMP/before.json" "$E2E_TMP/out.json" <<'EOF' || fail "the drag did not move one record by two units"
import json, sys
a, b = (json.load(open(f))["courses"][0]["records"] for f in sys.argv[1:3])
changed = [(r, s) for r, s in zip(a, b) if r != s]
assert len(a) == len(b) and len(changed) == 1, f"{len(changed)} records changed"
r, s = changed[0]
moved = {k: s[k] - r[k] for k in r if s.get(k) != r[k]}
assert set(moved.values()) == {2}, f"record {r} became {s}"
print(f"moved: {r} -> {s}")
EOF
}

x11_start "$build"
mkdir -p "$APP_DIR"
make_heavy_json >"$E2E_TMP/heavy.json"
"$build/tool/qxltool" from-json "$E2E_TMP/heavy.json" "$APP_DIR/HEAVY.QXL" >/dev/null

# Three starts: the time to the window varies with what the machine does.
starts=()
for _ in 1 2 3; do
  start_timed
  starts+=("$START_MS")
  wait_text 20 "$TITLE_Y" "Ange banans storlek:"
  kill -KILL "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
done
start_timed
enter_size 100 70
choose 3 1
wait_text 20 "$TITLE_Y" "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)"
type_text j
wait_text 20 "$TITLE_Y" "Öppna:"
type_text heavy
keys Return
wait_text "$HEADER_X" "$MENU_BAR_Y" "Banelement bana 1  (Förstoring: 1x)"
if [ "$mode" = drag ]; then
  measure_drag
  exit 0
fi
if [ "$mode" = pan ]; then
  measure_pan
  exit 0
fi
choose 1 1
wait_text 20 "$TITLE_Y" "Vägg"
app_wait_idle

# Right and Left in turn, but every 20th key Right again: the end moves 2
# units to the right per 20 keys and never reaches the course border, so a
# lost key shows in where it ends.
flood=()
for ((i = 1; i <= nkeys; i++)); do
  if ((i % 20 == 0 || i % 2 == 1)); then flood+=(Right); else flood+=(Left); fi
done
net=0
for k in "${flood[@]}"; do [ "$k" = Right ] && net=$((net + 1)) || net=$((net - 1)); done

ticks0="$(app_cpu_ticks)"
t0="$(now_ns)"
xdotool key --delay "$delay" "${flood[@]}"
sent_ms=$((($(now_ns) - t0) / 1000000))
app_wait_idle
ticks=$(($(app_cpu_ticks) - ticks0))
hz="$(getconf CLK_TCK)"
peak_kb="$(status_field VmHWM)"
threads="$(status_field Threads)"

stale=no
same_after_remap || stale=yes

keys Return Return
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
choose 3 2
wait_text 20 "$TITLE_Y" "Spara som:"
type_text out
keys Return
wait_text 30 "$SECOND_Y" "Projektet sparat, tryck någon tangent..."
got="$(last_wall_end1 "$APP_DIR/OUT.QXL")"
want="$((1018 / 2 + net)) $((379 / 2))"

awk -v ticks="$ticks" -v hz="$hz" -v n="$nkeys" -v kb="$peak_kb" -v th="$threads" \
  -v sent="$sent_ms" -v starts="${starts[*]}" -v delay="$delay" 'BEGIN {
  printf "start to window shown: %s ms (three starts)\n", starts
  printf "flood: %d arrow keys, %d ms apart, sent in %d ms\n", n, delay, sent
  printf "CPU per key: %.3f ms (%d ticks of %d Hz)\n", ticks * 1000 / hz / n, ticks, hz
  printf "peak memory (VmHWM): %.1f MB\n", kb / 1024
  printf "threads: %d\n", th
}'
echo "wall end 1 after the flood: $got (want $want)"
echo "stale frame after the flood: $stale"
[ "$got" = "$want" ] || fail "a key was lost: end 1 is at $got, want $want"
[ "$stale" = no ] || fail "the window showed a stale frame after the flood"
