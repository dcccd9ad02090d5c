#!/usr/bin/env bash
# What the real window makes of keys, as the prompts read them (key_echo
# prints each event): Enter, Esc, Backspace and the arrows from the keys,
# every character from the text the layout produces (US and Swedish), no
# character twice, nothing for keys without an ASCII character, Tab, F1 and
# the other keys without a character as keys the prompts pass over, Shift and
# Ctrl with the key, Ctrl+letter as its letter and never as text, native key
# repeat, and the close request.
#   keys.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
need setxkbmap

x11_start "$2"
app_start "$2/tests/key_echo"
out="$E2E_TMP/app.out"
for _ in $(seq 50); do
  grep -q '^ready$' "$out" && break
  sleep 0.1
done
grep -q '^ready$' "$out" || fail "key_echo did not start"
seen=1  # lines of $out already checked

# expect_keys WANT XDOTOOL_ARGS...: runs xdotool with the window focused, then
# a "z" as a marker, and wants exactly WANT (space-separated key_echo lines)
# before the marker's 122.  Pointer lines are left out: the pointer resting
# over the window may report itself when the window gets it.
expect_keys() {
  local want="$1" got="" i
  shift
  xdotool windowfocus --sync "$APP_WID"
  xdotool "$@"
  xdotool key z
  for i in $(seq 50); do
    got="$(tail -n +$((seen + 1)) "$out" | grep -Ev '^(move|press|release|wheel) ' | tr '\n' ' ')" || true
    case " $got" in *" 122 ") break ;; esac
    sleep 0.1
  done
  seen=$(wc -l <"$out")
  [ "$got" = "${want:+$want }122 " ] || fail "xdotool $*: got \"$got\", want \"${want:+$want }122\""
}

setxkbmap us
expect_keys "13 13 27 8" key --delay 60 Return KP_Enter Escape BackSpace
expect_keys "0 72 0 80 0 75 0 77" key --delay 60 Up Down Left Right
expect_keys "32" key space
expect_keys "97 65 55 46" key --delay 60 a shift+a 7 period
expect_keys "43 45 43 45" key --delay 60 shift+equal minus KP_Add KP_Subtract
expect_keys "41" key shift+0
expect_keys "" key aring
# Page Up and Page Down are the length steps' fast step: keystrokes, as the
# arrows are.
expect_keys "key:9:0 key:0:59 key:0:83 key:0:71 key:0:79 0 73 0 81 key:0:134" \
  key --delay 60 Tab F1 Delete Home End Prior Next F12
expect_keys "0 72 +shift 13 +ctrl 8 +shift+ctrl key:9:0+shift" key --delay 60 shift+Up ctrl+Return ctrl+shift+BackSpace shift+Tab
expect_keys "key:122:0+ctrl key:122:0+shift+ctrl key:115:0+ctrl" key --delay 60 ctrl+z ctrl+shift+z ctrl+s
# Ctrl leaves a digit's text alone, so the digit is still typed, as it was.
expect_keys "key:49:0+ctrl 49" key ctrl+1
expect_keys "72 120 43 45 32 57" type --delay 60 "Hx+- 9"

# A Swedish keyboard has + on a key of its own and = on Shift+0.
setxkbmap se
expect_keys "43 45 61" key --delay 60 plus minus shift+0
expect_keys "" key --delay 60 aring odiaeresis Adiaeresis
expect_keys "43 45 74 110" type --delay 60 "+-Jn"

# Holding a key repeats it (Xvfb repeats after about 0.6 s).
for held in "Up|0 72" "KP_Add|43"; do
  sym="${held%%|*}"
  one="${held#*|}"
  xdotool windowfocus --sync "$APP_WID"
  xdotool keydown "$sym"
  sleep 1.5
  xdotool keyup "$sym"
  xdotool key z
  sleep 0.5
  got="$(tail -n +$((seen + 1)) "$out" | tr '\n' ' ')"
  seen=$(wc -l <"$out")
  rest="$got"
  n=0
  while [ "${rest#"$one "}" != "$rest" ]; do
    rest="${rest#"$one "}"
    n=$((n + 1))
  done
  [ "$rest" = "122 " ] && [ "$n" -ge 3 ] || fail "holding $sym: got \"$got\", want \"$one\" 3 times or more"
done

request_close
for _ in $(seq 30); do
  [ "$(tail -n 1 "$out")" = close ] && break
  sleep 0.1
done
[ "$(tail -n +$((seen + 1)) "$out" | tr '\n' ' ')" = "close " ] || fail "close request: got \"$(tail -n +$((seen + 1)) "$out")\""
echo "PASS"
