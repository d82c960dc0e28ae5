#!/usr/bin/env bash
# Measures the page's first load on a throttled phone: Lighthouse (npm, pinned in
# tools/lighthouse's own lockfile to a version that runs on Debian's Node 18) in
# its mobile mode, with Debian's chromium,
# against the built site served compressed (brotli) over HTTPS and HTTP/2. Build the
# page first (scripts/play.sh or the wasm preset). Prints the performance score, LCP,
# TBT and CLS, each also as Lighthouse's unrounded figure (ms; CLS as it is).
# Usage: scripts/lighthouse.sh [RUNS]; EMBERWASTE_LIGHTHOUSE_DIR=DIR keeps the
# reports there (report-RUN.json), to read the audits behind the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
site=${EMBERWASTE_SITE:-build/site}
[[ -f $site/index.html ]] || { echo "lighthouse: no page in $site" >&2; exit 1; }
# Kept out of the tests' packages: it is large and only this measurement needs it.
lighthouse=tools/lighthouse/node_modules/.bin/lighthouse
[[ -x $lighthouse ]] || npm ci --prefix tools/lighthouse --no-audit --no-fund
port=${EMBERWASTE_LIGHTHOUSE_PORT:-8123}  # another run may hold the usual one
out=${EMBERWASTE_LIGHTHOUSE_DIR:-$(mktemp -d)}
mkdir -p "$out"
# Served as a real host serves an installable page: HTTPS (with a certificate made
# for this run only) and HTTP/2. EMBERWASTE_LIGHTHOUSE_HTTP1=1 serves plain HTTP/1.1.
keys=$(mktemp -d)
if [[ -n ${EMBERWASTE_LIGHTHOUSE_HTTP1:-} ]]; then
  url="http://127.0.0.1:$port/"
  node scripts/serve-compressed.mjs "$site" "$port" &
else
  command -v openssl >/dev/null ||
    { echo "lighthouse: HTTPS needs openssl (apt-get install openssl), or set EMBERWASTE_LIGHTHOUSE_HTTP1=1" >&2; exit 1; }
  url="https://127.0.0.1:$port/"
  openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$keys/key.pem" -out "$keys/cert.pem" 2>/dev/null
  node scripts/serve-compressed.mjs "$site" "$port" "$keys/key.pem" "$keys/cert.pem" &
fi
server=$!
trap 'kill $server; rm -rf "$keys"' EXIT
# The server compresses the site before it listens.
for ((try = 0; try < 100; try++)); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
for ((run = 1; run <= runs; run++)); do
  # The certificate is this run's own: the browser is told to take it.
  "$lighthouse" "$url" --chrome-path=/usr/bin/chromium \
    --chrome-flags="--headless=new --no-sandbox --ignore-certificate-errors" --only-categories=performance \
    --output=json --output-path="$out/report-$run.json" --quiet
  node -e '
    const r = require(process.argv[1]);
    const a = r.audits;
    const v = (k) => `${a[k].displayValue} (${+a[k].numericValue.toFixed(3)})`;
    console.log(`lighthouse: performance ${Math.round(r.categories.performance.score * 100)}, LCP ${v("largest-contentful-paint")}, TBT ${v("total-blocking-time")}, CLS ${v("cumulative-layout-shift")}`);
  ' "$out/report-$run.json"
done
