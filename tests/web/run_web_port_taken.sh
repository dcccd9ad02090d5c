#!/usr/bin/env bash
# tools/run-web.sh when its port is taken: one line says so, the next free
# port serves the site, and the address printed is the one that answers.
# Also $PORT chooses the port, and a free port is used as it is.
#   run_web_port_taken.sh SOURCE_DIR
set -euo pipefail
src="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/site"
echo "qxledit test page" > "$work/site/index.html"

# A free port P with P+1 free too, found by the kernel.
port="$(python3 -c 'import socket
while True:
    a = socket.socket(); a.bind(("127.0.0.1", 0)); p = a.getsockname()[1]
    b = socket.socket()
    try:
        b.bind(("127.0.0.1", p + 1)); print(p); break
    except OSError:
        pass
    finally:
        a.close(); b.close()')"

# Someone else holds $port.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen()
print("held", flush=True); time.sleep(120)' "$port" > "$work/holder.out" &
pids+=($!)
for _ in $(seq 50); do grep -q held "$work/holder.out" && break; sleep 0.1; done

fetch() {  # URL: the body, or nothing and a failure
  python3 -c 'import sys, urllib.request; sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' "$1"
}

start_server() {  # PORT OUT
  PORT="$1" bash "$src/tools/run-web.sh" "$work/site" > "$2" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q "open http" "$2" && return 0; sleep 0.1; done
  echo "FAIL: run-web.sh printed no address:" >&2; cat "$2" >&2; exit 1
}

start_server "$port" "$work/taken.out"
want_taken="qxledit: port $port is taken; trying the next free port"
want_address="qxledit: open http://127.0.0.1:$((port + 1))/ in a web browser (Ctrl-C stops the server)"
got="$(cat "$work/taken.out")"
if [ "$got" != "$want_taken"$'\n'"$want_address" ]; then
  printf 'FAIL: with port %s taken run-web.sh said:\n%s\nnot:\n%s\n%s\n' "$port" "$got" "$want_taken" "$want_address" >&2
  exit 1
fi
page="$(fetch "http://127.0.0.1:$((port + 1))/index.html")"
[ "$page" = "qxledit test page"$'\n' ] || [ "$page" = "qxledit test page" ] || { echo "FAIL: the printed address serves \"$page\"" >&2; exit 1; }

# A free $PORT is used as it is, with no word of another port.
free="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
start_server "$free" "$work/free.out"
want="qxledit: open http://127.0.0.1:$free/ in a web browser (Ctrl-C stops the server)"
[ "$(cat "$work/free.out")" = "$want" ] || { echo "FAIL: on a free port run-web.sh said: $(cat "$work/free.out")" >&2; exit 1; }
fetch "http://127.0.0.1:$free/index.html" >/dev/null || { echo "FAIL: nothing answers on port $free" >&2; exit 1; }

# A PORT that is no number is refused.
if PORT=http bash "$src/tools/run-web.sh" "$work/site" > "$work/bad.out" 2>&1; then
  echo "FAIL: run-web.sh accepted PORT=http" >&2; exit 1
fi
grep -q 'PORT must be a port number' "$work/bad.out" || { echo "FAIL: PORT=http: $(cat "$work/bad.out")" >&2; exit 1; }
echo "run-web.sh: port taken, free port and bad PORT all as expected"
