#!/usr/bin/env bash
# Unsaved work survives the editor's end in the real window: killed with
# SIGKILL, or ended by SIGTERM or SIGHUP (status 128 + signal) in the middle
# of placing a wall, the next editor offers the work and J gives exactly the
# project after the last finished command, unsaved ("*" in the title).  Two
# editors at once keep separate recovery files and never offer each other's
# work while both run.
#   recovery.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
recovery_dir="$XDG_STATE_HOME/qxledit"
RECOVER_RE="Det finns osparat arbete från [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\. Vill du återställa det\? \(J/N\)"
WALL_1="Vägg (x1: 50, y1: 35; x2: 51, y2 35)"

# add_wall: a wall from where the last one ended, one unit to the right.
add_wall() {
  choose 1 3
  wait_text 20 "$TITLE_Y" "Vägg"
  keys Return Right Return
}

recovery_files() {
  find "$recovery_dir" -maxdepth 1 -name '*.qxr' 2>/dev/null | wc -l
}

x11_start "$2"
for sig in KILL TERM HUP; do
  app_start "$1"
  enter_size 100 70
  wait_title "namnlös – qxledit"
  add_wall
  expect_list "Banstorlek (x: 100, y: 70)" "$WALL_1"
  wait_title "*namnlös – qxledit"
  # The second wall stops half placed: end 1 set, end 2 moved.
  choose 1 3
  wait_text 20 "$TITLE_Y" "Vägg"
  keys Return Right
  kill -s "$sig" "$APP_PID"
  app_wait_exit 5
  want=$((128 + $(kill -l "$sig")))
  [ "$APP_STATUS" -eq "$want" ] || fail "SIG$sig: exit status $APP_STATUS, want $want"
  [ "$(recovery_files)" -eq 1 ] || fail "SIG$sig: $(recovery_files) recovery files, want 1"

  app_start "$1"
  wait_match 20 "$TITLE_Y" 100 "$RECOVER_RE"
  type_text j
  wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
  expect_list "Banstorlek (x: 100, y: 70)" "$WALL_1"
  wait_title "*namnlös – qxledit"
  quit_editor "$TXT_QUIT_UNSAVED"
  [ "$(recovery_files)" -eq 0 ] || fail "SIG$sig: a recovery file is left after quitting"
done

# Two editors at once.
app_start "$1"
first_pid="$APP_PID" first_wid="$APP_WID"
enter_size 100 70
add_wall
expect_list "Banstorlek (x: 100, y: 70)" "$WALL_1"
app_start "$1"  # the first one's work is not offered: it still runs
enter_size 120 80
add_wall
expect_list "Banstorlek (x: 120, y: 80)" "Vägg (x1: 60, y1: 40; x2: 61, y2 40)"
[ "$(recovery_files)" -eq 2 ] || fail "two editors keep $(recovery_files) recovery files, want 2"
second_pid="$APP_PID"
kill -KILL "$first_pid" "$second_pid"
wait "$first_pid" "$second_pid" 2>/dev/null || true
APP_PID=""

# The next editor offers both, newest first: N keeps the second aside, J
# restores the first.
app_start "$1"
wait_match 20 "$TITLE_Y" 100 "$RECOVER_RE"
type_text n
wait_match 20 "$TITLE_Y" 100 "$RECOVER_RE"
type_text j
wait_text 38 "$MENU_BAR_Y" "$TXT_MENU_BAR"
expect_list "Banstorlek (x: 100, y: 70)" "$WALL_1"
quit_editor "$TXT_QUIT_UNSAVED"
aside="$(find "$recovery_dir/aside" -name '*.qxr' | wc -l)"
# Three from the signal rounds, two from here.
[ "$aside" -eq 5 ] || fail "$aside files moved aside, want 5"
echo "PASS"
