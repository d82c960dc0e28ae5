#!/usr/bin/env node
// What walking the map costs the page under CPU throttling, as on a slow phone: the
// game's own loop at speed 1 walks along the open south of the map for 6 s; the
// script of each animation frame (its callbacks and the work they queue) is timed,
// and every long task (> 50 ms) counted. Median and p95 in ms, frames a second and
// long tasks, for each of 3 runs.
//   node scripts/map-walk-cost.mjs [SITE] [RATE]   (default build/site, 6)
// A site built from another checkout gives its figures to compare.
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? 'build/site');
const rate = Number(process.argv[3] ?? 6);
process.env.EMBERWASTE_SITE = site;
const { serveSite, launchBrowser, phoneContext, openGame } = await import('../tests/e2e/harness.mjs');

const RUNS = 3;
const WALK_MS = 6000;

// Before the page's scripts: each animation frame callback timed until the work it
// queued as microtasks is done, summed per frame; and long tasks counted.
function watchFrames() {
  const own = window.requestAnimationFrame.bind(window);
  const probe = { on: false, frames: [], current: null, longTasks: 0 };
  globalThis.frameProbe = probe;
  window.requestAnimationFrame = (callback) => own((now) => {
    const start = performance.now();
    try {
      callback(now);
    } finally {
      queueMicrotask(() => {
        if (!probe.on) return;
        if (probe.current?.at !== now) probe.frames.push(probe.current = { at: now, ms: 0 });
        probe.current.ms += performance.now() - start;
      });
    }
  });
  new PerformanceObserver((list) => {
    if (probe.on) probe.longTasks += list.getEntries().length;
  }).observe({ type: 'longtask' });
}

// In the page: set out with plenty to eat and drink, encounters off, at the south.
function setOut() {
  const page = globalThis.emberwaste;
  const set = (key, value) => {
    const error = page.game.set(key, String(value));
    if (error) throw new Error(`set ${key}: ${error}`);
  };
  set('goods.compass', 1);
  set('goods.baconNumber', 10);
  page.advance(60);
  page.press('ClickAdventureButton');
  page.press('AddBaconBelongingsNumberPlus');
  page.press('ClickGoOnAdventureButton');
  set('EncountersEnemyManager.chanceMeetingEnemy', 0);
  page.advance(60);
  set('Belongings.watherBelongings', 1000000);
  set('Belongings.baconBelongings', 9);
  set('Player.position', '-15 -17 0');
  set('Player.target', '-15 -17 0');
  page.advance(60);
}

// In the page: a press at a map point, through the camera of the last frame drawn.
function tapAt([x, y]) {
  const page = globalThis.emberwaste;
  const view = page.renderer.maps[0];
  const { width, height } = view.canvas.getBoundingClientRect();
  const unit = height / (2 * view.camera.size);
  page.tap(width / 2 + (x - view.camera.x) * unit, height / 2 + (y - view.camera.y) * unit);
}

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { median: at(0.5), p95: at(0.95) };
}

const server = await serveSite({ isolated: true });
const browser = await launchBrowser();
try {
  for (let run = 0; run < RUNS; run++) {
    const context = await phoneContext(browser);
    await context.addInitScript(watchFrames);
    const page = await openGame(context, server.url, '?dev=1&seed=42');
    await page.evaluate(setOut);
    await page.evaluate(tapAt, [15, -17]);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.waitForTimeout(1000);
    const start = await page.evaluate(() => {
      globalThis.frameProbe.on = true;
      return globalThis.emberwaste.renderer.maps[0].camera.x;
    });
    await page.waitForTimeout(WALK_MS);
    const probe = await page.evaluate(() => {
      const { frameProbe } = globalThis;
      frameProbe.on = false;
      return { frames: frameProbe.frames.map((f) => f.ms), longTasks: frameProbe.longTasks,
        x: globalThis.emberwaste.renderer.maps[0].camera.x };
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    if (Math.abs(probe.x - start) < 1) throw new Error(`the walker did not walk: ${start} to ${probe.x}`);
    const { median, p95 } = stats(probe.frames);
    console.log(`run ${run + 1} at ${rate}x: work a frame median ${median.toFixed(2)} ms, p95 ${p95.toFixed(2)} ms; ` +
      `${(probe.frames.length / (WALK_MS / 1000)).toFixed(1)} frames a second; long tasks ${probe.longTasks}`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
