#!/usr/bin/env bash
# Kills the native simulator at random moments while it saves in a loop, KILLS
# times (default 1000), and checks after every kill that the save still loads as
# the last one written or the one before it: never a broken save, never a new
# game, and the backup beside it whole too.
# Usage: scripts/kill-test.sh [KILLS] [SIMULATOR]   (default: build/debug/emberwaste-sim)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
kills=${1:-1000}
sim=${2:-build/debug/emberwaste-sim}
[[ -x $sim ]] || { echo "kill-test: no simulator at $sim" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
save=$dir/save.json
key=goods.giftNumber  # a count nothing in the game changes
per_run=1000          # saves a run would make if nobody killed it

fail() {
  echo "kill-test: after kill $1: $2" >&2
  exit 1
}

# The value the save at PATH holds; fails on any message from the load (a broken
# save, a backup restored) or a missing save.
loaded() {
  local out err
  out=$("$sim" --load "$1" <<<"get $key" 2>"$dir/err") || return 1
  err=$(<"$dir/err")
  [[ -z $err ]] || { echo "$err"; return 1; }
  echo "$out"
}

"$sim" --save "$save" <<<"set $key 1" >/dev/null || fail 0 "the first save failed"
last=1
cut_short=0 advanced=0
for ((k = 1; k <= kills; k++)); do
  # A run sets the count one higher before each save, from where the last load found it.
  awk -v from="$last" -v n="$per_run" -v key="$key" \
    'BEGIN { for (i = 1; i <= n; i++) printf "set %s %d\nsave\n", key, from + i }' >"$dir/script"
  "$sim" --load "$save" --save "$save" "$dir/script" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 150)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [[ -e $save.tmp ]] && cut_short=$((cut_short + 1))

  now=$(loaded "$save") || fail "$k" "the save did not load: $now"
  [[ $now =~ ^[0-9]+$ ]] || fail "$k" "the save holds $key = '$now'"
  ((now >= last && now <= last + per_run)) || fail "$k" "$key went from $last to $now"
  [[ -e $save.tmp ]] && fail "$k" "the cut-short temporary file was not removed"
  compgen -G "$save.broken*" >/dev/null && fail "$k" "a save was kept aside as broken"
  if [[ -e $save.bak ]]; then
    before=$(loaded "$save.bak") || fail "$k" "the backup did not load: $before"
    ((before <= now)) || fail "$k" "the backup ($before) is newer than the save ($now)"
  fi
  ((now > last)) && advanced=$((advanced + 1))
  last=$now
done
echo "kill-test: $kills kills, $advanced after new saves, $cut_short cut a write short; every load whole ($key reached $last)"
