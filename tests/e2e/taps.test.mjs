// Taps on a phone go where they are aimed: a finger on 背包, the open rucksack or
// the HUD works that control and never walks the walker off toward the point
// under it; only the map's own ground steers. Real touch taps at 360×740.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, setOut, advance, walkerAt, tapMap } from './harness.mjs';

const suite = useGameSite();

// Where the walker goes: the mark's point while it is walking, null at rest.
function targetOf(page) {
  return page.evaluate(() => {
    const mark = globalThis.emberwaste.renderer.nodes.get('player/target');
    return mark.data.active ? mark.data.pos.slice(0, 2) : null;
  });
}

// Taps every control over the map that a player's thumb finds there, with a frame
// after each as a phone's finger gives it.
async function tapTheControls(page) {
  const rucksack = node(page, 'ClickRucksacksButton');
  await rucksack.tap();
  await advance(page, 2);
  assert.ok(await node(page, 'rucksack').isVisible(), '背包 opens the rucksack');
  for (const row of await page.locator('[data-id="rucksack"] > :not([hidden])').all()) {
    await row.tap();
    await advance(page, 2);
  }
  const panel = await node(page, 'rucksack').boundingBox();
  await page.touchscreen.tap(panel.x + panel.width - 6, panel.y + 6);
  await advance(page, 2);
  await rucksack.tap();
  await advance(page, 2);
  assert.equal(await node(page, 'rucksack').isVisible(), false, '背包 again closes it');
  for (const row of ['hud/hp', 'hud/waterRow', 'hud/baconRow', 'hud/carryRow']) {
    await node(page, row).tap();
    await advance(page, 2);
  }
  const hud = await node(page, 'hud').boundingBox();
  await page.touchscreen.tap(hud.x + hud.width - 4, hud.y + hud.height / 2);
  await advance(page, 2);
}

test('a tap on 背包, the rucksack or the HUD leaves the walker where it stands and where it goes', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=3');
  await setOut(page);
  // No encounter on these few steps: only the taps decide where the walker goes.
  const set = ([key, value]) => globalThis.emberwaste.game.set(key, value);
  assert.equal(await page.evaluate(set, ['EncountersEnemyManager.chanceMeetingEnemy', '0']), '');

  // Just set out: standing beside home, going nowhere.
  const standing = await walkerAt(page);
  await tapTheControls(page);
  await advance(page, 30);
  assert.deepEqual(await walkerAt(page), standing, 'nothing walked the walker');
  assert.equal(await targetOf(page), null, 'and it is going nowhere');
  assert.ok(await node(page, 'map').isVisible(), 'still out on the map');

  // On the way: the taps change neither where it goes nor the line it walks.
  await tapMap(page, [standing[0] + 1.5, standing[1] + 1]);
  await advance(page, 6);
  const target = await targetOf(page);
  assert.ok(target, 'a tap on the ground sets it going');
  const [x0, y0] = await walkerAt(page);
  await tapTheControls(page);
  assert.deepEqual(await targetOf(page), target, 'the target stays');
  const [x1, y1] = await walkerAt(page);
  const cross = (x1 - x0) * (target[1] - y0) - (y1 - y0) * (target[0] - x0);
  assert.ok(Math.hypot(x1 - x0, y1 - y0) > 0.05, 'it walked on');
  assert.ok(Math.abs(cross) < 1e-3, 'along the same line');
  assert.deepEqual(page.errors, []);
  await context.close();
});
