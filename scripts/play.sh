#!/usr/bin/env bash
# Builds the page and serves it on this machine: open http://localhost:8000
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Debian's emscripten runs its tools with node and needs its modules found.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm
cmake --build --preset wasm -j"$(nproc)"

echo
echo "Emberwaste: http://localhost:8000  (Ctrl+C stops it)"
cd build/site
exec python3 -m http.server 8000 --bind 127.0.0.1
