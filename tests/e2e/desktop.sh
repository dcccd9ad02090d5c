#!/usr/bin/env bash
# A new user's first contact on a 2560 x 1600 screen: the window opens at
# 2048 x 1536 (the largest whole enlargement that fits), F11 makes it full
# screen with the picture at 2x centred and back, and the next start finds
# the window where the last one left it, full screen included.  Then the
# file shortcuts: Ctrl+O from the first size question, Ctrl+Shift+S and
# Ctrl+S, and the recent projects offered to an editor started elsewhere.
#   desktop.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
need convert xwininfo xprop

x11_start "$2" 2560x1600
wm_start

# geometry: the size of what the window shows and the place of the window
# manager's frame around it, as WIDTHxHEIGHT+X+Y.
geometry() {
  local extents
  extents="$(xprop -id "$APP_WID" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')"
  xwininfo -id "$APP_WID" | awk -v e="${extents:-0,0,0,0}" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { split(e, f, ","); print w "x" h "+" (x - f[1]) "+" (y - f[3]) }'
}

# wait_geometry WANT: waits until the window's geometry is WANT.
wait_geometry() {
  local deadline=$((SECONDS + 10)) got=""
  while :; do
    got="$(geometry)"
    [ "$got" = "$1" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the window is $got, not $1"
    sleep 0.2
  done
}

# wait_text_2x X Y TEXT: as wait_text, on a window showing the raster at 2x
# at (LEFT, TOP) of the capture (PIC_LEFT, PIC_TOP).
wait_text_2x() {
  local deadline=$((SECONDS + 10)) got="" cells
  cells="$(LC_ALL=C.UTF-8 bash -c 'printf %s "${#1}"' _ "$3")"
  while :; do
    capture "$E2E_TMP/big.png"
    convert "$E2E_TMP/big.png" -crop "2048x1536+$PIC_LEFT+$PIC_TOP" +repage -sample 50% -depth 8 "$E2E_TMP/shot.ppm"
    got="$(capture_text "$E2E_TMP/shot.ppm" "$1" "$2" "$cells")" && [ "$got" = "$3" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "at ($1, $2) the 2x picture shows \"$got\", not \"$3\""
    sleep 0.2
  done
}

# bars_black CAPTURE W H: the parts of a W x H capture around the 2048 x 1536
# picture at (PIC_LEFT, PIC_TOP) are black.
bars_black() {
  local right=$(($2 - PIC_LEFT - 2048)) bottom=$(($3 - PIC_TOP - 1536)) bar
  for bar in "${PIC_LEFT}x$3+0+0" "${right}x$3+$((PIC_LEFT + 2048))+0" "$2x$PIC_TOP+0+0" "$2x$bottom+0+$((PIC_TOP + 1536))"; do
    case "$bar" in 0x* | *x0+*) continue ;; esac
    [ "$(convert "$1" -crop "$bar" -format '%[fx:maxima]' info:)" = 0 ] || fail "the bar $bar is not black"
  done
}

app_start "$1"
wait_geometry 2048x1536+256+32
PIC_LEFT=0 PIC_TOP=0
wait_text_2x 20 "$TITLE_Y" "Ange banans storlek:"
cp "$E2E_TMP/big.png" "$E2E_TMP/window-2x.png"

keys F11
wait_geometry 2560x1600+0+0
PIC_LEFT=256 PIC_TOP=32
wait_text_2x 20 "$TITLE_Y" "Ange banans storlek:"
bars_black "$E2E_TMP/big.png" 2560 1600
cp "$E2E_TMP/big.png" "$E2E_TMP/full-screen.png"
# The key went no further: the size question still waits for its digits.
type_text 7
wait_text_2x 30 "$PROMPT_Y" "X: 7_     (94..1018)"

keys F11
wait_geometry 2048x1536+256+32

# A smaller window somewhere else is where the next start opens.
xdotool windowsize --sync "$APP_WID" 1024 768 || xdotool windowsize "$APP_WID" 1024 768
xdotool windowmove --sync "$APP_WID" 100 200 || xdotool windowmove "$APP_WID" 100 200
wait_geometry 1024x768+100+200
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10
grep -qx "100 200 1024 768 0" "$XDG_CONFIG_HOME/qxledit/window" ||
  fail "the window file holds $(cat "$XDG_CONFIG_HOME/qxledit/window")"

app_start "$1"
wait_geometry 1024x768+100+200
wait_text 20 "$TITLE_Y" "Ange banans storlek:"
keys F11
wait_geometry 2560x1600+0+0
request_close
wait_text_2x 30 "$PROMPT_Y" "$TXT_QUIT"  # at 2x, centred as above
type_text "$YES_KEY"
app_wait_exit 10

# Full screen is kept, and F11 then goes back to the window it came from.
app_start "$1"
wait_geometry 2560x1600+0+0
keys F11
wait_geometry 1024x768+100+200
request_close
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10

# Ctrl+O in the first size question loads a project in place of the new
# course; the title is the untitled one until then.
"$2/tool/qxltool" from-json "$(dirname "$0")/../../docs/demo/TOUR18.json" "$APP_DIR/TOUR18.QXL" >/dev/null ||
  fail "qxltool could not make the demo project"
app_start "$1"
wait_geometry 1024x768+100+200
wait_text 20 "$TITLE_Y" "$TXT_ASK_SIZE"
wait_title "namnlös – qxledit"
keys ctrl+o
wait_text 20 "$TITLE_Y" "Öppna:"
wait_text 40 460 "TOUR18.QXL"  # in this directory, not opened before
keys Down Return
wait_title "TOUR18.QXL – qxledit"
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
# Ctrl+Shift+S asks a new name; Ctrl+S then saves under it without asking.
keys ctrl+shift+s
save_as copy
wait_title "COPY.QXL – qxledit"
cmp -s "$APP_DIR/TOUR18.QXL" "$APP_DIR/COPY.QXL" || fail "COPY.QXL is not the project loaded"
choose 1 1  # a wall from the middle of course 1, ending where it starts
keys Return Return
wait_title "*COPY.QXL – qxledit"
keys ctrl+s
wait_text 40 "$VALUE_Y" "Sparat: COPY.QXL"
wait_title "COPY.QXL – qxledit"
cmp -s "$APP_DIR/TOUR18.QXL" "$APP_DIR/COPY.QXL" && fail "Ctrl+S did not write the wall"
capture "$E2E_TMP/saved.png"
keys ctrl+q
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10

# Started in another directory, the load dialog offers the recent projects
# first, newest at the top, and one opens in its own directory.
WORK_DIR="$APP_DIR"
APP_DIR="$E2E_TMP/elsewhere"
app_start "$1"
wait_text 20 "$TITLE_Y" "$TXT_ASK_SIZE"
keys ctrl+o
wait_text 40 460 "$WORK_DIR/COPY.QXL"
wait_text 40 470 "$WORK_DIR/TOUR18.QXL"
capture "$E2E_TMP/recent.png"
keys Down Return
wait_title "COPY.QXL – qxledit"
keys ctrl+shift+s
save_as third
[ -f "$WORK_DIR/THIRD.QXL" ] || fail "the save did not go beside the recent project"
[ ! -e "$APP_DIR/THIRD.QXL" ] || fail "the save went to the directory the editor started in"
keys ctrl+q
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10
APP_DIR="$WORK_DIR"
[ -z "${QXL_E2E_SHOTS:-}" ] || cp "$E2E_TMP/saved.png" "$E2E_TMP/recent.png" "$E2E_TMP/full-screen.png" "$QXL_E2E_SHOTS/"

# A damaged file, or one that no longer fits the screen, is passed over.
printf 'qxledit-window 1\n100 200 1024\n' >"$XDG_CONFIG_HOME/qxledit/window"
app_start "$1"
wait_geometry 2048x1536+256+32
PIC_LEFT=0 PIC_TOP=0
request_close
wait_text_2x 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10
printf 'qxledit-window 1\n2000 200 1024 768 0\n' >"$XDG_CONFIG_HOME/qxledit/window"
app_start "$1"
wait_geometry 2048x1536+256+32
request_close
wait_text_2x 30 "$PROMPT_Y" "$TXT_QUIT"
type_text "$YES_KEY"
app_wait_exit 10
# Nor does a remembered window smaller than the picture at 1:1.
printf 'qxledit-window 1\n100 200 1 1 0\n' >"$XDG_CONFIG_HOME/qxledit/window"
app_start "$1"
wait_geometry 2048x1536+256+32
echo "PASS"
