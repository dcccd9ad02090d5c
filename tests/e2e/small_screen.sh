#!/usr/bin/env bash
# A 1366 x 768 laptop screen under a window manager with a title bar: the
# first window, frame included, lies wholly on the screen (1x would push the
# picture's foot, the hint line, below it), at the largest 4:3 picture that
# fits, and that picture is the raster scaled smoothly: a white text pixel
# becomes grey, never dropped.  The editor works as ever in it.
#   small_screen.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
need convert xwininfo xprop

x11_start "$2" 1366x768
wm_start
app_start "$1"

# frame_box: the window with the window manager's frame around it, as
# "LEFT TOP RIGHT BOTTOM" on the root window, and the picture's size.
frame_box() {
  local extents
  extents="$(xprop -id "$APP_WID" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')"
  [ -n "$extents" ] || return 1
  xwininfo -id "$APP_WID" | awk -v e="$extents" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { split(e, f, ","); print (x - f[1]), (y - f[3]), (x + w + f[2]), (y + h + f[4]), w, h, f[3] }'
}

deadline=$((SECONDS + 10))
while :; do
  read -r left top right bottom w h title <<<"$(frame_box || echo "")"
  if [ -n "${left:-}" ] && [ "$title" -gt 0 ] && [ "$left" -ge 0 ] && [ "$top" -ge 0 ] &&
    [ "$right" -le 1366 ] && [ "$bottom" -le 768 ]; then
    break
  fi
  [ "$SECONDS" -lt "$deadline" ] || fail "the window and its frame ($left,$top to $right,$bottom) do not lie on the 1366 x 768 screen"
  sleep 0.2
done
[ "$w" -lt 1024 ] || fail "the picture is ${w}x$h, which with a title bar of $title cannot fit"
# 4:3, to the point.
[ $((w * 3 - h * 4)) -ge -4 ] && [ $((w * 3 - h * 4)) -le 4 ] || fail "the picture ${w}x$h is not 4:3"

# The editor answers in it: the size question, then the menu bar's title.
type_text "100"
keys Return
type_text "70"
keys Return
wait_title "namnlös – qxledit"
# Smoothly scaled: the green frame line of the raster is still there in
# every row of the picture's left edge region, mixed, not dropped.
capture "$E2E_TMP/small.png"
colours="$(convert "$E2E_TMP/small.png" -crop "3x$((h - 4))+0+2" +repage -format '%k' info:)"
[ "$colours" -gt 1 ] || fail "the picture's left edge shows $colours colour: no smooth scaling"

# The prompts cannot be read off a scaled picture: Ctrl+Q and J end it, and
# it ends as asked.
keys ctrl+q
type_text "$YES_KEY"
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after Ctrl+Q and $YES_KEY, want 0"
echo "PASS"
