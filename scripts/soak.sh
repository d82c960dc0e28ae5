#!/usr/bin/env bash
# Plays the game at random for HOURS game hours under AddressSanitizer and
# UndefinedBehaviorSanitizer (the sanitize build), checking what must always hold
# after every step: half the hours a game from the cold hut with seed SEED, half a
# game begun with stocks to spend (seed SEED + 1), which reaches the map, the fights
# and the deaths within its first hour. A finding stops the run with exit status 1
# and leaves the script that replays it in build/soak/.
# Usage: scripts/soak.sh HOURS SEED
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
hours=${1:?usage: scripts/soak.sh HOURS SEED}
seed=${2:?usage: scripts/soak.sh HOURS SEED}
[[ $seed =~ ^[0-9]+$ ]] || { echo "soak: SEED is a whole number" >&2; exit 2; }

if ! { cmake --preset sanitize >/dev/null && cmake --build --preset sanitize -j4 --target emberwaste-monkey >/dev/null; }; then
  echo "soak: the sanitize build failed" >&2
  exit 2
fi
monkey=build/sanitize/emberwaste-monkey
out=build/soak
mkdir -p "$out"
half=$(awk -v h="$hours" 'BEGIN { printf "%g", h / 2 }')

status=0
for run in "$seed" "$((seed + 1)) --rich"; do
  read -r s rich <<<"$run"
  script=$out/seed$s${rich:+-rich}.sim
  # shellcheck disable=SC2086  # rich is one word or none
  if ! "$monkey" --hours "$half" --seed "$s" $rich --script "$script"; then
    echo "soak: replay with: build/debug/emberwaste-sim --seed <the finding's seed> $script" >&2
    status=1
  fi
done
exit $status
