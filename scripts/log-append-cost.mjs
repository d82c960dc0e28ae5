#!/usr/bin/env node
// What a village press costs the page's message log, under CPU throttling as on a
// slow phone: the press's own task (the module's frame and the page drawing it), the
// part of it spent in the log's append, and the log's work in the next animation
// frame (if it has any there), in ms, median and p95 over the presses of 3 runs.
// The log already holds a full page of bubbles, and the reader is at its end.
//   node scripts/log-append-cost.mjs [SITE] [RATE]   (default build/site, 4)
// A site built from another checkout gives its figures to compare.
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? 'build/site');
const rate = Number(process.argv[3] ?? 4);
process.env.EMBERWASTE_SITE = site;
const { serveSite, launchBrowser, phoneContext, openGame } = await import('../tests/e2e/harness.mjs');

const RUNS = 3;
const PRESSES = 40;

// In the page: times every call of the renderer's `method` into `into`.
function timeMethod({ method, into }) {
  const { renderer } = globalThis.emberwaste;
  const own = renderer[method];
  if (typeof own !== 'function') return;
  globalThis[into] = [];
  renderer[method] = function timed(...args) {
    const start = performance.now();
    try {
      return own.apply(this, args);
    } finally {
      globalThis[into].push(performance.now() - start);
    }
  };
}

// In the page: a full log, then `presses` presses of the fire, each a message, each
// timed alone; the fire's cooldown passes untimed between them, in a task of its own.
async function presses(count) {
  const page = globalThis.emberwaste;
  const log = page.renderer.nodes.get('log');
  const bubbles = Array.from({ length: 300 }, (_, i) => `风从废墟间吹过，第${i}次。`);
  page.renderer.apply([{ id: 'log', kind: 'log', active: true, from: log.el.from ?? 0, bubbles }]);
  page.game.set('goods.woodNumber', '100000');
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  await frame();
  const out = { press: [], append: [], pin: [] };
  for (let i = 0; i < count; i++) {
    page.advance(600);
    await frame();
    globalThis.appendTimes.length = 0;
    if (globalThis.pinTimes) globalThis.pinTimes.length = 0;
    const start = performance.now();
    page.press('ClickFireButton');
    out.press.push(performance.now() - start);
    out.append.push(globalThis.appendTimes.reduce((a, b) => a + b, 0));
    await frame();
    if (globalThis.pinTimes) out.pin.push(globalThis.pinTimes.reduce((a, b) => a + b, 0));
  }
  return out;
}

const stats = (values) => {
  if (!values.length) return 'none';
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(3)} ms, p95 ${at(0.95).toFixed(3)} ms`;
};

const server = await serveSite({ isolated: true });
const browser = await launchBrowser();
try {
  const all = { press: [], append: [], pin: [] };
  for (let run = 0; run < RUNS; run++) {
    const context = await phoneContext(browser);
    const page = await openGame(context, server.url, '?manual=1&dev=1&seed=42');
    await page.evaluate(timeMethod, { method: 'appendBubbles', into: 'appendTimes' });
    await page.evaluate(timeMethod, { method: 'pinLog', into: 'pinTimes' });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const out = await page.evaluate(presses, PRESSES);
    for (const key of Object.keys(all)) all[key].push(...out[key]);
    await context.close();
  }
  console.log(`${site} at ${rate}× CPU, ${RUNS} runs of ${PRESSES} presses of the fire:`);
  console.log(`  the press's task:              ${stats(all.press)}`);
  console.log(`  of it, the log's append:       ${stats(all.append)}`);
  console.log(`  the log in the next frame:     ${stats(all.pin)}`);
} finally {
  await browser.close();
  await server.close();
}
