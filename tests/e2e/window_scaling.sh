#!/usr/bin/env bash
# The window shows the raster sharp at every size: at 1x exactly the raster,
# at 2x every pixel a 2x2 block, with room for 1.4x still 1x centred in black
# bars, and below 1x the largest 4:3 picture, the raster averaged down so
# that no row or column is dropped.  Resizing back gives the first picture
# again.
#   window_scaling.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
need compare convert

x11_start "$2" 2200x1700
app_start "$1"
# The window opens at 2x on this screen (desktop.sh checks that); the 1x
# picture is the base every other size is compared with.
xdotool windowsize --sync "$APP_WID" 1024 768 || xdotool windowsize "$APP_WID" 1024 768
wait_text 20 "$TITLE_Y" "Ange banans storlek:"
cp "$E2E_TMP/shot.ppm" "$E2E_TMP/base.ppm"
base="$E2E_TMP/base.ppm"
# A capture holds only what lies on the screen: keep the window in its corner.
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0

# differing_pixels A B: how many pixels differ (huge when the sizes differ).
differing_pixels() {
  local n
  n="$(compare -metric AE "$1" "$2" null: 2>&1 || true)"
  case "$n" in '' | *[!0-9]*) echo 999999999 ;; *) echo "$n" ;; esac
}

# resize_to W H EXPECTED: resizes the window and waits until it shows EXPECTED.
resize_to() {
  xdotool windowsize --sync "$APP_WID" "$1" "$2" || xdotool windowsize "$APP_WID" "$1" "$2"
  local deadline=$((SECONDS + 10)) n
  while :; do
    capture "$E2E_TMP/now.ppm"
    n="$(differing_pixels "$3" "$E2E_TMP/now.ppm")"
    [ "$n" -eq 0 ] && return 0
    [ "$SECONDS" -lt "$deadline" ] ||
      { cp "$E2E_TMP/now.ppm" "$E2E_TMP/failed.ppm"; fail "at $1x$2: $n pixels differ from $(basename "$3")"; }
    sleep 0.2
  done
}

convert "$base" -sample 200% "$E2E_TMP/x2.ppm"
resize_to 2048 1536 "$E2E_TMP/x2.ppm"

convert -size 1500x1000 xc:black "$base" -geometry +238+116 -composite -depth 8 "$E2E_TMP/bars.ppm"
resize_to 1500 1000 "$E2E_TMP/bars.ppm"

# Below 1x: 1000x500 leaves a 666x500 picture at x 167 between two bars.
xdotool windowsize "$APP_WID" 1000 500
sleep 1
capture "$E2E_TMP/small.png"
[ "$(identify -format %wx%h "$E2E_TMP/small.png")" = 1000x500 ] || fail "window not resized to 1000x500"
for bar in 167x500+0+0 167x500+833+0; do
  [ "$(convert "$E2E_TMP/small.png" -crop "$bar" -format '%[fx:maxima]' info:)" = 0 ] ||
    fail "the bar $bar of the 1000x500 window is not black"
done
# Smooth, not sampled: close to the raster averaged down (ImageMagick's
# -scale), where a sampled picture would drop whole rows and columns.
convert "$E2E_TMP/small.png" -crop 666x500+167+0 +repage -depth 8 "$E2E_TMP/ours.png"
convert "$base" -scale '666x500!' -depth 8 "$E2E_TMP/averaged.png"
convert "$base" -sample '666x500!' -depth 8 "$E2E_TMP/sampled.png"
# rmse A B: the normalised root mean square difference (compare exits 1 when
# the pictures differ at all, which is no failure here).
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'; }
smooth="$(rmse "$E2E_TMP/ours.png" "$E2E_TMP/averaged.png")"
sampled="$(rmse "$E2E_TMP/ours.png" "$E2E_TMP/sampled.png")"
echo "scaled down: RMSE $smooth against the averaged raster, $sampled against the sampled one"
awk -v a="$smooth" -v b="$sampled" 'BEGIN { exit !(a < 0.05 && a < b) }' ||
  fail "the scaled-down picture is not the raster averaged down (RMSE $smooth; sampled $sampled)"
[ "$(convert "$E2E_TMP/small.png" -crop 666x500+167+0 -format '%[fx:maxima]' info:)" != 0 ] ||
  fail "the scaled-down picture is black"

resize_to 1024 768 "$base"
echo "PASS"
