import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, logTexts, waitForLog, waitForText } from './harness.mjs';

const OPENING = '天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石';
const suite = useGameSite();

test('a new game shows the cold hut, the fire button and the opening line', async () => {
  const context = await phoneContext(suite.browser);
  const asked = [];
  context.on('request', (request) => asked.push(new URL(request.url()).pathname));
  const page = await openGame(context, suite.server.url);
  // The page's script comes inside the page: no request of its own on a slow line.
  assert.deepEqual(asked.filter((path) => path.endsWith('.js') && path !== '/sw.js'), []);
  assert.ok(asked.includes('/emberwaste.wasm'), asked.join(' '));
  assert.equal(await node(page, 'houseButtonText').textContent(), '寒冷小黑屋');
  assert.ok(await node(page, 'houseButtonText').isVisible());
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  assert.ok(await node(page, 'ClickFireButton').isEnabled());
  assert.deepEqual(await logTexts(page), [OPENING]);
  // Later groups wait for the story.
  assert.equal(await node(page, 'ClickCollectWoodButton').isVisible(), false);
  assert.equal(await page.locator('#storage-notice').isVisible(), false);
  // The log laid its bubbles out with the page's own font, measured on a canvas.
  const font = await page.evaluate(() => globalThis.emberwaste.module.ewFontFamily);
  assert.equal(font, await page.evaluate(() => getComputedStyle(document.body).fontFamily));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('lighting the fire writes its message, relabels the button and starts the cooldown', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url);
  await node(page, 'ClickFireButton').click();
  await waitForLog(page, '火堆的光芒映过窗户射进了黑暗。');
  await waitForText(page, 'fireButtonText', '增加木柴');
  // The overlay covers the button while it cools down, and the button comes back.
  assert.ok(await node(page, 'ClickFireButton').isDisabled());
  const fill = await node(page, 'ClickFireButton/cooldown').evaluate((el) => Number(el.style.getPropertyValue('--fill')));
  assert.ok(fill > 0 && fill <= 1, `cooldown fill ${fill}`);
  await page.waitForFunction(() => !document.querySelector('[data-id="ClickFireButton"]').disabled, null, {
    timeout: 10000,
  });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('colour tags colour the text and are never read as markup', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?speed=20');
  await node(page, 'ClickFireButton').click();
  // The stranger's story is yellow and arrives on its own after the fire is lit.
  const line = '一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。';
  await waitForLog(page, line);
  const bubble = page.locator('#log-area .bubble', { hasText: line });
  assert.equal(await bubble.locator('span').evaluate((el) => getComputedStyle(el).color), 'rgb(255, 238, 102)');
  assert.equal(await bubble.evaluate((el) => el.innerHTML.includes('&lt;color')), false);
  assert.equal(await bubble.locator('span').count(), 1);
  await context.close();
});

test('with the storage refused the game runs and says progress is not kept', async () => {
  const context = await phoneContext(suite.browser);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('refused', 'SecurityError');
      },
    });
  });
  const page = await openGame(context, suite.server.url);
  const notice = page.locator('#storage-notice');
  assert.ok(await notice.isVisible());
  assert.match(await notice.textContent(), /进度不会被保存/);
  await node(page, 'ClickFireButton').click();
  await waitForLog(page, '火堆的光芒映过窗户射进了黑暗。');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the log keeps the newest few hundred bubbles, pinned to the newest, as a live region', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url);
  const log = page.locator('#log-area [role="log"]');
  assert.equal(await log.getAttribute('aria-live'), 'polite');
  // A long game's worth of messages, handed to the renderer as one frame's change.
  await page.evaluate(() => {
    const bubbles = Array.from({ length: 1000 }, (_, i) => `<color=#FF5858>消息 ${i}`);
    globalThis.emberwaste.renderer.apply([{ id: 'log', kind: 'log', active: true, from: 1, bubbles }]);
  });
  const count = await log.locator('.bubble').count();
  assert.ok(count >= 200 && count <= 500, `bubbles in the page: ${count}`);
  assert.equal(await log.locator('.bubble').last().textContent(), '消息 999');
  // At its end by the next frame.
  const pinned = await log.evaluate(async (el) => {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return el.scrollHeight - el.scrollTop - el.clientHeight;
  });
  assert.ok(pinned < 2, `distance from the bottom: ${pinned}`);
  await context.close();
});

test('on a wide screen the log stands beside the panels', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await openGame(context, suite.server.url);
  const log = await page.locator('#log-area').boundingBox();
  const game = await page.locator('#game').boundingBox();
  assert.ok(log.x >= game.x + game.width, 'log to the right of the panels');
  assert.ok(log.y < game.y + game.height && game.y < log.y + log.height, 'side by side');
  await context.close();
});
