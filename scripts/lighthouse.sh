#!/usr/bin/env bash
# Measures the page's first load on a throttled phone: Lighthouse (npm, pinned to a
# version that runs on Debian's Node) in its mobile mode, with Debian's chromium,
# against the built site served compressed (brotli). Build the page first (scripts/play.sh or
# the wasm preset). Prints the performance score, LCP, TBT and CLS.
# Usage: scripts/lighthouse.sh [RUNS]; EMBERWASTE_LIGHTHOUSE_DIR=DIR keeps the
# reports there (report-RUN.json), to read the audits behind the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
site=${EMBERWASTE_SITE:-build/site}
[[ -f $site/index.html ]] || { echo "lighthouse: no page in $site" >&2; exit 1; }
port=${EMBERWASTE_LIGHTHOUSE_PORT:-8123}  # another run may hold the usual one
node scripts/serve-compressed.mjs "$site" "$port" &
server=$!
trap 'kill $server' EXIT
# The server compresses the site before it listens.
for ((try = 0; try < 100; try++)); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
out=${EMBERWASTE_LIGHTHOUSE_DIR:-$(mktemp -d)}
mkdir -p "$out"
for ((run = 1; run <= runs; run++)); do
  npx --yes lighthouse@12.2.3 "http://127.0.0.1:$port/" --chrome-path=/usr/bin/chromium \
    --chrome-flags="--headless=new --no-sandbox" --only-categories=performance \
    --output=json --output-path="$out/report-$run.json" --quiet
  node -e '
    const r = require(process.argv[1]);
    const a = r.audits;
    const v = (k) => a[k].displayValue;
    console.log(`lighthouse: performance ${Math.round(r.categories.performance.score * 100)}, LCP ${v("largest-contentful-paint")}, TBT ${v("total-blocking-time")}, CLS ${v("cumulative-layout-shift")}`);
  ' "$out/report-$run.json"
done
