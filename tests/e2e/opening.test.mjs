import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  useGameSite, phoneContext, openGame, node, keepPressing, waitForLog, waitShown, waitForText, saveScreenshot,
} from './harness.mjs';

const FIRST_LINE = '一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。';
const SECOND_LINE = '陌生人冻得发抖并且言语不清，不知所云。';
const TRAP_BUILT = '陷阱越多，获得的肉类与毛皮越多。';

const suite = useGameSite();

function overlaps(a, b) {
  return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
}

test('the opening: fire, the stranger, gathering after her second line, a trap for 10 wood', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?speed=30&seed=7');

  // Whenever a bubble arrives, note whether the gathering button was shown by then.
  await page.evaluate(({ first, second }) => {
    window.__seen = [];
    const log = document.querySelector('#log-area [role="log"]');
    new MutationObserver(() => {
      const texts = [...log.querySelectorAll('.bubble')].map((b) => b.textContent);
      window.__seen.push({
        first: texts.includes(first),
        second: texts.includes(second),
        gathering: !document.querySelector('[data-id="ClickCollectWoodButton"]').hidden,
      });
    }).observe(log, { childList: true });
  }, { first: FIRST_LINE, second: SECOND_LINE });

  const stop = await keepPressing(page, ['ClickFireButton', 'ClickCollectWoodButton']);
  await waitForLog(page, FIRST_LINE);
  await waitForLog(page, SECOND_LINE);
  await waitShown(page, 'ClickCollectWoodButton');
  const seen = await page.evaluate(() => window.__seen);
  assert.ok(seen.some((s) => s.first && !s.second), 'the first line came alone');
  for (const s of seen) if (!s.second) assert.equal(s.gathering, false, 'gathering before the second line');

  await waitShown(page, 'ClickTrapButton', 60000);
  // The store's wood row may not be shown yet: the count as the page holds it.
  await page.waitForFunction(() => Number(globalThis.emberwaste.renderer.nodes.get('woodText').data.text) >= 10, null, {
    timeout: 60000,
  });
  await stop();
  await node(page, 'ClickTrapButton').click();
  await waitForLog(page, TRAP_BUILT);
  const state = JSON.parse(await page.evaluate(() => globalThis.emberwaste.game.exportSave())).values;
  assert.equal(state['goods.trap'], 1);
  // The next trap costs more, and its button says so.
  await waitForText(page, 'ClickTrapButton/price', '20木头');

  // The village keeps growing for a while; then every main block must fit the
  // phone's width without covering another.
  const stopAgain = await keepPressing(page, ['ClickFireButton', 'ClickCollectWoodButton', 'ClickCollectTrapButton']);
  await waitShown(page, 'ClickframeHouseButton', 60000);
  await page.waitForTimeout(1500);
  await stopAgain();
  await saveScreenshot(page, 'village-phone.png');

  const blocks = ['header.bar', '#log-area', '[data-id="tabs"]', '[data-id="roomListObj"]', '[data-id="stores"]'];
  const boxes = [];
  for (const selector of blocks) {
    const box = await page.locator(selector).boundingBox();
    if (box) boxes.push({ selector, ...box });
  }
  assert.ok(boxes.length >= 4, `blocks shown: ${boxes.map((b) => b.selector)}`);
  for (const box of boxes) {
    assert.ok(box.x >= 0 && box.x + box.width <= 360 + 0.5, `${box.selector} fits the width`);
  }
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      assert.ok(!overlaps(boxes[i], boxes[j]), `${boxes[i].selector} overlaps ${boxes[j].selector}`);
    }
  }
  // Every shown button is big enough for a thumb.
  const small = await page.$$eval('button', (buttons) =>
    buttons
      .filter((b) => b.checkVisibility())
      .map((b) => ({ id: b.dataset.id ?? b.id, rect: b.getBoundingClientRect() }))
      .filter(({ rect }) => rect.width < 44 || rect.height < 44)
      .map(({ id }) => id));
  assert.deepEqual(small, []);
  // Every shown price is drawn inside its button.
  const outside = await page.$$eval('.n-button > .price', (prices) =>
    prices
      .filter((p) => p.checkVisibility())
      .filter((p) => {
        const r = p.getBoundingClientRect();
        const b = p.parentElement.getBoundingClientRect();
        return r.left < b.left || r.right > b.right || r.top < b.top || r.bottom > b.bottom;
      })
      .map((p) => p.dataset.id));
  assert.deepEqual(outside, []);
  assert.deepEqual(page.errors, []);
  await context.close();
});
