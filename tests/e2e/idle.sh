#!/usr/bin/env bash
# Waiting for a key costs no CPU: the editor sleeps until an event comes.
# When the display goes away under it, it ends instead of waiting forever or
# spinning.
#   idle.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
app_start "$1"
enter_size 100 70

# 3 s in the menu bar's wait.  A loop that polls, even one that sleeps 10 ms
# a turn, wakes hundreds of times in that time.
ticks="$(app_cpu_ticks)"
wakeups="$(app_wakeups)"
sleep 3
ticks=$(($(app_cpu_ticks) - ticks))
wakeups=$(($(app_wakeups) - wakeups))
echo "in 3 s of waiting: $ticks clock ticks of CPU, $wakeups wakeups"
[ "$ticks" -le 2 ] || fail "used $ticks clock ticks of CPU in 3 s of waiting for a key"
[ "$wakeups" -le 30 ] || fail "woke $wakeups times in 3 s of waiting for a key"

kill "$XVFB_PID"
app_wait_exit 5
[ "$APP_STATUS" -ne 0 ] || fail "exit status 0 after losing the display"
echo "PASS"
