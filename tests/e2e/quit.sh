#!/usr/bin/env bash
# The editor in a real window: it asks the first course's size, takes one
# typed in, runs the menu bar, and "Avsluta" answered with J ends it with
# status 0.
#   quit.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"

enter_size 100 70

# Spara/Ladda is two to the right; Up from its first item wraps to the last.
keys Right Right Return
wait_text "$MENU3_ITEMS_X" "$MENU_ITEMS_Y" "Ladda projekt"
# The colours as drawn: the open title and item light blue (9), the others
# light green (10).  A channel mix-up between raster and window shows here.
for place in "382 $MENU_BAR_Y 11 9" "38 $MENU_BAR_Y 12 10" "$MENU3_ITEMS_X $MENU_ITEMS_Y 13 9" \
  "$MENU3_ITEMS_X $((MENU_ITEMS_Y + 12)) 13 10"; do
  read -r x y cells want <<<"$place"
  got="$(screen_text_at --color "$E2E_TMP/shot.ppm" "$x" "$y" "$cells")"
  [ "$got" = "$want" ] || fail "text at ($x, $y) has colour $got, want $want"
done
keys Up Return
wait_text 30 "$PROMPT_Y" "$TXT_QUIT"
app_running || fail "ended before the quit question was answered"
type_text j

app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after Avsluta and J, want 0"
echo "PASS"
