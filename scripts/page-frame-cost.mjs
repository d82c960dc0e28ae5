#!/usr/bin/env node
// What one game frame costs the page: the module's frame and the glue around it,
// reading what changed included, the DOM work not. Mean µs per `frames(1)` and its
// reading, in a grown village and on the map (walking, and in a fight, as the
// benchmarks walk and fight there), in headless Chromium (playwright-core, Debian's
// chromium) against the site served locally; the page is opened with ?manual=1&dev=1,
// so that only these calls run frames.
//   node scripts/page-frame-cost.mjs [SITE]   (default build/site; a site built from
//   another checkout gives its figures to compare)
// The page is served cross-origin isolated, so that its clock is exact to 5 µs
// (100 µs otherwise: a batch of 240 frames would be timed in steps of 0.42 µs a
// frame). The frames are timed in batches, after as many untimed ones (the engine
// compiles the module's hot code again, optimised, once it has run a while); what a
// batch changed is drawn after its clock stops, so that the page stays as it would be.
// Each figure is the mean over every timed frame (autosaves included), then the
// median of the batches' means; and, for comparison, the module alone: its frames
// and what it writes of them, not read (the page draws nothing of those but the
// camera).
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? 'build/site');
process.env.EMBERWASTE_SITE = site;
const { serveSite, launchBrowser, phoneContext, openGame } = await import('../tests/e2e/harness.mjs');

const VILLAGE_BATCHES = 12;
const VILLAGE_BATCH_FRAMES = 2400;

// In the page: runs `frames` single frames, timed, and then draws them; with `alone`,
// only the module's frames, read and drawn by nobody. Put in the page once (see
// `timed`), so that the engine optimises its loops as it does the page's own code:
// a function handed to each evaluate would be compiled anew every batch.
function timedFrames({ frames, alone }) {
  const page = globalThis.emberwaste;
  if (alone) {
    const start = performance.now();
    for (let i = 0; i < frames; i++) page.module._ew_frames(1);
    const elapsed = performance.now() - start;
    page.advance(0);  // the camera as it is now, for the next press on the map
    return (elapsed * 1000) / frames;
  }
  // A page before the frames in words had a JSON text to parse.
  const read = (result) => (typeof result === 'string' ? JSON.parse(result) : result);
  const results = [];
  const start = performance.now();
  for (let i = 0; i < frames; i++) results.push(read(page.game.frames(1)));
  const elapsed = performance.now() - start;
  for (const result of results) {
    page.renderer.apply(result.nodes);
    page.renderer.setCamera(result.camera);
  }
  return (elapsed * 1000) / frames;
}

// In the page: developer writes, presses and frames, as the simulator's scripts do.
function setUp(steps) {
  const page = globalThis.emberwaste;
  for (const [what, ...args] of steps) {
    if (what === 'set') {
      const error = page.game.set(args[0], String(args[1]));
      if (error) throw new Error(`set ${args[0]}: ${error}`);
    } else if (what === 'press') {
      page.press(args[0]);
    } else if (what === 'wait') {
      page.advance(Math.round(args[0] * 60));
    }
  }
}

// In the page: a press at a map point, through the camera of the last frame drawn;
// a point beyond the view is pressed as the simulator's `tap` presses it.
function tapAt([x, y]) {
  const page = globalThis.emberwaste;
  const view = page.renderer.maps[0];
  const { width, height } = view.canvas.getBoundingClientRect();
  const unit = height / (2 * view.camera.size);
  page.tap(width / 2 + (x - view.camera.x) * unit, height / 2 + (y - view.camera.y) * unit);
}

// The benchmarks' grown village (as scripts/frame-cost.sh builds it).
function village() {
  const steps = [['set', 'goods.woodNumber', 100000], ['set', 'goods.furNumber', 5000], ['set', 'goods.meatNumber', 5000]];
  for (let i = 0; i < 6; i++) steps.push(['press', 'ClickFireButton'], ['wait', 2.5]);
  steps.push(['wait', 150], ['set', 'goods.tradeStack', 1], ['wait', 30]);
  for (const stock of ['scale', 'leather', 'coal', 'cutter', 'steel', 'sulfur', 'bacon', 'bait', 'currency'])
    steps.push(['set', `goods.${stock}Number`, 2000]);
  for (const [key, value] of [['frameHouse', 12], ['trap', 6], ['smallHandcart', 1], ['hunterHouse', 1],
    ['tannery', 1], ['baconHouse', 1], ['toolHouse', 1], ['stellHouse', 1], ['ordnanceHouse', 1], ['coalMine', 1],
    ['cutterMine', 1], ['sulfurMine', 1], ['compass', 1], ['peopleNumber', 50]])
    steps.push(['set', `goods.${key}`, value]);
  for (const job of ['hunter', 'miner', 'blacksmith', 'steel', 'leather', 'trap', 'bacon', 'ordnance', 'sulfur'])
    steps.push(['set', `goods.${job}PeopleNumber`, 4]);
  steps.push(['wait', 60]);
  return steps;
}

// Set out with plenty to eat and drink, as the map's benchmarks do (bench/MapBench.cpp).
const SET_OUT = [
  ['set', 'goods.compass', 1], ['set', 'goods.baconNumber', 10], ['wait', 1], ['press', 'ClickAdventureButton'],
  ['press', 'AddBaconBelongingsNumberPlus'], ['press', 'ClickGoOnAdventureButton'],
];
const SUPPLIES = [['set', 'Belongings.watherBelongings', 1000000], ['set', 'Belongings.baconBelongings', 9]];
// Walking to and fro along the open south of the map, without encounters: a leg
// takes 15 s; the walker is fed every batch of 4 s (nine cured meat last 10 map
// units) and turns round every third.
const WALKING = [
  ...SET_OUT, ['set', 'EncountersEnemyManager.chanceMeetingEnemy', 0], ['wait', 1], ...SUPPLIES,
  ['set', 'Player.position', '-15 -17 0'], ['set', 'Player.target', '-15 -17 0'], ['wait', 1],
];
const LEG_ENDS = [[15, -17], [-15, -17]];
const WALK_BATCH_FRAMES = 240;
const WALK_BATCHES_A_LEG = 3;
// A fight that does not end: one begins on the first steps, then nobody falls.
const FIGHT = [...SET_OUT, ['set', 'EncountersEnemyManager.chanceMeetingEnemy', 99], ['wait', 1], ...SUPPLIES];
const FIGHT_ON = [
  ['wait', 1.1], ['set', 'EncountersEnemyManager.chanceMeetingEnemy', 0], ['set', 'enemy.currentHp', 1000000],
  ['set', 'enemy.maxHp', 1000000], ['set', 'Player.currentHp', 1000000],
];
const FIGHT_BATCH_FRAMES = 1200;
const MAP_BATCHES = 30;

function summary(perFrame) {
  const mean = perFrame.reduce((a, b) => a + b, 0) / perFrame.length;
  const sorted = [...perFrame].sort((a, b) => a - b);
  return `${mean.toFixed(2)} µs (median batch ${sorted[Math.floor(sorted.length / 2)].toFixed(2)})`;
}

// Times `batches` batches of `run()` and as many of the module alone, by turns (a
// frame, the module alone twice, a frame again: the autosave, every 7,200 frames,
// falls in batches of both kinds), so that both meet the same places of the map and
// the same state of the machine; after as many untimed ones.
async function measure(name, page, batches, run) {
  const isAlone = (i) => i % 4 === 1 || i % 4 === 2;
  for (let i = 0; i < batches; i++) await run(isAlone(i));
  const perFrame = [];
  const alone = [];
  for (let i = 0; i < 2 * batches; i++) {
    if (isAlone(i)) alone.push(await run(true));
    else perFrame.push(await run(false));
  }
  console.log(`${name}: ${summary(perFrame)} a frame; the module alone ${summary(alone)}`);
}

async function openPage(browser, url) {
  const context = await phoneContext(browser);
  const page = await openGame(context, url, '?manual=1&dev=1&seed=42');
  if (!(await page.evaluate(() => crossOriginIsolated)))
    throw new Error('the page is not isolated: its clock is coarse');
  await page.evaluate(`globalThis.timedFrames = ${timedFrames.toString()}`);
  return { context, page };
}

// A batch timed by the page's own copy of timedFrames.
const timed = (page, frames, alone) => page.evaluate((args) => globalThis.timedFrames(args), { frames, alone });

const server = await serveSite({ isolated: true });
const browser = await launchBrowser();
try {
  {
    const { context, page } = await openPage(browser, server.url);
    await page.evaluate(setUp, village());
    await measure('grown village', page, VILLAGE_BATCHES, (alone) =>
      timed(page, VILLAGE_BATCH_FRAMES, alone));
    await context.close();
  }
  {
    const { context, page } = await openPage(browser, server.url);
    await page.evaluate(setUp, WALKING);
    let batch = 0;
    await measure('map, walking', page, MAP_BATCHES, async (alone) => {
      await page.evaluate(setUp, SUPPLIES);
      if (batch % WALK_BATCHES_A_LEG === 0)
        await page.evaluate(tapAt, LEG_ENDS[Math.floor(batch / WALK_BATCHES_A_LEG) % 2]);
      batch++;
      return timed(page, WALK_BATCH_FRAMES, alone);
    });
    await context.close();
  }
  {
    const { context, page } = await openPage(browser, server.url);
    await page.evaluate(setUp, FIGHT);
    await page.evaluate(tapAt, [0, 6]);
    await page.evaluate(setUp, FIGHT_ON);
    if (!(await page.evaluate(() => document.querySelector('[data-id="attackPlane"]').checkVisibility())))
      throw new Error('no fight began');
    await measure('map, in a fight', page, MAP_BATCHES, async (alone) => {
      await page.evaluate(setUp, [['set', 'Player.currentHp', 1000000]]);
      return timed(page, FIGHT_BATCH_FRAMES, alone);
    });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
