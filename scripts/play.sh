#!/usr/bin/env bash
# Builds the page and serves it on this machine.
# Usage: scripts/play.sh [--port N] [--lan]   (or EMBERWASTE_PORT=N; default 8000)
# --lan serves it to the local network too, to try it on a phone on the same Wi-Fi.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/play.sh [--port N] [--lan]"
port=${EMBERWASTE_PORT:-8000}
bind=127.0.0.1
while (($#)); do
  case "$1" in
    --port)
      [[ $# -ge 2 ]] || { echo "play: --port needs a number" >&2; echo "$usage" >&2; exit 2; }
      port=$2
      shift 2
      ;;
    --port=*) port=${1#--port=}; shift ;;
    --lan) bind=0.0.0.0; shift ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "play: unknown argument $1" >&2; echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ $port =~ ^[0-9]+$ ]] || ((port < 1 || port > 65535)); then
  echo "play: the port must be a number from 1 to 65535, not '$port'" >&2
  exit 2
fi

scripts/setup.sh
# Asked before the build, which takes minutes: a taken port would only fail after
# it (and after the set-up, which brings python3).
port_free() {
  python3 - "$bind" "$port" <<'EOF'
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # as the server itself binds
try:
    s.bind((sys.argv[1], int(sys.argv[2])))
except OSError:
    sys.exit(1)
EOF
}
if ! port_free; then
  echo "play: port $port is taken (another server is running there); try scripts/play.sh --port $((port % 65535 + 1))" >&2
  exit 1
fi

# Debian's emscripten runs its tools with node and needs its modules found.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm
cmake --build --preset wasm -j"$(nproc)"

# The first address the machine has on its networks, for a phone beside it.
lan_address() {
  hostname -I 2>/dev/null | tr ' ' '\n' | grep -m1 -E '^[0-9]+(\.[0-9]+){3}$' || true
}

echo
echo "Emberwaste: http://localhost:$port  (Ctrl+C stops it)"
address=$(lan_address)
if [[ $bind == 0.0.0.0 && -n $address ]]; then
  echo "On a phone on the same network: http://$address:$port  (plays, but works offline and installs only from localhost or HTTPS)"
elif [[ -n $address ]]; then
  echo "To try it on a phone on the same network: scripts/play.sh --lan, then open http://$address:$port"
fi
cd build/site
exec python3 -m http.server "$port" --bind "$bind"
