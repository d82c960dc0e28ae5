// The log on a phone's map: its newest line only, opened to its usual size by a tap
// and closed by another; the "有新消息" marker only while something new lies below
// the view, never over a panel. Real touch taps at 360×740.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, setOut, advance, saveScreenshot } from './harness.mjs';

const suite = useGameSite();
const LOG = '#log-area .n-log';

// Read as the next frame shows it: the log scrolls to its end in that frame.
const logBox = (page) =>
  page.locator(LOG).evaluate(async (el) => {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return {
      height: el.getBoundingClientRect().height,
      fromEnd: el.scrollHeight - el.scrollTop - el.clientHeight,
      shown: [...el.children].filter((b) => b.checkVisibility()).map((b) => b.textContent),
      last: el.lastElementChild?.textContent,
    };
  });
const say = (page, texts) =>
  page.evaluate((bubbles) => {
    const { renderer } = globalThis.emberwaste;
    const log = renderer.nodes.get('log');
    renderer.apply([{ id: 'log', kind: 'log', active: true, from: log.el.from ?? 0, bubbles }]);
  }, texts);

test('on the map the log is its newest line, opened and closed by a tap; the marker shows only for news below', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=3');
  await setOut(page);
  await advance(page, 60);
  const marker = page.locator('#log-area .log-unread');

  let log = await logBox(page);
  assert.equal(log.shown.length, 1, 'one line');
  assert.equal(log.shown[0], log.last, 'the newest');
  assert.ok(log.height < 50, `${log.height}px high`);
  const canvas = await page.locator('.map-canvas').boundingBox();
  assert.ok(canvas.height > 740 * 0.6, `the map has the room: ${canvas.height}px`);
  await saveScreenshot(page, 'log-map-folded.png', { fullPage: false });

  // Open: the usual size, read to its end, and it follows what comes.
  await page.locator(LOG).tap();
  log = await logBox(page);
  assert.ok(log.height > 150, `opened to ${log.height}px`);
  assert.ok(log.shown.length > 1);
  assert.ok(log.fromEnd < 2, 'at its end');
  await say(page, ['一阵风吹过废墟。', '远处有狗在叫。', '天色暗了下来。', '沙子打在脸上。', '脚下的路断了。']);
  assert.ok((await logBox(page)).fromEnd < 2, 'following the newest');
  assert.equal(await marker.isVisible(), false, 'nothing new below the view');
  await saveScreenshot(page, 'log-map-open.png', { fullPage: false });

  // Scrolled up, news lights the marker; a panel over the log hides it.
  await page.locator(LOG).evaluate((el) => {
    el.scrollTop = 0;
  });
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop === 0, LOG);
  await page.waitForTimeout(50);  // the scroll is the reader's
  await say(page, ['<color=#FFEE66>有人在呼救。']);
  assert.ok(await marker.isVisible(), 'news below');
  await page.evaluate(() =>
    globalThis.emberwaste.renderer.apply([{ id: 'eventPlane', kind: 'object', active: true }]),
  );
  assert.equal(await marker.isVisible(), false, 'never over a panel');
  await page.evaluate(() =>
    globalThis.emberwaste.renderer.apply([{ id: 'eventPlane', kind: 'object', active: false }]),
  );
  assert.ok(await marker.isVisible());

  // Closed again: one line, the newest, and no marker over it.
  await page.locator(LOG).tap();
  log = await logBox(page);
  assert.ok(log.height < 50);
  assert.deepEqual(log.shown, ['有人在呼救。']);
  assert.equal(await marker.isVisible(), false);
  // No tap on the log reached the map.
  assert.equal(await page.evaluate(() => globalThis.emberwaste.renderer.nodes.get('player/target').data.active), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a log that follows takes its messages without reading its layout, and shows its end by the next frame', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=3');
  const result = await page.evaluate(async () => {
    const { renderer } = globalThis.emberwaste;
    const log = renderer.nodes.get('log');
    const say = (bubbles) =>
      renderer.apply([{ id: 'log', kind: 'log', active: true, from: log.el.from ?? 0, bubbles }]);
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    say(Array.from({ length: 50 }, (_, i) => `旧消息 ${i}`));
    await frame();
    await frame();
    // Every read that makes the browser lay the page out, counted while messages come.
    let reads = 0;
    const counted = [
      [Element.prototype, ['scrollHeight', 'scrollTop', 'clientHeight', 'offsetHeight']],
      [HTMLElement.prototype, ['offsetHeight', 'offsetTop']],
    ];
    const restore = [];
    for (const [proto, names] of counted)
      for (const name of names) {
        const own = Object.getOwnPropertyDescriptor(proto, name);
        if (!own?.get) continue;
        Object.defineProperty(proto, name, { ...own, get() { reads += 1; return own.get.call(this); } });
        restore.push(() => Object.defineProperty(proto, name, own));
      }
    const rect = Element.prototype.getBoundingClientRect;
    Element.prototype.getBoundingClientRect = function counting() { reads += 1; return rect.call(this); };
    for (let i = 0; i < 20; i++) say([`新消息 ${i}`]);
    const readsByMessages = reads;
    Element.prototype.getBoundingClientRect = rect;
    for (const undo of restore) undo();
    // More messages in the frame of the pin, before its scroll is reported: the log
    // goes on following them.
    await frame();
    say(['风停了。']);
    await frame();
    await frame();
    await frame();
    const el = log.el;
    return {
      readsByMessages,
      fromEnd: el.scrollHeight - el.scrollTop - el.clientHeight,
      last: el.lastElementChild.textContent,
      following: log.following,
    };
  });
  assert.equal(result.readsByMessages, 0, 'no layout read while messages come');
  assert.equal(result.last, '风停了。');
  assert.ok(result.fromEnd < 2, `at the end: ${result.fromEnd}px from it`);
  assert.equal(result.following, true);
  assert.equal(await page.locator('#log-area .log-unread').isVisible(), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});
