#!/usr/bin/env bash
# A termination signal ends the editor promptly while it waits for a key in
# its window, with status 128 + the signal as if the signal had killed it:
# SIGTERM, SIGINT and SIGHUP are not turned into a close request (which
# would only ask "Vill du avsluta? (J/N)").  What they keep is recovery.sh's.
#   sigterm.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
for sig in TERM INT HUP; do
  app_start "$1"
  wait_text 20 "$TITLE_Y" "Ange banans storlek:"
  kill -s "$sig" "$APP_PID"
  app_wait_exit 3
  want=$((128 + $(kill -l "$sig")))
  [ "$APP_STATUS" -eq "$want" ] || fail "SIG$sig: exit status $APP_STATUS, want $want (killed by the signal)"
done
echo "PASS"
