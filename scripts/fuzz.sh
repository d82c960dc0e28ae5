#!/usr/bin/env bash
# Builds the fuzz targets (Debian's clang with libFuzzer, ASan and UBSan) and runs
# each for SECONDS (default 60) from its seeds in fuzz/corpus/. What a run learns
# stays in build/fuzz/corpus/; a finding is written to build/fuzz/findings/ and
# makes the script fail. One process per target: the machine is shared.
# Usage: scripts/fuzz.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j4 || exit 1

failed=()
for target in save content; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target/
  log=build/fuzz/$target.log
  mkdir -p "$corpus" "$findings"
  echo "== fuzz-$target for ${seconds}s"
  build/fuzz/fuzz/fuzz-$target "$corpus" "fuzz/corpus/$target" -dict="fuzz/$target.dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings" >"$log" 2>&1
  status=$?
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
  grep -E '^#[0-9]+ +DONE' "$log" | tail -1
  if [[ $status -ne 0 ]]; then
    failed+=("$target")
    grep -E 'ERROR|runtime error|finding:|Test unit written' "$log" | head -20
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]} (see build/fuzz/*.log and build/fuzz/findings/)"
  exit 1
fi
echo "fuzz: no findings"
