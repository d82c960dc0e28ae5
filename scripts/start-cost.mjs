// Measures what drawing the first tree costs the page on a slow phone: in each of
// RUNS fresh pages, the page's renderer builds anew the tree the module hands it at
// start, on a CPU slowed 4× (as Lighthouse's mobile mode does). Prints the median
// time of the build alone and of the build with the layout it causes, and the
// elements the page has once started. Build the page first (the wasm preset).
// Usage: NODE_PATH=/usr/share/nodejs node scripts/start-cost.mjs [RUNS]
import { serveSite, launchBrowser } from '../tests/e2e/harness.mjs';

const runs = Number(process.argv[2] ?? 5);
const THROTTLE = 4;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serveSite();
const browser = await launchBrowser();
const samples = { build: [], layout: [], elements: [] };
try {
  for (let run = 0; run < runs; run++) {
    const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
    const page = await context.newPage();
    await page.goto(`${server.url}?manual=1`);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 60000 });
    samples.elements.push(await page.evaluate(() => document.getElementsByTagName('*').length));
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
    // The same build the page did at start: a new renderer on emptied hosts.
    const [build, layout] = await page.evaluate(() => {
      const game = globalThis.emberwaste;
      const nodes = game.game.tree().nodes;
      document.getElementById('game').replaceChildren();
      document.getElementById('log-area').replaceChildren();
      const renderer = game.makeRenderer();
      const start = performance.now();
      renderer.build(nodes);
      const built = performance.now();
      void document.body.offsetHeight;  // the style and layout the new elements need
      return [built - start, performance.now() - start];
    });
    samples.build.push(build);
    samples.layout.push(layout);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
const ms = (v) => `${v.toFixed(1)} ms`;
console.log(
  `start-cost: renderer.build ${ms(median(samples.build))}, with layout ${ms(median(samples.layout))} ` +
    `(median of ${runs}, CPU ${THROTTLE}× slower); elements at start ${median(samples.elements)}`,
);
