#!/usr/bin/env bash
# Without a display the editor says why on the console and exits 1: at once
# when standard input is not a terminal (closed or open and silent), after a
# key when it is one.  It must never end up in a window nobody can see.
#   no_display.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"
qxledit="$1"
tmp="$E2E_TMP"

# A display number with no server behind it, held by a lock file of this
# script's own, as a server holds its number, so that no X server started
# meanwhile (other tests run side by side) takes it.
dead=90
until [ ! -e "/tmp/.X11-unix/X$dead" ] && (set -o noclobber; printf '%10d\n' "$$" >"/tmp/.X$dead-lock") 2>/dev/null; do
  dead=$((dead + 1))
done
trap 'rm -f "/tmp/.X$dead-lock"; x11_cleanup' EXIT

# check_failure CASE STATUS OUTPUT: exit status 1, and the message with a
# reason after it as the whole output.
check_failure() {
  [ "$2" -ne 124 ] || fail "$1: still running after 10 s"
  [ "$2" -eq 1 ] || fail "$1: exit status $2, want 1"
  printf '%s' "$3" | grep -Eq '^ Graphics System Error: [^[:space:]].*$' ||
    fail "$1: output is \"$3\""
  [ "$(printf '%s\n' "$3" | wc -l)" -eq 1 ] || fail "$1: more than the one message line: \"$3\""
}

# Each case: a name and the environment change that takes the display away.
cases=("no DISPLAY, x11 forced|-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11")
# Left to choose, SDL would also try the console's KMS device, which is a real
# screen where one is reachable: these run only where there is none.
if compgen -G "/dev/dri/card*" >/dev/null; then
  echo "note: /dev/dri present, the cases with SDL choosing its driver are skipped"
else
  cases+=(
    "no display of any kind, SDL choosing|-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$tmp"
    "DISPLAY without a server|-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:$dead XDG_RUNTIME_DIR=$tmp"
    # Where XDG_RUNTIME_DIR is unset too, libwayland would complain about it
    # ahead of the editor's message if Wayland were tried.
    "no display and no XDG_RUNTIME_DIR, SDL choosing|-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"
  )
fi
for c in "${cases[@]}"; do
  name="${c%%|*}"
  read -r -a envargs <<<"${c#*|}"
  status=0
  (cd "$tmp" && env "${envargs[@]}" timeout -k 2 10 "$qxledit" </dev/null >"$tmp/out" 2>"$tmp/err") || status=$?
  check_failure "$name, stdin closed" "$status" "$(cat "$tmp/out")"
  # The message is the only line: no library's own complaint beside it.
  [ ! -s "$tmp/err" ] || fail "$name: more than the message, on standard error: \"$(cat "$tmp/err")\""
  # Without either variable the message names that cause.
  case "$c" in
  *"-u DISPLAY -u WAYLAND_DISPLAY"*)
    grep -qx ' Graphics System Error: no display (DISPLAY and WAYLAND_DISPLAY are not set)' "$tmp/out" ||
      fail "$name: the cause is not named: \"$(cat "$tmp/out")\"" ;;
  esac
done

# Standard input open but not a terminal: no waiting for a key that a pipe
# might never bring.
exec 3< <(exec sleep 30 >/dev/null 2>&1)
silent=$!
status=0
(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout -k 2 10 "$qxledit" \
  <&3 >"$tmp/out" 2>"$tmp/err") || status=$?
exec 3<&-
kill "$silent" 2>/dev/null || true
check_failure "stdin a silent pipe" "$status" "$(cat "$tmp/out")"

# On a terminal it waits for a key before it ends.  The key goes in through
# a pipe of the test's own once the message stands, however long the
# program takes to get there.
if command -v script >/dev/null; then
  rm -f "$tmp/tty.out"
  mkfifo "$tmp/key"
  ( env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
      script -qfec "$(printf '%q' "$qxledit"); echo status=\$?" /dev/null <"$tmp/key" >"$tmp/tty.out" ) &
  terminal=$!
  exec 4>"$tmp/key"
  deadline=$((SECONDS + 10))
  until grep -q ' Graphics System Error: ' "$tmp/tty.out" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "on a terminal: no message: \"$(tr -d '\r' <"$tmp/tty.out")\""
    sleep 0.1
  done
  sleep 1
  grep -q 'status=' "$tmp/tty.out" && fail "on a terminal: ended without a key"
  printf x >&4
  deadline=$((SECONDS + 10))
  until grep -q 'status=' "$tmp/tty.out"; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  out="$(tr -d '\r' <"$tmp/tty.out")"
  printf '%s' "$out" | grep -q '^status=1$' || fail "on a terminal: after a key: \"$out\""
  exec 4>&-
  wait "$terminal" 2>/dev/null || true
else
  fail "script (util-linux) is missing"
fi
echo "PASS"
