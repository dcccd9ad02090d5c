# Shared by the window tests (sourced, not run): a private Xvfb display, the
# program under test in a fresh directory, keys through xdotool, close
# requests as a window manager sends them, and window captures.
#
# After sourcing: call x11_start first.  Everything started here is ended by
# the EXIT trap, and the scratch directory is removed.

set -euo pipefail

# SDL unloads libX11, libdbus and their kin when it shuts down, and what they
# still held then shows up as leaks in unknown modules, which no suppression
# can name.  So programs with a window run without LeakSanitizer here (the
# headless tests check the editor's own memory); AddressSanitizer's other
# checks stay on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

E2E_TMP="$(mktemp -d)"
# Recovery files go here, never into the real home; kept between the runs of
# one script, as a user's would be.
export XDG_STATE_HOME="$E2E_TMP/state"
# The window's remembered place too (qxledit keeps it in XDG_CONFIG_HOME).
export XDG_CONFIG_HOME="$E2E_TMP/config"
APP_DIR="$E2E_TMP/work"  # the program's current directory, kept between runs
SCREEN_TEXT=""  # set by x11_start from the build directory

# The editor's screen positions at its 1024x768 raster (MaxY 766).
MENU_BAR_Y=388    # MaxY/2 + 5
MENU_ITEMS_Y=411  # MaxY/2 + 28
MENU3_ITEMS_X=342 # menu 3's items: left of its title (382), so that "Skicka till räknaren" fits the panel
TITLE_Y=413       # MaxY/2 + 30
PROMPT_Y=428      # MaxY/2 + 45
SECOND_Y=438      # MaxY/2 + 55: second prompt line, messages, questions
VALUE_Y=448       # MaxY/2 + 65: the value line of a step
HEADER_X=516      # MaxX/2 + 5: the element list's header, at MENU_BAR_Y
LIST_X=519        # MaxX/2 + 8: the element list's lines ...
LIST_Y=403        # MaxY/2 + 20: ... the first one here, 10 pixels apart
LIST_CELLS=62     # characters between LIST_X and the right frame line
# The texts the helpers below wait for, and the key that answers yes: the
# Swedish original's.  A test in another language sets them (and LANGUAGE)
# after sourcing this file.
TXT_ASK_SIZE="Ange banans storlek:"
TXT_MENU_BAR="Nytt element      Inställningar/Ändra      Spara/Ladda"
TXT_QUIT="Vill du avsluta? (J/N)"
TXT_QUIT_UNSAVED="Projektet är inte sparat. Vill du avsluta ändå? (J/N)"
TXT_SAVE_AS="Spara som:"
TXT_SAVED="Projektet sparat, tryck någon tangent..."
YES_KEY=j
# The program's language is the original whatever the caller's locale says:
# C.UTF-8 names no language, and unlike C it lets a test's LANGUAGE choose.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES LANG
XVFB_PID=""
X11_RESERVED=""  # the reservation of this session's display number
# Display numbers are taken from here up, far above the low numbers that
# servers picking their own (-displayfd, other programs' tests) try first;
# the window tests hand them out among themselves, one reservation each,
# so that no two of their servers ever try the same number.
X11_FIRST_DISPLAY=400
WM_PID=""
KEYS_SENT=0  # key presses sent by keys and type_text, for tests that count them
APP_PID=""
APP_WID=""

x11_cleanup() {
  {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID"; then kill -KILL "$APP_PID" && wait "$APP_PID"; fi
    if [ -n "$WM_PID" ] && kill -0 "$WM_PID"; then kill "$WM_PID" && wait "$WM_PID"; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID"; then kill "$XVFB_PID" && wait "$XVFB_PID"; fi
  } 2>/dev/null || true
  # Only once the server is gone may another session take its number.
  [ -z "$X11_RESERVED" ] || rmdir "$X11_RESERVED" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap x11_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${E2E_KEEP_SHOT:-}" ] && [ -f "$E2E_TMP/shot.ppm" ] && cp "$E2E_TMP/shot.ppm" "$E2E_KEEP_SHOT"
  # Whether the display itself went away, and what its server said.
  if [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "--- the Xvfb of display ${DISPLAY:-(none)} is no longer running" >&2
  fi
  for f in "$E2E_TMP"/app.out "$E2E_TMP"/app.err "$E2E_TMP"/xvfb.err; do
    [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
  done
  exit 1
}

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps.sh installs it)"
  done
}

# x11_start BUILD_DIR [WIDTHxHEIGHT]: a new Xvfb on a display number of its
# own (the first from X11_FIRST_DISPLAY that no other session has reserved
# and no other server holds), waited for until it accepts clients; exports
# DISPLAY.
x11_start() {
  SCREEN_TEXT="$1/tests/screen_text"
  [ -x "$SCREEN_TEXT" ] || fail "$SCREEN_TEXT is not built"
  local size="${2:-1280x1024}"
  need Xvfb xdotool import ps
  local n i
  for ((n = X11_FIRST_DISPLAY; n < X11_FIRST_DISPLAY + 200; n++)); do
    # mkdir either makes the reservation or fails: one session per number.
    mkdir "/tmp/.qxl-x11-display-$n" 2>/dev/null || continue
    X11_RESERVED="/tmp/.qxl-x11-display-$n"
    rm -f "$E2E_TMP/display"
    # -displayfd with a number: the server writes it there once it listens.
    # -noreset: by default the server resets when its last client leaves
    # and drops the clients that connected meanwhile, which here are the
    # program and xdotool, started the moment the readiness check's client
    # ends.
    Xvfb ":$n" -displayfd 9 -noreset -screen 0 "${size}x24" -nolisten tcp 9>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.err" &
    XVFB_PID=$!
    for i in $(seq 100); do
      [ -s "$E2E_TMP/display" ] && break
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    [ -s "$E2E_TMP/display" ] && break
    # A server of another kind holds the number (or this one failed):
    # give the number back and try the next.
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    rmdir "$X11_RESERVED"
    X11_RESERVED=""
  done
  [ -n "$XVFB_PID" ] || fail "no Xvfb started on a display from :$X11_FIRST_DISPLAY to :$((n - 1)): $(cat "$E2E_TMP/xvfb.err" 2>/dev/null)"
  export DISPLAY=":$n"
  unset WAYLAND_DISPLAY
  export SDL_VIDEODRIVER=x11
  for i in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "display $DISPLAY accepts no clients"
}

# wm_start: a window manager on the display (openbox), for what only a
# window manager does: full screen, the desktop's frame around a window.
# Waited for until it has taken the screen.
wm_start() {
  need openbox
  openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start: $(cat "$E2E_TMP/wm.log")"
    sleep 0.1
  done
  fail "openbox did not take the screen"
}

# app_start PROGRAM [ARG...]: runs PROGRAM with ARGs in $APP_DIR (created
# empty the first time) with its output in $E2E_TMP/app.out and app.err, and
# waits for its window (APP_WID).
app_start() {
  mkdir -p "$APP_DIR"
  # Started as from a terminal: a background job of a script may have
  # SIGINT ignored, which would hide what the program itself does with it.
  (cd "$APP_DIR" &&
    exec env --default-signal=INT,TERM,HUP "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" </dev/null) &
  APP_PID=$!
  find_app_window 20
  xdotool windowfocus --sync "$APP_WID"
}

# find_app_window SECONDS: APP_WID, the shown window of process APP_PID, or
# a failure after SECONDS.  The title is "qxledit" while the window opens,
# then the project's name and " – qxledit"; the process tells a second
# editor's window from the first one's.  A search walks every window of the
# display, and one that goes away during the walk ends it with an X error
# (SDL replaces a program's first, hidden window when its renderer needs
# OpenGL; Wine makes and destroys windows of its own), so it is made again.
find_app_window() {
  local deadline=$((SECONDS + $1))
  APP_WID=""
  while [ -z "$APP_WID" ] && [ "$SECONDS" -lt "$deadline" ]; do
    APP_WID="$(timeout $((deadline - SECONDS)) xdotool search --sync --onlyvisible --pid "$APP_PID" --name 'qxledit$' |
      head -n 1)" || true
    [ -n "$APP_WID" ] || sleep 0.2
  done
  [ -n "$APP_WID" ] || fail "no window with a title ending in qxledit appeared"
}

# keys KEYSYM...: key presses to the window, a little apart as a typist's.
keys() {
  KEYS_SENT=$((KEYS_SENT + $#))
  xdotool windowfocus --sync "$APP_WID"
  xdotool key --delay 60 "$@"
  sleep 0.3
}

# type_text TEXT: the characters of TEXT, as the keyboard layout makes them.
type_text() {
  KEYS_SENT=$((KEYS_SENT + ${#1}))
  xdotool windowfocus --sync "$APP_WID"
  xdotool type --delay 60 -- "$1"
  sleep 0.3
}

# request_close: what a window manager sends for the close button or its
# close shortcut (a WM_DELETE_WINDOW client message).
request_close() {
  /usr/bin/python3 - "$APP_WID" <<'EOF' || fail "could not send the close request"
import sys
from Xlib import X, display
from Xlib.protocol import event
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
delete = d.intern_atom('WM_DELETE_WINDOW')
if delete not in (w.get_wm_protocols() or []):
    sys.exit("the window does not take WM_DELETE_WINDOW")
w.send_event(event.ClientMessage(window=w, client_type=d.intern_atom('WM_PROTOCOLS'),
                                 data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.sync()
EOF
  sleep 0.3
}

# capture FILE: the window's content as an 8-bit PPM (or PNG by extension).
capture() {
  import -window "$APP_WID" -depth 8 "$1" || fail "could not capture the window"
}

# window_title: the title of the program's window.
window_title() {
  xdotool getwindowname "$APP_WID"
}

# wait_title TITLE [SECONDS]: waits until the window's title is TITLE.
wait_title() {
  local deadline=$((SECONDS + ${2:-10})) got=""
  while :; do
    got="$(window_title)"
    [ "$got" = "$1" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the window's title is \"$got\", not \"$1\""
    sleep 0.2
  done
}

# wait_match X Y CELLS REGEX [SECONDS]: captures the window until the CELLS
# cells at (X, Y) read as text matching the extended REGEX (whole line).
wait_match() {
  local deadline=$((SECONDS + ${5:-10})) got=""
  while :; do
    capture "$E2E_TMP/shot.ppm"
    got="$(capture_text "$E2E_TMP/shot.ppm" "$1" "$2" "$3")" && [[ "$got" =~ ^$4$ ]] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "at ($1, $2) the window shows \"$got\", which does not match $4"
    sleep 0.2
  done
}

# app_running: true while the program under test has not ended (a child
# that has ended but is not waited for yet counts as ended).
app_running() {
  local stat
  stat="$(ps -o stat= -p "$APP_PID" 2>/dev/null || true)"
  [ -n "$stat" ] && [ "${stat:0:1}" != Z ]
}

# app_wait_exit SECONDS: waits for the program to end and sets APP_STATUS to
# its exit status (128 + n for signal n); fails when it is still running.
app_wait_exit() {
  local deadline=$((SECONDS + $1))
  while app_running; do
    [ "$SECONDS" -lt "$deadline" ] || fail "still running after $1 s"
    sleep 0.1
  done
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
}

# app_cpu_ticks: user + system CPU time the program has used, in clock ticks.
app_cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$APP_PID/stat"
}

# screen_text_at [--color] CAPTURE X Y CELLS: the text drawn at raster (X, Y)
# in a 1x capture of the window, or its colour.
screen_text_at() {
  "$SCREEN_TEXT" "$@" || fail "capture is not the raster at 1x"
}

# capture_text CAPTURE X Y CELLS: as screen_text_at, for a wait that goes on
# capturing: a capture that is not yet the raster at 1x (a window just
# mapped, resized or back from full screen shows it only with the program's
# next frame) is no failure yet, only what the capture shows: prints the
# reason and returns 1.
capture_text() {
  "$SCREEN_TEXT" "$@" 2>"$E2E_TMP/screen_text.err" && return 0
  printf '(not the raster at 1x: %s)' "$(tr '\n' ' ' <"$E2E_TMP/screen_text.err")"
  return 1
}

# wait_text X Y TEXT [SECONDS]: captures the window until the raster shows
# exactly TEXT at (X, Y) (as many cells as TEXT has characters).  The last
# capture stays in $E2E_TMP/shot.ppm.
wait_text() {
  local cells deadline got=""
  cells="$(LC_ALL=C.UTF-8 bash -c 'printf %s "${#1}"' _ "$3")"
  deadline=$((SECONDS + ${4:-10}))
  while :; do
    capture "$E2E_TMP/shot.ppm"
    got="$(capture_text "$E2E_TMP/shot.ppm" "$1" "$2" "$cells")" && [ "$got" = "$3" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "at ($1, $2) the window shows \"$got\", not \"$3\""
    sleep 0.2
  done
}

# wait_same CAPTURE [SECONDS]: captures the window until it shows exactly
# what CAPTURE holds.
wait_same() {
  local deadline=$((SECONDS + ${2:-10}))
  while :; do
    capture "$E2E_TMP/now.ppm"
    cmp -s "$1" "$E2E_TMP/now.ppm" && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the window does not show $(basename "$1") again"
    sleep 0.2
  done
}

# app_wait_idle: waits until the program has used no CPU for half a second
# (it has taken in every key sent and shown what they made).
app_wait_idle() {
  local before after
  after="$(app_cpu_ticks)"
  while :; do
    before="$after"
    sleep 0.5
    after="$(app_cpu_ticks)"
    [ "$after" -ne "$before" ] || return 0
  done
}

# same_after_remap: true when the window, mapped anew (which makes the
# program show its raster afresh), shows what it showed before: the picture
# on the screen was not stale.
same_after_remap() {
  capture "$E2E_TMP/before_remap.ppm"
  xdotool windowunmap --sync "$APP_WID"
  xdotool windowmap --sync "$APP_WID"
  xdotool windowfocus --sync "$APP_WID"
  local deadline=$((SECONDS + 5))
  while :; do
    capture "$E2E_TMP/now.ppm"
    cmp -s "$E2E_TMP/before_remap.ppm" "$E2E_TMP/now.ppm" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# app_wakeups: how often the program's threads have been put to sleep and
# woken again (context switches of all its threads).
app_wakeups() {
  cat "/proc/$APP_PID"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# enter_size X Y: answers the size question of a new course with X and Y and
# waits for the menu bar.
enter_size() {
  wait_text 20 "$TITLE_Y" "$TXT_ASK_SIZE"
  type_text "$1"
  keys Return
  type_text "$2"
  keys Return
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
}

# choose MENU ITEM: from the menu bar, opens menu MENU (1 to 3) and chooses
# the ITEM-th item it shows.
choose() {
  local moves=() i
  for ((i = 1; i < $1; i++)); do moves+=(Right); done
  moves+=(Return)
  for ((i = 1; i < $2; i++)); do moves+=(Down); done
  keys "${moves[@]}" Return
}

# The large view's status line, on row LARGE_STATUS_Y: the zoom and the
# pointer's unit (or a step's value) from LARGE_STATUS_X, the selected
# element's line (or a step's title and instruction) from LARGE_DETAIL_X.
LARGE_STATUS_X=8
LARGE_DETAIL_X=320
LARGE_STATUS_Y=756

# point X Y: the pointer moved to window point (X, Y).
point() {
  xdotool mousemove --window "$APP_WID" --sync "$1" "$2"
  sleep 0.1
}

# The course "enter_size 100 70" makes, shown at 1x: zoom 4, unit (0, 0)
# with its top-left pixel at window point (311, 331).
# unit_xy X Y: the window point in the middle of course unit (X, Y).
unit_xy() {
  echo $((311 + 4 * $1 + 2)) $((331 - 4 * $2 + 2))
}

# point_at_unit X Y: the pointer moved onto course unit (X, Y).
point_at_unit() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$APP_WID" --sync $(unit_xy "$1" "$2")
  sleep 0.1
}

# click_unit X Y: a left click on course unit (X, Y).
click_unit() {
  point_at_unit "$1" "$2"
  xdotool click 1
  sleep 0.3
}

# drag_units X1 Y1 X2 Y2: the left button pressed on unit (X1, Y1), the
# pointer moved to (X2, Y2) in five steps, released there.  The units are
# unit_xy's, which a script of another zoom (the large view's) redefines.
drag_units() {
  local i
  point_at_unit "$1" "$2"
  xdotool mousedown 1
  for i in 1 2 3 4 5; do
    # shellcheck disable=SC2046
    xdotool mousemove --window "$APP_WID" --sync $(unit_xy $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5)))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

# expect_list LINE...: waits until the element list shows exactly these
# lines from the top, each with nothing after it, and nothing below them.
expect_list() {
  local n=0 line y got
  for line in "$@" ""; do
    y=$((LIST_Y + 10 * n))
    [ -n "$line" ] && wait_text "$LIST_X" "$y" "$line"
    got="$(screen_text_at "$E2E_TMP/shot.ppm" "$LIST_X" "$y" "$LIST_CELLS")"
    [ "$got" = "$line" ] || fail "list line $((n + 1)) reads \"$got\", want \"$line\""
    n=$((n + 1))
  done
}

# quit_editor [QUESTION]: "Avsluta" answered with yes; the program must end
# with status 0.  QUESTION is the one expected: $TXT_QUIT (the default) with
# everything saved, $TXT_QUIT_UNSAVED with unsaved changes.
quit_editor() {
  # "Avsluta" is the last item of the last menu, wherever that menu has the
  # link cable's items (the Windows build has none): Left from the first
  # title wraps to the last menu, Up from its first item to its last.
  keys Left Return Up Return
  wait_text 30 "$PROMPT_Y" "${1:-$TXT_QUIT}"
  type_text "$YES_KEY"
  app_wait_exit 10
  [ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after quitting with $YES_KEY, want 0"
}

# save_as NAME: answers the save dialog's name question with NAME and
# dismisses the message that the project was saved; fails when either does
# not show.
save_as() {
  wait_text 20 "$TITLE_Y" "$TXT_SAVE_AS"
  type_text "$1"
  keys Return
  wait_text 30 "$SECOND_Y" "$TXT_SAVED"
  keys Return
}

# write_hex FILE: writes to FILE the bytes spelled in hex on stdin (spaces
# and line breaks between them ignored).
write_hex() {
  /usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(sys.stdin.read()))' >"$1" ||
    fail "the hex for $(basename "$1") does not read as bytes"
}

# expect_file WANT FILE: fails unless FILE exists and holds exactly the bytes
# of WANT, naming what its directory or FILE holds instead.
expect_file() {
  [ -f "$2" ] || fail "no $(basename "$2") after saving: $(ls -A "$(dirname "$2")")"
  cmp "$1" "$2" || fail "$(basename "$2") is $(od -An -tx1 "$2" | tr -s ' \n' ' ')"
}
