// Death at a guarded place, on a phone: the walker fights the coal mine's guard with
// bare hands and falls; the death panel says why and what the rucksack lost, and
// reads on a 360 × 740 screen; back on the map, the mine offers the same fight
// again. The clock is the test's (?manual=1): the seed plays the same trip every time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  useGameSite, phoneContext, openGame, node, setOut, mapContent, walkTo, walkerAt, fightWithBareHands,
  saveScreenshot, advance, waitShown,
} from './harness.mjs';

const SEED = 1;
const VIEW = { width: 360, height: 740 };
const suite = useGameSite();

// Walks to `target` a screen's reach at a time, round home's side first (home
// would take the walker in), fighting out what comes on the way, until the
// place's panel opens.
async function walkInto(page, target, panel) {
  assert.equal(await walkTo(page, [Math.sign(target[0]) * 1.5, 1.2], { until: ['attackPlane'] }), null);
  for (let leg = 0; leg < 40; leg++) {
    const [x, y] = await walkerAt(page);
    const far = Math.hypot(target[0] - x, target[1] - y);
    const t = Math.min(1, 2 / far);
    const stop = await walkTo(page, [x + (target[0] - x) * t, y + (target[1] - y) * t], {
      until: [panel, 'attackPlane', 'deadPlane'],
    });
    if (stop === panel) return;
    if (stop === null) continue;
    assert.equal(stop, 'attackPlane', `the walk to ${panel} ends in it`);
    assert.equal(await fightWithBareHands(page), true, 'a fight on the way is won');
    await node(page, 'goodsPlaneHide').click();
  }
  assert.fail(`${panel} not reached`);
}

test('a death at the coal mine names what it took, and the mine is fought for again', async () => {
  const map = await mapContent();
  const mine = map.places.find((p) => p.kind === 'coalMine');
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${SEED}`);
  await setOut(page);
  const panel = `place/${mine.id}/eventPlane`;
  await walkInto(page, [mine.x, mine.y], panel);
  await node(page, `place/${mine.id}/button01`).tap();
  assert.ok(await node(page, 'attackPlane').isVisible());
  // Strikes only, never eating: bare hands do not beat the mine's guard.
  assert.equal(await fightWithBareHands(page, { eatBelow: -1 }), false, 'the walker falls');

  await waitShown(page, 'deadPlane');
  assert.equal(await node(page, 'deadPlaneNameText01').textContent(), '意识消散');
  const lost = await node(page, 'deadPlaneLostText').textContent();
  assert.match(lost, /^失去了：.*熏肉\d/, lost);
  // The whole card on the screen, the line inside it, the button under the thumb.
  const card = await page.locator('[data-id="deadPlane"] > .modal-card').boundingBox();
  assert.ok(card.x >= 0 && card.y >= 0 && card.x + card.width <= VIEW.width && card.y + card.height <= VIEW.height);
  const line = await node(page, 'deadPlaneLostText').boundingBox();
  assert.ok(line.x >= card.x && line.x + line.width <= card.x + card.width, 'the line wraps inside the card');
  const fontSize = await node(page, 'deadPlaneLostText').evaluate((el) => parseFloat(getComputedStyle(el).fontSize));
  assert.ok(fontSize >= 14, `readable: ${fontSize}px`);
  const leave = await node(page, 'Leave').boundingBox();
  assert.ok(leave.height >= 44 && leave.y >= line.y + line.height, 'Leave under the line, thumb-sized');
  await saveScreenshot(page, 'death-panel.png', { fullPage: false });
  await node(page, 'Leave').tap();

  // Out again: the mine is as it was, its panel's first button the same fight.
  await node(page, 'AddBaconBelongingsNumberPlus').tap();
  await node(page, 'ClickGoOnAdventureButton').tap();
  await waitShown(page, 'map');
  await advance(page, 1);
  await walkInto(page, [mine.x, mine.y], panel);
  assert.equal(await node(page, `place/${mine.id}/button01TextLabel`).textContent(), mine.event.act);
  await node(page, `place/${mine.id}/button01`).tap();
  assert.ok(await node(page, 'attackPlane').isVisible());
  assert.equal(await node(page, 'EnemyNameText').textContent(), mine.fight.name);
  assert.deepEqual(page.errors, []);
  await context.close();
});
