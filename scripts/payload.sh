#!/usr/bin/env bash
# Prints what the page costs to download: html, js, wasm and css, each compressed
# with gzip -9. With --check, fails when the total is over the budget.
set -euo pipefail
cd "$(dirname "$0")/.."

site=${EMBERWASTE_SITE:-build/site}
budget=$((150 * 1024))
if [[ ! -f $site/index.html ]]; then
  echo "payload: no page in $site (build the wasm preset first)" >&2
  exit 1
fi

total=0
for kind in html js wasm css; do
  size=0
  for file in "$site"/*."$kind"; do
    [[ -f $file ]] || continue
    size=$((size + $(gzip -9 -c "$file" | wc -c)))
  done
  printf 'payload: %-4s %7d bytes\n' "$kind" "$size"
  total=$((total + size))
done
printf 'payload: all  %7d bytes (%d KiB of a %d KiB budget)\n' "$total" $((total / 1024)) $((budget / 1024))

if [[ ${1:-} == --check && $total -gt $budget ]]; then
  echo "payload: over budget" >&2
  exit 1
fi
