// What a worker, a build, a craft or a trade does is told by touch: a finger held on
// it shows a tip with what it makes and uses and what it costs, and presses
// nothing; a keyboard's focus shows the same tip. Real touch events at 360×740.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, play, advance, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

const GROW = [
  'ClickEventButton02', 'CloseEventPlane', 'ClickFireButton', 'ClickframeHouseButton', 'ClickTrapButton',
  'ClickHunterHouseButton', 'ClickTanneryButton', 'ClickBaconHouseButton', 'ClickTradeStackButton',
  'ClickToolHouseButton',
];

// A finger down on the middle of the node's left part, held, then lifted; resolves
// to the tip's text, or null when no tip shows.
async function longPress(page, cdp, id, { holdMs = 700, screenshot } = {}) {
  const target = node(page, id);
  await target.scrollIntoViewIfNeeded();
  const box = await target.boundingBox();
  const point = { x: box.x + Math.min(24, box.width / 2), y: box.y + box.height / 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(holdMs);
  const tip = page.locator('.tip');
  const text = (await tip.isVisible()) ? await tip.textContent() : null;
  if (screenshot) await saveScreenshot(page, screenshot, { fullPage: false });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(50);
  return text;
}

const bubbles = (page) => page.locator('#log-area .bubble').count();

test('a long press on a worker row, a build, a craft or a trade tells what it does and presses nothing', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=3');
  await node(page, 'goodsAdd').click();
  await play(page, { press: GROW, until: 'ClickTradingButton' });
  await play(page, { press: GROW, until: 'ClickTorchButton' });
  const cdp = await context.newCDPSession(page);
  const logged = await bubbles(page);

  const hutsBuilt = await node(page, 'ClickframeHouseButton/built').textContent();
  assert.match(await longPress(page, cdp, 'ClickframeHouseButton'), /^木屋：工人们在森林里搭起一座木屋。 \d+木头$/);
  assert.equal(await longPress(page, cdp, 'ClickTorchButton'), '火把：进黑暗之处要用 1木头 1布料');

  await node(page, 'ClickPeopleButton').tap();
  await advance(page, 1);
  const hunters = await node(page, 'hunterPeopleNumberText').textContent();
  assert.equal(
    await longPress(page, cdp, 'hunterPeopleRow', { screenshot: 'explain-worker-tip.png' }),
    '猎人：进林子打猎，每人每5秒 +1毛皮 +1鲜肉',
  );
  // Held on the row's + button: the row's tip, and no worker added.
  assert.equal(await longPress(page, cdp, 'AddHunterPeopleNumber'), '猎人：进林子打猎，每人每5秒 +1毛皮 +1鲜肉');
  assert.equal(await longPress(page, cdp, 'woodPeopleRow'), '伐木工：没分到活的人都去砍柴，每人每5秒 +1木头');

  await node(page, 'ClickTradingButton').tap();
  await advance(page, 1);
  assert.equal(await longPress(page, cdp, 'BuyScaleButton'), '购买鳞片：10鳞片 ← 1000瓶盖');

  // A short hold is a press, and shows no tip.
  assert.equal(await longPress(page, cdp, 'ClickPeopleButton', { holdMs: 60 }), null);
  await advance(page, 1);
  assert.equal(await node(page, 'hunterPeopleNumberText').textContent(), hunters, 'no worker added');
  await node(page, 'ClickRoomButton').tap();
  await advance(page, 1);
  assert.equal(await node(page, 'ClickframeHouseButton/built').textContent(), hutsBuilt, 'no hut built');
  assert.equal(await bubbles(page), logged, 'no press said anything');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a keyboard focus on a build or a worker row shows its tip', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=3');
  await node(page, 'goodsAdd').click();
  await play(page, { press: GROW, until: 'ClickTradingButton' });
  const focusTip = async (id) => {
    await page.keyboard.press('Tab');  // the page is in keyboard use from here on
    await node(page, id).focus();
    const tip = page.locator('.tip');
    return (await tip.isVisible()) ? tip.textContent() : null;
  };
  assert.match(await focusTip('ClickframeHouseButton'), /^木屋：工人们在森林里搭起一座木屋。 \d+木头$/);
  await node(page, 'ClickPeopleButton').press('Enter');
  await advance(page, 1);
  assert.equal(await focusTip('woodPeopleRow'), '伐木工：没分到活的人都去砍柴，每人每5秒 +1木头');
  assert.equal(await focusTip('ReduceHunterPeopleNumber'), '猎人：进林子打猎，每人每5秒 +1毛皮 +1鲜肉');
  assert.deepEqual(page.errors, []);
  await context.close();
});
