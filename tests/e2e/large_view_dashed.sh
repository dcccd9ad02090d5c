#!/usr/bin/env bash
# In the real window's large view an invalid wall (one end on the slope) is
# drawn dashed as well as red: of its units along x, 3 to 5 are gaps and 6
# to 8 red, while at the menu bar the same wall is solid red.
#   large_view_dashed.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2" 1280x1024
# Course 1 of 100 x 70: a slope at (10, 10), 5 x 5, height 5, and a wall
# from (11, 12) on it to (41, 12) off it.
mkdir -p "$APP_DIR"
write_hex "$APP_DIR/DASHED.QXL" <<'HEX'
00
0000 0600 0800 0000 0000 0000 0000 0000 01000000
0400 0a00 0a00 0500 0500 0500 0000 0000 01000000
0300 0b00 0c00 2900 0c00 0000 0000 0000 00000000
HEX
app_start "$1" DASHED.QXL
xdotool windowmove --sync "$APP_WID" 0 0 || xdotool windowmove "$APP_WID" 0 0
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"

# red_in_columns CAPTURE LEFT RIGHT TOP BOTTOM: how many pixels of the
# rectangle are the palette's red (AA 00 00).
red_in_columns() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
path, left, right, top, bottom = sys.argv[1], *map(int, sys.argv[2:])
data = open(path, "rb").read()
fields, pos = [], 0
while len(fields) < 4:  # P6, width, height, maxval
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    fields.append(data[start:pos])
width = int(fields[1]); pixels = data[pos + 1:]
n = 0
for y in range(top, bottom + 1):
    for x in range(left, right + 1):
        i = 3 * (y * width + x)
        n += pixels[i:i + 3] == b"\xaa\x00\x00"
print(n)
PY
}

# At the menu bar (zoom 4, unit (0, 0) at (311, 331)) units 14 and 17 are
# both red, on the rows of units 10 to 20.
capture "$E2E_TMP/bar.ppm"
bar14="$(red_in_columns "$E2E_TMP/bar.ppm" $((311 + 4 * 14)) $((311 + 4 * 14 + 3)) $((331 - 4 * 20)) $((331 - 4 * 10 + 3)))"
bar17="$(red_in_columns "$E2E_TMP/bar.ppm" $((311 + 4 * 17)) $((311 + 4 * 17 + 3)) $((331 - 4 * 20)) $((331 - 4 * 10 + 3)))"
[ "$bar14" -gt 0 ] && [ "$bar17" -gt 0 ] || fail "at the menu bar the wall is not solid red ($bar14, $bar17 red pixels)"

# F4: fitted at 10x, unit (0, 0) at (12, 716).
keys F4
wait_match 8 756 14 "Förstoring 10x"
capture "$E2E_TMP/large.ppm"
gap="$(red_in_columns "$E2E_TMP/large.ppm" $((12 + 10 * 15)) $((12 + 10 * 15 + 9)) $((716 - 10 * 20)) $((716 - 10 * 10 + 9)))"
dash="$(red_in_columns "$E2E_TMP/large.ppm" $((12 + 10 * 18)) $((12 + 10 * 18 + 9)) $((716 - 10 * 20)) $((716 - 10 * 10 + 9)))"
[ "$gap" -eq 0 ] || fail "unit 15 of the invalid wall is no gap: $gap red pixels"
[ "$dash" -eq 100 ] || fail "unit 18 of the invalid wall is not a red 10 x 10 block: $dash red pixels"
keys F4
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
quit_editor
echo "PASS"
