#!/usr/bin/env bash
# Tries the README's promise on a stock Debian 12: makes a fresh Debian 12 root with
# debootstrap, copies this checkout into it and runs, as a new user would,
# scripts/setup.sh, scripts/play.sh (until the page answers) and scripts/test.sh,
# printing how long each took. Not run by CI: it downloads a whole system.
# Usage (as root): scripts/fresh-debian.sh [DIR]   (default: a new folder under /tmp)
# EMBERWASTE_DEBIAN_MIRROR sets the mirror (default http://deb.debian.org/debian);
# EMBERWASTE_DEBIAN_ROOT=DIR reuses a root made before instead of making one.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD

[[ $(id -u) -eq 0 ]] || { echo "fresh-debian: run as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-debian: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

mirror=${EMBERWASTE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=${EMBERWASTE_DEBIAN_ROOT:-${1:-$(mktemp -d /tmp/emberwaste-debian.XXXXXX)}}
port=8765
times=()

seconds_since() { echo $(($(date +%s) - $1)); }
note() {  # note WHAT SECONDS
  times+=("$(printf '%-34s %4d s' "$1" "$2")")
  echo "fresh-debian: $1 took $2 s"
}

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind_mount() {  # bind_mount TYPE SOURCE TARGET
  mkdir -p "$3"
  mount -t "$1" "$2" "$3"
  mounted+=("$3")
}

if [[ ! -x $root/bin/bash ]]; then
  start=$(date +%s)
  debootstrap bookworm "$root" "$mirror"
  note "debootstrap bookworm" "$(seconds_since "$start")"
fi

bind_mount proc proc "$root/proc"
bind_mount sysfs sys "$root/sys"
bind_mount devtmpfs udev "$root/dev"
bind_mount devpts devpts "$root/dev/pts"
bind_mount tmpfs tmpfs "$root/dev/shm"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A network whose proxy inspects TLS needs this machine's certificates in the root
# too (npm and apt's https would refuse it); a plain network needs nothing.
extra_ca=()
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
  cp "$NODE_EXTRA_CA_CERTS" "$root/root/host-ca.crt"
  extra_ca=(NODE_EXTRA_CA_CERTS=/root/host-ca.crt npm_config_cafile=/root/host-ca.crt)
fi

# The checkout as a new user has it: its tracked files, nothing built.
rm -rf "$root/root/emberwaste"
mkdir -p "$root/root/emberwaste"
git -C "$checkout" archive HEAD | tar -x -C "$root/root/emberwaste"

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM=dumb "${extra_ca[@]}" bash -c "cd /root/emberwaste && $1"; }

echo "fresh-debian: Debian $(cat "$root/etc/debian_version"), Node as shipped: $(in_root 'node --version 2>/dev/null || echo none yet')"

start=$(date +%s)
in_root scripts/setup.sh
note "scripts/setup.sh" "$(seconds_since "$start")"
echo "fresh-debian: Node $(in_root 'node --version'), npm $(in_root 'npm --version')"

start=$(date +%s)
in_root "exec scripts/play.sh --port $port" >"$root/root/play.log" 2>&1 &
play=$!
answered=false
for ((try = 0; try < 1800; try++)); do
  if in_root "python3 -c 'import urllib.request as u; u.urlopen(\"http://127.0.0.1:$port/\", timeout=2)'" 2>/dev/null; then
    answered=true
    break
  fi
  kill -0 "$play" 2>/dev/null || break
  sleep 1
done
kill "$play" 2>/dev/null || true
pkill -f "http.server $port" 2>/dev/null || true
if ! $answered; then
  tail -20 "$root/root/play.log" >&2
  echo "fresh-debian: scripts/play.sh never answered on port $port" >&2
  exit 1
fi
note "scripts/play.sh until the page answers" "$(seconds_since "$start")"

start=$(date +%s)
status=0
in_root scripts/test.sh 2>&1 | tee "$root/root/test.log" || status=$?
note "scripts/test.sh" "$(seconds_since "$start")"

echo
echo "fresh-debian: in $root"
printf '  %s\n' "${times[@]}"
grep -E '^summary:' "$root/root/test.log" | tail -1 | sed 's/^/  /'
exit "$status"
