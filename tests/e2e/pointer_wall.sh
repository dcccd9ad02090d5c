#!/usr/bin/env bash
# A wall placed with the pointer in the real window, enlarged 2x with black
# bars around the picture: the menu opened and "Vägg" chosen with clicks,
# both ends placed with a click each, the element list showing the wall,
# then saved; the file holds exactly the wall's record.
#   pointer_wall.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
need convert

x11_start "$2" 2200x1700
app_start "$1"
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
# It opens at 2x on this screen; the 1x steps come first.
xdotool windowsize --sync "$APP_WID" 1024 768 || xdotool windowsize "$APP_WID" 1024 768
enter_size 100 70  # zoom 4; unit (0, 0) has its top-left pixel at (311, 331)

# 2100 x 1600 holds the raster twice enlarged, centred with bars around it.
xdotool windowsize --sync "$APP_WID" 2100 1600 || xdotool windowsize "$APP_WID" 2100 1600
eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
K=$((WIDTH / 1024 < HEIGHT / 768 ? WIDTH / 1024 : HEIGHT / 768))
[ "$K" -eq 2 ] || fail "the window is ${WIDTH}x$HEIGHT, not room for 2x"
PW=$((1024 * K)) PH=$((768 * K))
PX=$(((WIDTH - PW) / 2)) PY=$(((HEIGHT - PH) / 2))

# The captures the text checks read must be the raster at 1x: the picture
# cut out of the window and shrunk back pixel for pixel.
capture() {
  import -window "$APP_WID" -depth 8 "$E2E_TMP/raw.ppm" || fail "could not capture the window"
  convert "$E2E_TMP/raw.ppm" -crop "${PW}x${PH}+${PX}+${PY}" +repage -sample "1024x768!" "$1" ||
    fail "could not cut the picture out of the capture"
}

# click_at RX RY: a left click on raster pixel (RX, RY), through the
# picture's placement in the window (the middle of its KxK block).
click_at() {
  xdotool mousemove --window "$APP_WID" --sync $((PX + $1 * K + K / 2)) $((PY + $2 * K + K / 2))
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# click_unit X Y: a click on course unit (X, Y) at zoom 4.
click_unit() {
  click_at $((311 + 4 * $1 + 2)) $((331 - 4 * $2 + 2))
}

wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
click_at 42 $((MENU_BAR_Y + 4))  # "Nytt element"
wait_text 38 "$MENU_ITEMS_Y" "Startplatta"
click_at 42 $((MENU_ITEMS_Y + 24 + 4))  # its third line, "Vägg"
wait_text 20 "$TITLE_Y" "Vägg"
wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
click_unit 20 10
wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
click_unit 70 50
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"

click_at 386 $((MENU_BAR_Y + 4))  # "Spara/Ladda"
wait_text "$MENU3_ITEMS_X" "$MENU_ITEMS_Y" "Ladda projekt"
click_at 386 $((MENU_ITEMS_Y + 12 + 4))  # "Spara projekt"
save_as wall
quit_editor

# The version byte, the base record (100 x 70 as 6, 8) and the wall.
write_hex "$E2E_TMP/want.qxl" <<'HEX'
00
0000 0600 0800 0000 0000 0000 0000 0000 01000000
0300 1400 0a00 4600 3200 0000 0000 0000 00000000
HEX
expect_file "$E2E_TMP/want.qxl" "$APP_DIR/WALL.QXL"
echo "PASS"
