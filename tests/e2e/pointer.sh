#!/usr/bin/env bash
# What the real window makes of the pointer (key_echo prints each event):
# moves, left/right/middle presses and releases (with Space or Shift held)
# and wheel steps at raster positions, mapped through the picture's
# placement at 1x, at 2x and with black bars around it (where a position on
# a bar lies outside the raster), and a Resize with the new drawable size.
#   pointer.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 2200x1700
app_start "$2/tests/key_echo"
out="$E2E_TMP/app.out"
for _ in $(seq 50); do
  grep -q '^ready$' "$out" && break
  sleep 0.1
done
grep -q '^ready$' "$out" || fail "key_echo did not start"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
# It opens at 2x on this screen; the 1x steps come first.
xdotool windowsize --sync "$APP_WID" 1024 768 || xdotool windowsize "$APP_WID" 1024 768

# wait_line WANT: waits until key_echo has printed the line WANT.
wait_line() {
  local i
  for i in $(seq 50); do
    grep -qxF -- "$1" "$out" && return 0
    sleep 0.1
  done
  fail "no line \"$1\" from key_echo"
}

# expect_pointer WANT X Y XDOTOOL_ACTION...: moves to window point (X, Y),
# runs the action, presses a z as a marker, and wants exactly WANT
# (space-separated lines, moves left out) before the marker's 122.
expect_pointer() {
  local want="$1" x="$2" y="$3" got="" i seen
  shift 3
  seen=$(wc -l <"$out")
  xdotool mousemove --window "$APP_WID" --sync "$x" "$y"
  xdotool "$@"
  xdotool windowfocus --sync "$APP_WID"
  xdotool key z
  for i in $(seq 50); do
    got="$(tail -n +$((seen + 1)) "$out" | grep -v '^move ' | tr '\n' ' ')" || true
    case " $got" in *" 122 ") break ;; esac
    sleep 0.1
  done
  [ "$got" = "$want 122 " ] || fail "$* at $x,$y: got \"$got\", want \"$want 122\""
}

# 1x: window points are raster pixels.
wait_line "resize 1024 768"
expect_pointer "press left 100 50 release left 100 50" 100 50 click 1
wait_line "move 100 50"
expect_pointer "press right 1023 767 release right 1023 767" 1023 767 click 3
expect_pointer "press middle 0 0 release middle 0 0" 0 0 click 2
# Space held: the space bar types its character, and the press and release
# say it is held; once it is up, they no longer do.
expect_pointer "32 press left 100 50 +space release left 100 50 +space" 100 50 keydown space click 1 keyup space
expect_pointer "press left 100 50 release left 100 50" 100 50 click 1
expect_pointer "press left 100 50 +shift release left 100 50 +shift" 100 50 keydown shift click 1 keyup shift
expect_pointer "wheel 1 300 200" 300 200 click 4
expect_pointer "wheel -1 300 200" 300 200 click 5

# 2x: every raster pixel is a 2x2 block.
xdotool windowsize --sync "$APP_WID" 2048 1536 || xdotool windowsize "$APP_WID" 2048 1536
wait_line "resize 2048 1536"
expect_pointer "press left 100 50 release left 100 50" 201 101 click 1
expect_pointer "press left 1023 767 release left 1023 767" 2047 1535 click 1

# 1x in a 1500x1000 window: the picture starts at 238, 116; left of it is bar.
xdotool windowsize --sync "$APP_WID" 1500 1000 || xdotool windowsize "$APP_WID" 1500 1000
wait_line "resize 1500 1000"
expect_pointer "press left 10 20 release left 10 20" 248 136 click 1
expect_pointer "press left -233 -111 release left -233 -111" 5 5 click 1
echo "PASS"
