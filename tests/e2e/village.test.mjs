// The village on a phone and on a desktop: the stocks beside the buttons that need
// them, buttons that say whether they can be paid, the open tab, the log that a
// reader can scroll back in and that a reload brings back, the settings. The
// clock is the test's (?manual=1): the same seed plays the same game every time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, play, advance, saveScreenshot, waitForText } from './harness.mjs';

const suite = useGameSite();
const PHONE = { width: 360, height: 740 };
const DESKTOP = { width: 1280, height: 800 };

// A village grown through its builds with the developer's stocks, then left with
// little wood, so that some prices can be paid and some cannot.
const GROW = [
  'ClickEventButton02', 'CloseEventPlane', 'ClickFireButton', 'ClickframeHouseButton', 'ClickTrapButton',
  'ClickHunterHouseButton', 'ClickTanneryButton', 'ClickBaconHouseButton', 'ClickTradeStackButton',
  'ClickToolHouseButton',
];

async function grownVillage(context, query = '?manual=1&dev=1&seed=3') {
  const page = await openGame(context, suite.server.url, query);
  await node(page, 'goodsAdd').click();
  await play(page, { press: GROW, until: 'ClickTradingButton' });
  await play(page, { press: GROW, until: 'ClickTorchButton' });
  return page;
}

function setValue(page, key, value) {
  return page.evaluate(([k, v]) => globalThis.emberwaste.game.set(k, v), [key, value]);
}

// Whether the element's box lies within the window as it is scrolled now.
function inView(page, id) {
  return node(page, id).evaluate((el) => {
    const r = el.getBoundingClientRect();
    return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight;
  });
}

for (const [name, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
  test(`${name}: the building tab's cost goods stay in sight beside its buttons, and short prices are marked`, async () => {
    const context = await (name === 'phone' ? phoneContext(suite.browser) : suite.browser.newContext({ viewport }));
    const page = await grownVillage(context);
    assert.equal(await setValue(page, 'goods.woodNumber', '150'), '');
    await advance(page, 2);

    // The bar holds wood and the other goods the prices name, as the store counts them.
    assert.equal(await node(page, 'stockBar/roomListObj/wood/count').textContent(), '150');
    assert.equal(await node(page, 'stockBar/roomListObj/wood/count').textContent(), await node(page, 'woodText').textContent());
    assert.ok(await node(page, 'stockBar/roomListObj/fur').isVisible());
    assert.equal(await node(page, 'stockBar/tradingObj').isVisible(), false);

    // Scrolled down to the last craft, the wood count is still on the screen.
    const sword = node(page, 'ClickIronSwordButton');
    await sword.scrollIntoViewIfNeeded();
    assert.ok(await inView(page, 'ClickIronSwordButton'));
    assert.ok(await inView(page, 'stockBar/roomListObj/wood'), 'the wood count beside the buttons');

    // 150 wood pays for a torch but not for the iron sword's 200.
    assert.ok(await sword.locator('.short').evaluate((el) => !el.hidden));
    assert.equal(await sword.evaluate((el) => getComputedStyle(el).borderStyle), 'dashed');
    const woodPart = sword.locator('.price span').first();
    assert.equal(await woodPart.textContent(), '200木头');
    assert.equal(await woodPart.evaluate((el) => el.style.color), 'rgb(255, 88, 88)');
    const torch = node(page, 'ClickTorchButton');
    assert.ok(await torch.locator('.short').evaluate((el) => el.hidden));
    assert.notEqual(await torch.evaluate((el) => getComputedStyle(el).borderStyle), 'dashed');
    assert.equal(await torch.locator('.price span').count(), 0);
    assert.match(await node(page, 'ClickTrapButton/built').textContent(), /^已建\d+\/10$/);

    // A done one-off reads as done.
    assert.equal(await node(page, 'ClickHunterHouseButton/price').textContent(), '已建成');
    assert.ok(await node(page, 'ClickHunterHouseButton').isDisabled());

    // The open tab is marked, for screen readers too.
    assert.equal(await node(page, 'ClickRoomButton').getAttribute('aria-selected'), 'true');
    assert.equal(await node(page, 'ClickTradingButton').getAttribute('aria-selected'), 'false');
    assert.equal(await page.locator('[role="tablist"] [role="tab"][aria-selected="true"]').count(), 1);
    await saveScreenshot(page, `village-${name}-building.png`, { fullPage: false });

    // The trading tab: caps and the traded goods instead, and a purchase says what it gives.
    await node(page, 'ClickTradingButton').click();
    await advance(page, 1);
    assert.equal(await node(page, 'ClickTradingButton').getAttribute('aria-selected'), 'true');
    assert.ok(await node(page, 'stockBar/tradingObj/currency').isVisible());
    assert.equal(await node(page, 'stockBar/roomListObj').isVisible(), false);
    assert.match(await node(page, 'BuyScaleButton/price').textContent(), /^10鳞片 ← 1000瓶盖$/);
    await node(page, 'SellLeatherButton').scrollIntoViewIfNeeded();
    assert.ok(await inView(page, 'stockBar/tradingObj/currency'), 'the caps beside the trades');
    await saveScreenshot(page, `village-${name}-trading.png`, { fullPage: false });

    if (name === 'desktop') {
      // The whole stock list stands beside the panels.
      const stores = await node(page, 'stores').boundingBox();
      const panel = await node(page, 'tradingObj').boundingBox();
      assert.ok(stores.x >= panel.x + panel.width, 'the stock list to the right of the panel');
      assert.ok(stores.y < panel.y + panel.height, 'side by side');
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
