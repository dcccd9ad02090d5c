#!/usr/bin/env bash
# The real qxledit.exe under Wine in Xvfb with openbox: it starts, asks the
# size of course 1, takes a wall by keys and one by clicks, saves and quits;
# the same keys and clicks given to the Linux build's qxledit save the same
# bytes.  Then a project named "Lätt.QXL" in a directory "Banor åäö" is
# opened from the command line as Explorer passes it (a Windows path with
# backslashes), shown, and saved beside itself.  Last, the editor killed
# after a change offers the work at the next start.
#   window_test.sh QXLEDIT_EXE QXLTOOL_EXE WINE_RUN LINUX_BUILD_DIR
source "$(dirname "$0")/../e2e/x11_session.bash"
exe="$1" wine_run="$3" linux="$4"
[ -x "$linux/qxledit" ] || fail "$linux/qxledit is not built (the Linux build the window is compared with)"

x11_start "$linux"
wm_start
# Wine's desktop belongs to the display its server started with: the window
# tests get a prefix of their own beside the suite's, whose server ends with
# this script, so that the next run's display gets a desktop of its own.
export WINEPREFIX
WINEPREFIX="$(dirname "$wine_run")/wineprefix-window"
trap '{ wineserver -k; } 2>/dev/null; x11_cleanup' EXIT
# The editor's own files (recovery, recent list, window memory) are in the
# prefix's profile, where Wine sets %LOCALAPPDATA% and %APPDATA% whatever
# the environment says; each run starts without them.
profile_folder() {
  local folder
  folder="$("$wine_run" cmd /c echo "%$1%" </dev/null | tr -d '\r')" || fail "Wine cannot say where %$1% is"
  winepath -u "$folder" 2>/dev/null || fail "no Unix path for $folder"
}
LOCALAPPDATA_DIR="$(profile_folder LOCALAPPDATA)"
APPDATA_DIR="$(profile_folder APPDATA)"
rm -rf "$LOCALAPPDATA_DIR/qxledit" "$APPDATA_DIR/qxledit"

# wine_app_start PROGRAM [ARG...]: app_start for a program under Wine, whose
# start makes and destroys windows of its own (find_app_window searches
# again past them) and takes longer.
wine_app_start() {
  mkdir -p "$APP_DIR"
  (cd "$APP_DIR" && exec "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" </dev/null) &
  APP_PID=$!
  find_app_window 30
  # Keys sent before the window has the focus can be lost.
  xdotool windowfocus --sync "$APP_WID"
}

# click_at RX RY: a left click on raster pixel (RX, RY) of the window at 1x.
click_at() {
  xdotool mousemove --window "$APP_WID" --sync "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# click_unit X Y: a click on course unit (X, Y) at zoom 4 of a 100 x 70 course.
click_unit() {
  click_at $((311 + 4 * $1 + 2)) $((331 - 4 * $2 + 2))
}

# session NAME START PROGRAM...: the whole session with PROGRAM, started by
# START (app_start or wine_app_start), saving NAME.QXL in $APP_DIR.
session() {
  local name="$1" start="$2"
  shift 2
  "$start" "$@"
  # The window at 1x, so that a click's pixel is the raster's.
  xdotool windowsize --sync "$APP_WID" 1024 768 || xdotool windowsize "$APP_WID" 1024 768
  enter_size 100 70
  # A wall by keys: the first end where the step starts, the second ten
  # units right and five up.
  choose 1 3
  wait_text 20 "$TITLE_Y" "Vägg"
  wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
  keys Right Right Up Return
  wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
  keys Right Right Right Right Right Right Right Right Right Right Up Up Up Up Up Return
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
  # A wall by clicks: "Nytt element", "Vägg", then both ends.
  click_at 42 $((MENU_BAR_Y + 4))
  wait_text 38 "$MENU_ITEMS_Y" "Startplatta"
  click_at 42 $((MENU_ITEMS_Y + 24 + 4))
  wait_text 30 "$PROMPT_Y" "Koordinater (1):  Piltangenterna, ENTER"
  click_unit 20 10
  wait_text 30 "$PROMPT_Y" "Koordinater (2):  Piltangenterna, ENTER"
  click_unit 70 50
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
  choose 3 2
  save_as "$name"
  quit_editor
}

# SDL's driver there is Windows' own, which Wine draws on the X display.
# Wine gives the C locale's programs an English Windows locale; LANGUAGE
# chooses the Swedish originals, as on Linux under C.UTF-8.
session wine wine_app_start env -u SDL_VIDEODRIVER LANGUAGE=sv "$wine_run" "$exe"
[ -f "$APP_DIR/WINE.QXL" ] || fail "qxledit.exe saved no WINE.QXL: $(ls -A "$APP_DIR")"
# The window's place in %APPDATA%\qxledit, the saved project in the recent
# list in %LOCALAPPDATA%\qxledit, under its whole Windows path.
head -n 1 "$APPDATA_DIR/qxledit/window" 2>/dev/null | grep -qx 'qxledit-window 1' ||
  fail "no window memory in $APPDATA_DIR/qxledit: $(ls -A "$APPDATA_DIR/qxledit" 2>&1)"
grep -q '^Z:/.*/WINE\.QXL$' "$LOCALAPPDATA_DIR/qxledit/recent" 2>/dev/null ||
  fail "WINE.QXL is not in the recent list: $(cat "$LOCALAPPDATA_DIR/qxledit/recent" 2>&1)"
# The wall by clicks, as the Linux window test has it (pointer_wall.sh).
write_hex "$E2E_TMP/clicked.hex" <<'HEX'
0300 1400 0a00 4600 3200 0000 0000 0000 00000000
HEX
tail -c 20 "$APP_DIR/WINE.QXL" | cmp -s - "$E2E_TMP/clicked.hex" ||
  fail "the clicked wall is $(tail -c 20 "$APP_DIR/WINE.QXL" | od -An -tx1 | tr -s ' \n' ' '), not (20, 10) to (70, 50)"
session linux app_start "$linux/qxledit"
cmp "$APP_DIR/LINUX.QXL" "$APP_DIR/WINE.QXL" ||
  fail "qxledit.exe saved $(od -An -tx1 "$APP_DIR/WINE.QXL" | tr -s ' \n' ' '), the Linux build $(od -An -tx1 "$APP_DIR/LINUX.QXL" | tr -s ' \n' ' ')"

# "Lätt.QXL" in "Banor åäö", named as Explorer does: Z: is Wine's drive of
# the root directory.
dir="$E2E_TMP/Banor åäö"
mkdir -p "$dir"
cp "$APP_DIR/WINE.QXL" "$dir/Lätt.QXL"
wine_app_start env -u SDL_VIDEODRIVER LANGUAGE=sv "$wine_run" "$exe" "Z:${dir//\//\\}\\Lätt.QXL"
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
wait_text "$LIST_X" "$LIST_Y" "Banstorlek (x: 100, y: 70)"
wait_title "Lätt.QXL – qxledit"
choose 3 2
save_as copy
quit_editor
cmp "$dir/Lätt.QXL" "$dir/COPY.QXL" || fail "COPY.QXL is not beside Lätt.QXL with its bytes: $(ls -A "$dir")"

# Without --lang or LANGUAGE the Windows locale chooses: Wine takes it
# from LC_ALL, and en-GB finds the English catalog.
wine_app_start env -u SDL_VIDEODRIVER LC_ALL=en_GB.UTF-8 "$wine_run" "$exe"
wait_text 20 "$TITLE_Y" "Enter the course size:"
type_text 100
keys Return
type_text 70
keys Return
wait_text 38 "$MENU_BAR_Y" "New element      Edit      Save/Load"
keys Right Right Return Down Down Down Return
wait_text 30 "$PROMPT_Y" "Do you want to quit? (Y/N)"
type_text y
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after quitting in English, want 0"

# Killed after a wall (as Task Manager ends a process), the work is in
# %LOCALAPPDATA%\qxledit, and the next start offers it and gives it back.
recovery_files() {
  find "$LOCALAPPDATA_DIR/qxledit" -maxdepth 1 -name '*.qxr' 2>/dev/null | wc -l
}
wine_app_start env -u SDL_VIDEODRIVER LANGUAGE=sv "$wine_run" "$exe"
enter_size 100 70
choose 1 3
wait_text 20 "$TITLE_Y" "Vägg"
keys Return Right Return
wait_text "$LIST_X" $((LIST_Y + 10)) "Vägg (x1: 50, y1: 35; x2: 51, y2 35)"
wait_title "*namnlös – qxledit"
[ "$(recovery_files)" -eq 1 ] || fail "$(recovery_files) recovery files in $LOCALAPPDATA_DIR/qxledit, want 1"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
wine_app_start env -u SDL_VIDEODRIVER LANGUAGE=sv "$wine_run" "$exe"
wait_match 20 "$TITLE_Y" 100 "Det finns osparat arbete från [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\. Vill du återställa det\? \(J/N\)"
type_text j
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 100, y: 70)" "Vägg (x1: 50, y1: 35; x2: 51, y2 35)"
wait_title "*namnlös – qxledit"
quit_editor "$TXT_QUIT_UNSAVED"
[ "$(recovery_files)" -eq 0 ] || fail "a recovery file is left after quitting"
echo "PASS"
