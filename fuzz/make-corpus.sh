#!/usr/bin/env bash
# Writes the save fuzzer's seeds: real saves, made by the simulator at a few
# moments of a game (a new game, the story under way, a built-up village, an
# event waiting for its answer, an expedition under way).
# Usage: fuzz/make-corpus.sh [SIMULATOR]   (default: build/debug/emberwaste-sim)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/debug/emberwaste-sim}
out=fuzz/corpus/save
mkdir -p "$out"

seed() {  # seed NAME: the script on standard input, played from a new game
  local name=$1 dir
  dir=$(mktemp -d)
  # The autosave's developer line goes to standard error; a refused press is fine.
  "$sim" --dev --seed 7 --save "$dir/save.json" >/dev/null 2>"$dir/log" || {
    cat "$dir/log" >&2
    exit 1
  }
  cp "$dir/save.json" "$out/$name.json"
  rm -rf "$dir"
}

seed new-game <<<'frames 1'
seed story-under-way <<'EOF_SCRIPT'
press ClickFireButton
wait 65
press ClickCollectWoodButton
EOF_SCRIPT
seed built-village <<'EOF_SCRIPT'
press ClickFireButton
press goodsAdd
wait 130
press ClickTrapButton
press ClickSmallHandcartButton
press ClickframeHouseButton
wait 1
press ClickframeHouseButton
press ClickHunterHouseButton
press ClickTradeStackButton
press ClickTanneryButton
wait 60
press AddHunterPeopleNumber
press ClickCollectTrapButton
EOF_SCRIPT
seed event-waiting <<'EOF_SCRIPT'
press ClickFireButton
press goodsAdd
wait 130
press ClickframeHouseButton
wait 400
EOF_SCRIPT
seed expedition <<'EOF_SCRIPT'
press ClickFireButton
press goodsAdd
wait 130
press ClickframeHouseButton
wait 1
press ClickHunterHouseButton
wait 1
press ClickTanneryButton
wait 1
press ClickBaconHouseButton
wait 1
press ClickTradeStackButton
wait 1
press ClickTradingButton
press BuyCompassButton
wait 1
press ClickAdventureButton
press AddBaconBelongingsNumberPlus
press ClickGoOnAdventureButton
frames 30
EOF_SCRIPT
ls -l "$out"
