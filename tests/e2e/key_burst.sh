#!/usr/bin/env bash
# A burst of arrow keys faster than frames are shown: every key counts, and
# when the burst is over the window shows the last key's picture, not an
# older frame.
#   key_burst.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 200 100  # a new wall starts at the middle, (100, 50)
choose 1 3
wait_text 20 "$TITLE_Y" "Vägg"

# Right and Left in turn, but every 20th key Right again: 400 keys move
# end 1 by 40 units, so a lost key shows in where it ends.
burst=()
for ((i = 1; i <= 400; i++)); do
  if ((i % 20 == 0 || i % 2 == 1)); then burst+=(Right); else burst+=(Left); fi
done
xdotool windowfocus --sync "$APP_WID"
xdotool key --delay 0 "${burst[@]}"
app_wait_idle
same_after_remap || fail "after the burst the window showed an older frame than its raster"

keys Return Return
expect_list "Banstorlek (x: 200, y: 100)" "Vägg (x1: 140, y1: 50; x2: 140, y2 50)"
echo "PASS"
