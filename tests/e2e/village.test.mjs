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
const SIZES = [['phone', PHONE], ['desktop', DESKTOP]];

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

    // The bar holds wood and the other goods the prices on offer name, as the store
    // counts them; fur went with the last build that took it.
    assert.equal(await node(page, 'stockBar/roomListObj/wood/count').textContent(), '150');
    assert.equal(await node(page, 'stockBar/roomListObj/wood/count').textContent(), await node(page, 'woodText').textContent());
    assert.ok(await node(page, 'stockBar/roomListObj/leather').isVisible());
    assert.equal(await node(page, 'stockBar/roomListObj/fur').isVisible(), false);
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

// The log's messages on the page, oldest first, and the scroll state of the log as
// the next frame shows it (the log scrolls to its end in that frame).
const LOG = '#log-area [role="log"]';
function logState(page) {
  return page.locator(LOG).evaluate(async (el) => {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return {
      top: el.scrollTop,
      fromEnd: el.scrollHeight - el.scrollTop - el.clientHeight,
      bubbles: el.querySelectorAll('.bubble').length,
    };
  });
}
const texts = (page) => page.$$eval(`${LOG} .bubble`, (bubbles) => bubbles.map((b) => b.textContent));

// A busy village's log: builds and trades, every one a message of its own.
async function busyLog(page) {
  await page.evaluate(() => {
    for (let round = 0; round < 6; round++) {
      for (const id of ['ClickTorchButton', 'ClickBoneSpearButton', 'ClickTrapButton', 'ClickframeHouseButton']) {
        const button = document.querySelector(`[data-id="${id}"]`);
        if (button.checkVisibility() && !button.disabled) button.click();
      }
      globalThis.emberwaste.advance(30);
    }
  });
}

for (const [name, viewport] of SIZES) {
  test(`${name}: a reader scrolled up in the log stays there when a message arrives, and a marker leads back down`, async () => {
    const context = await suite.browser.newContext({ viewport });
    const page = await grownVillage(context);
    await busyLog(page);
    let state = await logState(page);
    assert.ok(state.fromEnd < 2, 'pinned to the newest while the reader is at the end');
    assert.ok(state.bubbles > 12, `a log long enough to scroll: ${state.bubbles}`);

    await page.locator(LOG).evaluate((el) => {
      el.scrollTop = 40;
    });
    await node(page, 'ClickTorchButton').click();  // a message arrives
    await advance(page, 5);
    state = await logState(page);
    assert.equal(state.top, 40, 'the reader keeps the place');
    const marker = page.locator('#log-area .log-unread');
    assert.ok(await marker.isVisible());
    await page.evaluate(() => scrollTo(0, 0));
    await saveScreenshot(page, `village-${name}-log-unread.png`, { fullPage: false });

    await marker.click();
    state = await logState(page);
    assert.ok(state.fromEnd < 2, 'back at the newest');
    assert.equal(await marker.isVisible(), false);

    // At the end again, the log follows the newest once more.
    await node(page, 'ClickTorchButton').click();
    await advance(page, 5);
    assert.ok((await logState(page)).fromEnd < 2);

    if (name === 'desktop') {
      // Beside the panels the log is as tall as the window already.
      assert.equal(await page.locator('#log-area .log-expand').isVisible(), false);
      assert.deepEqual(page.errors, []);
      await context.close();
      return;
    }
    // A taller log on a phone, and back.
    const height = await page.locator(LOG).evaluate((el) => el.clientHeight);
    await page.locator('#log-area .log-expand').click();
    assert.equal(await page.locator('#log-area .log-expand').getAttribute('aria-expanded'), 'true');
    assert.ok((await page.locator(LOG).evaluate((el) => el.clientHeight)) > height * 1.5);
    await page.locator('#log-area .log-expand').click();
    assert.equal(await page.locator(LOG).evaluate((el) => el.clientHeight), height);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a message seen again among the newest is one bubble with a count, so routine lines push no news away', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1');
  const apply = (from, bubbles) =>
    page.evaluate(
      ([from, bubbles]) => globalThis.emberwaste.renderer.apply([{ id: 'log', kind: 'log', active: true, from, bubbles }]),
      [from, bubbles],
    );
  await apply(1, ['风停了。', '风停了。']);
  await apply(3, ['<color=#FFEE66>有人来了', '风停了。', '火堆燃烧中。', '风停了。', '火堆燃烧中。']);
  assert.deepEqual((await texts(page)).slice(-3), ['风停了。', '有人来了', '火堆燃烧中。']);
  const repeats = () => page.$$eval(`${LOG} .bubble`, (bs) => bs.slice(-3).map((b) => b.dataset.repeat ?? null));
  assert.deepEqual(await repeats(), ['×4', null, '×2']);
  // Three newer lines between them: the old one is history, the new one news.
  await apply(8, ['甲。', '乙。', '丙。', '有人来了']);
  assert.deepEqual((await texts(page)).slice(-4), ['甲。', '乙。', '丙。', '有人来了']);
  await context.close();
});

for (const [name, viewport] of SIZES) {
  test(`${name}: a reload shows the last messages again`, async () => {
    const context = await suite.browser.newContext({ viewport });
    const page = await grownVillage(context);
    await busyLog(page);
    await advance(page, 1);  // the last press's message is kept at the next frame
    const before = await texts(page);
    assert.ok(before.length > 12);
    await page.reload();  // leaving the page saves it
    await page.waitForSelector('body[data-ready="1"]');
    const after = await texts(page);
    // The new session's opening line, then the story so far: its last hundred messages.
    assert.equal(after[0], '天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石');
    assert.ok(after.length > 50, `messages after the reload: ${after.length}`);
    assert.deepEqual(after.slice(-40), before.slice(-40));
    assert.ok((await logState(page)).fromEnd < 2, 'at the newest');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

// A phone at 200 % zoom is a 180 × 370 window of twice the pixels.
test('at 200 % zoom the tabs keep their captions on a line and a row keeps its − / + together', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 180, height: 370 }, deviceScaleFactor: 2 });
  const page = await grownVillage(context);
  await play(page, { press: ['ClickTradingButton', 'BuyCompassButton'], until: 'ClickAdventureButton' });
  const noSideScroll = () => page.evaluate(() => document.documentElement.scrollWidth <= innerWidth);
  assert.ok(await noSideScroll(), 'nothing runs off to the side');

  // Each tab is as wide as its caption: no caption broken into a column of characters.
  const tabs = await page.$$eval('[role="tab"]', (all) =>
    all.filter((t) => t.checkVisibility()).map((t) => {
      const caption = t.querySelector('.caption').getBoundingClientRect();
      return { text: t.textContent, lines: Math.round(caption.height / parseFloat(getComputedStyle(t).lineHeight)) };
    }),
  );
  assert.equal(tabs.length, 4);
  for (const tab of tabs) assert.equal(tab.lines, 1, `${tab.text} on one line`);

  // A worker row and a packing row: their step buttons side by side on one line.
  const stepsOnOneLine = (rowId) =>
    node(page, rowId).evaluate((row) => {
      const tops = [...row.querySelectorAll(':scope > .step')].map((b) => Math.round(b.getBoundingClientRect().top));
      return tops.length > 1 && tops.every((t) => t === tops[0]);
    });
  await node(page, 'ClickPeopleButton').click();
  assert.ok(await stepsOnOneLine('hunterPeopleRow'), 'the hunters’ − and +');
  await node(page, 'ClickAdventureButton').click();
  await advance(page, 1);
  assert.ok(await stepsOnOneLine('pack/baconObject'), 'the cured meat’s −10 − + +10');
  assert.ok(await noSideScroll());
  await node(page, 'pack/baconObject').evaluate((el) => el.scrollIntoView({ block: 'center' }));
  await saveScreenshot(page, 'village-zoom200-packing.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a phone on its side shows the log beside the panels, and more than a row of them', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 740, height: 360 } });
  const page = await grownVillage(context);
  const log = await page.locator('#log-area').boundingBox();
  const game = await page.locator('#game').boundingBox();
  assert.ok(log.x >= game.x + game.width, 'the log to the right');
  assert.ok(await inView(page, 'ClickRoomButton'));
  assert.ok(await inView(page, 'ClickFireButton'));
  // Scrolled to the builds: they come two by two, under the stocks, beside the log.
  await node(page, 'ClickTrapButton').evaluate((el) => el.scrollIntoView({ block: 'center' }));
  const shown = await page.$$eval('[data-id="buildList"] > button', (all) =>
    all.filter((b) => {
      const r = b.getBoundingClientRect();
      return r.height && r.top >= 0 && r.bottom <= innerHeight;
    }).length,
  );
  assert.ok(shown >= 4, `build buttons in sight: ${shown}`);
  assert.ok(await inView(page, 'stockBar'));
  assert.ok((await page.locator('#log-area').boundingBox()).y < 360, 'the log stays in sight');
  await saveScreenshot(page, 'village-landscape.png', { fullPage: false });
  await context.close();
});

test('settings: the text size scales the page, the speed and reduced motion hold after a reload', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url);
  const fireHeight = () => node(page, 'ClickFireButton').evaluate((el) => el.getBoundingClientRect().height);
  const before = await fireHeight();
  await page.locator('#menu-open').click();
  await page.getByLabel('特大').check();
  await page.getByLabel('2×').check();
  await page.getByLabel('减少动画').check();
  await page.locator('#menu-close').click();
  assert.ok((await fireHeight()) > before * 1.2, 'every size follows the text size');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.options.speed), 2);

  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.ok((await fireHeight()) > before * 1.2);
  assert.equal(await page.evaluate(() => globalThis.emberwaste.options.speed), 2);
  assert.ok(await page.evaluate(() => document.documentElement.classList.contains('reduce-motion')));
  await page.locator('#menu-open').click();
  assert.ok(await page.getByLabel('特大').isChecked());
  assert.ok(await page.getByLabel('减少动画').isChecked());
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('settings: a speed given in the address holds until a speed is picked', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, `${suite.server.url}`, '?speed=5');
  const speed = () => page.evaluate(() => globalThis.emberwaste.options.speed);
  await page.locator('#menu-open').click();
  await page.getByLabel('大', { exact: true }).check();
  assert.equal(await speed(), 5);
  await page.getByLabel('1.5×').check();
  assert.equal(await speed(), 1.5);
  await context.close();
});

test('a quiet "已保存" shows when the autosave lands and when the page saves', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1');
  const sign = page.locator('#saved-sign');
  assert.equal(await sign.isVisible(), false);
  await advance(page, 121 * 60);  // past the autosave's two minutes; written once the page is idle
  await sign.waitFor({ state: 'visible' });
  assert.equal(await sign.textContent(), '已保存');
  await sign.waitFor({ state: 'hidden' });
  // Leaving the page saves it, and says so.
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  assert.ok(await sign.isVisible());
  await context.close();
});

test('a long press or a hover tells what a building is for and what it costs; the press itself builds nothing', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await grownVillage(context);
  // A hover shows the same line as the button's title; done, it still says what it is for.
  assert.match(await node(page, 'ClickTrapButton').getAttribute('title'), /^陷阱：陷阱越多，获得的肉类与毛皮越多。 /);
  assert.equal(
    await node(page, 'ClickTanneryButton').getAttribute('title'),
    '制革坊：有了制革坊村民们可以将毛皮制作成皮革了。 已建成',
  );
  assert.equal(await node(page, 'ClickIronSwordButton').getAttribute('title'), '铁剑：伤害5 200木头 50皮革 20铁');
  // A worker row tells what the job does.
  await node(page, 'ClickPeopleButton').click();
  assert.equal(await node(page, 'hunterPeopleRow').getAttribute('title'), '猎人：进林子打猎，每人每5秒 +1毛皮 +1鲜肉');
  await node(page, 'ClickRoomButton').click();

  const logged = await page.locator(`${LOG} .bubble`).count();
  const huts = await node(page, 'ClickframeHouseButton/built').textContent();
  const hut = node(page, 'ClickframeHouseButton');
  await hut.scrollIntoViewIfNeeded();
  const box = await hut.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(700);
  await page.mouse.up();
  const tip = page.locator('.tip');
  assert.ok(await tip.isVisible());
  assert.match(await tip.textContent(), /^木屋：工人们在森林里搭起一座木屋。 \d+木头$/);
  await saveScreenshot(page, 'village-phone-tip.png', { fullPage: false });
  await advance(page, 1);
  assert.equal(await page.locator(`${LOG} .bubble`).count(), logged, 'no press went through');
  assert.equal(await node(page, 'ClickframeHouseButton/built').textContent(), huts);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('desktop: a new game from the settings asks first and keeps the game left as the backup', async () => {
  const context = await suite.browser.newContext({ viewport: DESKTOP });
  const page = await grownVillage(context);
  await page.evaluate(() => globalThis.emberwaste.game.save());
  const before = await page.evaluate(() => localStorage.getItem('emberwaste.save'));
  await page.locator('#menu-open').click();
  await page.locator('#new-game').click();
  assert.match(await page.locator('#new-game-question').textContent(), /备份/);
  await page.locator('#new-game-no').click();
  assert.ok(await node(page, 'ClickTorchButton').isVisible(), 'nothing lost on a no');
  await page.locator('#new-game').click();
  await Promise.all([page.waitForEvent('load'), page.locator('#new-game-yes').click()]);
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  const backup = JSON.parse(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')));
  assert.equal(backup.values['goods.toolHouse'], JSON.parse(before).values['goods.toolHouse']);
  assert.equal(backup.values['goods.toolHouse'], 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});
