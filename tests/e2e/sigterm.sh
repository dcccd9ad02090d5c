#!/usr/bin/env bash
# A termination signal ends the editor promptly while it waits for a key in
# its window: SIGTERM and SIGINT keep their default action and are not turned
# into a close request (which would only ask "Vill du avsluta? (J/N)").
#   sigterm.sh QXLEDIT BUILD_DIR
source "$(dirname "$0")/x11_session.bash"

x11_start "$2"
for sig in TERM INT; do
  app_start "$1"
  wait_text 20 "$TITLE_Y" "Ange banans storlek:"
  kill -s "$sig" "$APP_PID"
  app_wait_exit 3
  want=$((128 + $(kill -l "$sig")))
  [ "$APP_STATUS" -eq "$want" ] || fail "SIG$sig: exit status $APP_STATUS, want $want (killed by the signal)"
done
echo "PASS"
