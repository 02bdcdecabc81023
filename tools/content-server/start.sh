#!/usr/bin/env bash
# Starts the loopback content server (two texture packages, update 5.02 with its notes, a small
# gallery) in the background and points the designer of the given HOME at it. The server answers
# on 127.0.0.1 only and stops by itself after LIFETIME seconds (default 900).
# HOSTILE=1 makes it a broken server, STALL_LIST=1 one whose package list hangs (see serve.py).
# Usage: tools/content-server/start.sh HOME      then: HOME=HOME xvfb-run ... scripts/run
set -euo pipefail
DIR="$(cd "$(dirname "$0")" && pwd)"
HOME_DIR=${1:?HOME folder of the designer}
mkdir -p "$HOME_DIR"
PORT_FILE="$HOME_DIR/.content-server-port"
rm -f "$PORT_FILE"
python3 "$DIR/serve.py" --port-file "$PORT_FILE" --lifetime "${LIFETIME:-900}" ${HOSTILE:+--hostile} ${STALL_LIST:+--stall-list} \
  > "$HOME_DIR/.content-server.log" 2>&1 &
PID=$!
for _ in $(seq 100); do [ -s "$PORT_FILE" ] && break; sleep 0.1; done
[ -s "$PORT_FILE" ] || { echo "start: the server did not come up" >&2; kill "$PID" 2>/dev/null; exit 1; }
"$DIR/settings.sh" "$HOME_DIR" "$(cat "$PORT_FILE")"
echo "content server on 127.0.0.1:$(cat "$PORT_FILE"), pid $PID, log $HOME_DIR/.content-server.log"
