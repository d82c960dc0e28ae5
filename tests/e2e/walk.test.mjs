// A first expedition on a phone: set out, walk by taps, win a fight with bare
// hands, take the loot and bring it home. The clock is the test's (?manual=1), so
// the seed plays the same walk and the same fight every time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  useGameSite, phoneContext, openGame, node, setOut, mapContent, walkTo, walkerAt, fightWithBareHands,
  storeCounts, saveScreenshot, advance, tapMap, screenOf,
} from './harness.mjs';

// A seed whose first encounter on the stretch below comes within a few rounds and
// falls to bare hands (one of seven of the first sixteen seeds).
const FIGHT_SEED = 1;
const suite = useGameSite();

// A stretch of open ground in the first ring, out from where the walker stands at
// home along a bearing that passes near no place or site, so that walking it meets
// only random encounters, and walking back along it leads home.
function openStretch(map, start = [0, 1]) {
  // Clear of every place by a unit, and of home by enough not to step in.
  const things = [...map.places, ...map.sites].map((p) => ({
    x: p.x,
    y: p.y,
    clearance: p.kind === 'home' ? 0.9 : Math.max(...(p.size ?? [1, 1])) / 2 + 1,
  }));
  const along = (dir, t) => [start[0] + dir[0] * t, start[1] + dir[1] * t];
  for (let degrees = 90; degrees < 450; degrees += 15) {
    const dir = [Math.cos((degrees * Math.PI) / 180), Math.sin((degrees * Math.PI) / 180)];
    let clear = true;
    for (let t = 0.3; t <= 3.5 && clear; t += 0.1) {
      const [x, y] = along(dir, t);
      clear = Math.hypot(x, y) < 4.8 && things.every((p) => Math.hypot(x - p.x, y - p.y) > p.clearance);
    }
    if (clear) return { near: along(dir, 1.5), far: along(dir, 3.5) };
  }
  throw new Error('no open ground around home');
}

test('a first trip: walk by taps, win a fight with bare hands, take the loot and bring it home', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${FIGHT_SEED}`);
  await setOut(page);
  const storeBefore = await storeCounts(page);
  const stretch = openStretch(await mapContent());
  await saveScreenshot(page, 'walk-1-set-out.png', { fullPage: false });
  // The first steps, with the mark of where the walker goes.
  await tapMap(page, stretch.far);
  await advance(page, 20);
  const [x0, y0] = await walkerAt(page);
  assert.ok(Math.hypot(x0, y0 - 1) > 0.3, 'the tap set the walker going');
  await saveScreenshot(page, 'walk-1-walking.png', { fullPage: false });
  // On a phone the walker, where it goes and the HUD are all in view at once.
  const canvas = await page.locator('.map-canvas').boundingBox();
  for (const point of [[x0, y0], stretch.far]) {
    const [sx, sy] = await screenOf(page, point);
    assert.ok(sx > canvas.x && sx < canvas.x + canvas.width && sy > canvas.y && sy < canvas.y + canvas.height, `${point} in view`);
  }
  const hud = await node(page, 'hud').boundingBox();
  assert.ok(hud.y >= canvas.y && hud.y + hud.height <= canvas.y + canvas.height, 'the HUD is over the map');

  // Up and down the stretch until something comes out of the fog; ten pieces of
  // cured meat last about eleven units of walking, so three legs and the way back.
  let met = null;
  for (let leg = 0; leg < 3 && !met; leg++)
    met = await walkTo(page, leg % 2 ? stretch.near : stretch.far, { until: ['attackPlane', 'deadPlane'] });
  assert.equal(met, 'attackPlane', 'an encounter on the stretch');
  const [x, y] = await walkerAt(page);
  assert.ok(Math.hypot(x, y) > 1, 'the walker left home');
  // Everything the fight needs is on a phone's screen at once, and thumb-sized.
  for (const id of ['enemy', 'Player01', 'BoxingAttack', 'Bacon', 'EnemyNameText']) {
    const box = await node(page, id).boundingBox();
    assert.ok(box && box.y >= 0 && box.y + box.height <= 740 && box.x >= 0 && box.x + box.width <= 360, id);
  }
  for (const id of ['BoxingAttack', 'Drug', 'Bacon', 'Lasso']) {
    const box = await node(page, id).boundingBox();
    assert.ok(box.height >= 44 && box.width >= 44, `${id} ${box.width}x${box.height}`);
  }
  assert.ok((await node(page, 'EnemyNameText').textContent()).length > 0);
  await advance(page, 60);
  await saveScreenshot(page, 'walk-2-fight.png', { fullPage: false });

  assert.equal(await fightWithBareHands(page), true, 'the enemy falls');
  const loot = [];
  for (const n of ['01', '02', '03', '04']) {
    const row = node(page, `EncountersEnemyManager/goodsDownText${n}`);
    if (await row.isVisible()) loot.push(await row.textContent());
  }
  assert.ok(loot.length >= 2, `loot ${loot}`);
  await saveScreenshot(page, 'walk-3-loot.png', { fullPage: false });
  await node(page, 'goodsPlaneHide').click();
  assert.equal(await node(page, 'goodsPlane').isVisible(), false);

  // Home again: back along the stretch, then into the village.
  assert.equal(await walkTo(page, [0, 1], { until: ['attackPlane', 'deadPlane'] }), null, 'nothing on the way back');
  assert.equal(await walkTo(page, [0, 0], { until: ['village'] }), 'village');
  assert.equal(await node(page, 'map').isVisible(), false);
  assert.equal(await node(page, 'deadPlane').isVisible(), false);

  // What came home is in the store (its labels show it from the next frame): some
  // loot grew its row by its amount (the village's own work moves other rows).
  await advance(page, 1);
  const storeAfter = await storeCounts(page);
  const grown = loot.filter((row) => {
    const [, name, amount] = row.match(/^(.*?)(\d+)$/);
    return storeAfter[name] - storeBefore[name] === Number(amount);
  });
  assert.ok(grown.length > 0, JSON.stringify({ loot, storeBefore, storeAfter }));
  await saveScreenshot(page, 'walk-4-home.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

const stateOf = (page, key) => page.evaluate((key) => JSON.parse(globalThis.emberwaste.game.exportSave()).values[key], key);

test('a click on a button of the map view works the button alone: the walker stays where it stands', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${FIGHT_SEED}`);
  await setOut(page);
  const target = await stateOf(page, 'Player.target');
  const before = await walkerAt(page);
  await node(page, 'ClickRucksacksButton').click();
  assert.ok(await node(page, 'rucksack').isVisible(), 'the button did its own work');
  await advance(page, 5);
  assert.deepEqual(await stateOf(page, 'Player.target'), target, 'no new target');
  assert.deepEqual(await walkerAt(page), before, 'the walker stays');
  await saveScreenshot(page, 'walk-rucksack.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('dying on the map: the death panel over the village says why, and its button closes it', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${FIGHT_SEED}`);
  await setOut(page);
  // Badly hurt first: the warning shows over the map, in the page's red whatever
  // colour the game's image has.
  await page.evaluate(() => globalThis.emberwaste.game.set('Player.currentHp', '3'));
  await advance(page, 1);
  assert.ok(await node(page, 'HPChickImg').isVisible());
  const [r, g, b] = (await node(page, 'HPChickImg').evaluate((el) => getComputedStyle(el).backgroundColor)).match(/\d+/g).map(Number);
  assert.ok(r > 2 * g && r > 2 * b, `warning colour ${r},${g},${b}`);
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.set('Belongings.baconBelongings', '-2')), '');
  await advance(page, 2);
  assert.ok(await node(page, 'deadPlane').isVisible());
  assert.equal(await node(page, 'deadPlaneNameText01').textContent(), '意识消散');
  assert.equal(
    await node(page, 'deadPlaneDescriptiveText01').textContent(),
    '饥饿感挥之不去，不过这种感觉马上就被熟悉的食物味道冲散了',
  );
  assert.equal(await node(page, 'map').isVisible(), false);
  const leave = await node(page, 'Leave').boundingBox();
  assert.ok(leave.width >= 44 && leave.height >= 44 && leave.y + leave.height <= 740, 'Leave is thumb-sized, on screen');
  const top = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('.modal')?.dataset.id, {
    x: leave.x + leave.width / 2,
    y: leave.y + leave.height / 2,
  });
  assert.equal(top, 'deadPlane');
  await saveScreenshot(page, 'walk-death.png', { fullPage: false });
  await node(page, 'Leave').click();
  assert.equal(await node(page, 'deadPlane').isVisible(), false);
  assert.ok(await node(page, 'village').isVisible());
  assert.deepEqual(page.errors, []);
  await context.close();
});
