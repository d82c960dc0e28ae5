#!/usr/bin/env bash
# Instructions a frame costs, counted by callgrind (steady on a shared machine,
# where wall-clock benchmarks are not): a grown village (the benchmarks' own), and
# a walk to and fro on the map with encounters at the settings' chance. Each is run
# twice, for two lengths of play, and the difference divided by the frames between.
# The walker is sent out again whenever it is home, so that the map's frames are
# measured on the map.
#   scripts/frame-cost.sh [SIM [SIM-OPTIONS...]]   (default build/release/emberwaste-sim;
#   --every-frame gives the cost with every rule run every frame)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/release/emberwaste-sim}
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

village() {
  printf 'set goods.woodNumber 100000\nset goods.furNumber 5000\nset goods.meatNumber 5000\n'
  for _ in 1 2 3 4 5 6; do printf 'press ClickFireButton\nwait 2.5\n'; done
  printf 'wait 150\nset goods.tradeStack 1\nwait 30\n'
  for s in scaleNumber leatherNumber coalNumber cutterNumber steelNumber sulfurNumber baconNumber baitNumber \
    currencyNumber; do printf 'set goods.%s 2000\n' "$s"; done
  for b in "frameHouse 12" "trap 6" "smallHandcart 1" "hunterHouse 1" "tannery 1" "baconHouse 1" "toolHouse 1" \
    "stellHouse 1" "ordnanceHouse 1" "coalMine 1" "cutterMine 1" "sulfurMine 1" "compass 1" "peopleNumber 50"; do
    printf 'set goods.%s\n' "$b"
  done
  for j in hunter miner blacksmith steel leather trap bacon ordnance sulfur; do printf 'set goods.%sPeopleNumber 4\n' "$j"; done
  printf 'wait 60\nwait %s\n' "$1"
}

map() {
  printf 'set goods.compass 1\nset goods.baconNumber 10\nwait 1\npress ClickAdventureButton\n'
  printf 'press AddBaconBelongingsNumberPlus\npress ClickGoOnAdventureButton\nwait 1\n'
  printf 'set Belongings.watherBelongings 1000000\n'
  for ((i = 0; i < $1; ++i)); do
    # Back home after a death or the walk back: set out again (refused while out).
    printf 'set Belongings.baconBelongings 9\nset Player.currentHp 100\npress goodsPlaneHide\npress Leave\n'
    printf 'press ClickGoOnAdventureButton\n'
    printf 'press BoxingAttack\ntap 0 9\nframes 120\npress BoxingAttack\nframes 120\n'
    printf 'set Belongings.baconBelongings 9\ntap 0 2\nframes 120\npress BoxingAttack\nframes 120\n'
  done
}

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" --seed 42 "$@" 2>&1 >/dev/null |
    awk '/Collected/ {print $4}'
}

per_frame() {  # name, script A, script B, frames between
  local a b
  a=$(instructions "${options[@]}" "$2")
  b=$(instructions "${options[@]}" "$3")
  printf '%-40s %6d instructions a frame\n' "$1" $(((b - a) / $4))
}

options=("$@")
village 100 > "$work/village-a.sim"
village 200 > "$work/village-b.sim"
map 10 > "$work/map-a.sim"
map 30 > "$work/map-b.sim"
per_frame "grown village" "$work/village-a.sim" "$work/village-b.sim" 6000
per_frame "map, walking, encounters" "$work/map-a.sim" "$work/map-b.sim" 9600
