#!/usr/bin/env node
// What the autosave costs the page's frames under CPU throttling, as on a slow
// phone: a grown village is played at speed 1 up to the autosave, and for the two
// seconds around it the script of every animation frame and the longest time
// between two of them are taken, in ms, with the page's own storage write (where the
// page does it outside the frame), over 3 runs.
//   node scripts/autosave-cost.mjs [SITE] [RATE]   (default build/site, 6)
// A site built from another checkout gives its figures to compare.
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? 'build/site');
const rate = Number(process.argv[3] ?? 6);
process.env.EMBERWASTE_SITE = site;
const { serveSite, launchBrowser, phoneContext, openGame } = await import('../tests/e2e/harness.mjs');

const RUNS = 3;

// In the page: times every call of the page's `method` into `into`.
function timeMethod({ method, into }) {
  const page = globalThis.emberwaste;
  const own = page[method];
  globalThis[into] = [];
  if (typeof own !== 'function') return;
  page[method] = function timed(...args) {
    const start = performance.now();
    try {
      return own.apply(this, args);
    } finally {
      globalThis[into].push(performance.now() - start);
    }
  };
}

// In the page: a village with a long game's stock, run up to a second before the
// autosave, then two seconds of frames at speed 1 watched.
async function aroundTheAutosave() {
  const page = globalThis.emberwaste;
  for (const key of ['goods.woodNumber', 'goods.furNumber', 'goods.meatNumber']) page.game.set(key, '12345');
  page.advance(119 * 60);
  globalThis.stepTimes.length = 0;
  let last = performance.now();
  let longestGap = 0;
  const until = last + 2000;
  await new Promise((resolve) => {
    const tick = (now) => {
      longestGap = Math.max(longestGap, now - last);
      last = now;
      if (now < until) requestAnimationFrame(tick);
      else resolve();
    };
    requestAnimationFrame(tick);
  });
  return {
    step: Math.max(...globalThis.stepTimes),
    gap: longestGap,
    write: globalThis.writeTimes.length ? Math.max(...globalThis.writeTimes) : null,
    bytes: (localStorage.getItem('emberwaste.save') ?? '').length,
  };
}

const figures = (values) => values.map((v) => (v === null ? '-' : v.toFixed(1))).join(', ');

const server = await serveSite({ isolated: true });
const browser = await launchBrowser();
try {
  const out = [];
  for (let run = 0; run < RUNS; run++) {
    const context = await phoneContext(browser);
    const page = await openGame(context, server.url, '?dev=1&seed=42');
    await page.evaluate(timeMethod, { method: 'step', into: 'stepTimes' });
    await page.evaluate(timeMethod, { method: 'writeSave', into: 'writeTimes' });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    out.push(await page.evaluate(aroundTheAutosave));
    await context.close();
  }
  console.log(`${site} at ${rate}× CPU, ${RUNS} runs, the autosave of a ${out[0].bytes}-byte save:`);
  console.log(`  the longest frame's script:      ${figures(out.map((o) => o.step))} ms`);
  console.log(`  the longest time between frames: ${figures(out.map((o) => o.gap))} ms`);
  console.log(`  the write outside the frame:     ${figures(out.map((o) => o.write))} ms`);
} finally {
  await browser.close();
  await server.close();
}
