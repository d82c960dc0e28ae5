// Small things a thumb and an eye meet: the settings' choices are thumb-sized, and
// the fire's glow is gone, not a sliver, once the walker is home again, and the
// log shows its newest lines there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, setOut, walkTo, advance, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

test('every choice of the settings is at least 44 px tall', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1');
  await page.locator('#menu-open').tap();
  const heights = await page.$$eval('#menu .settings label', (labels) =>
    labels.map((label) => [label.textContent, label.getBoundingClientRect().height]),
  );
  assert.equal(heights.length, 9);
  for (const [label, height] of heights) assert.ok(height >= 44, `${label}: ${height}px`);
  // A tap anywhere on a label picks its choice.
  const label = page.locator('#menu .settings label', { hasText: '特大' });
  const box = await label.boundingBox();
  await page.touchscreen.tap(box.x + box.width - 4, box.y + 4);
  assert.ok(await page.locator('input[name="text-size"][value="1.3"]').isChecked());
  await context.close();
});

test('after a return home the glow of the fire is gone, not a sliver above the tabs', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=1');
  assert.ok(await node(page, 'backdrop').isVisible(), 'a village fire glows');
  await setOut(page);
  assert.equal(await walkTo(page, [0, 0], { until: ['village'] }), 'village');
  await advance(page, 60);
  assert.equal(await node(page, 'backdrop').isVisible(), false);
  const tabs = await node(page, 'tabs').boundingBox();
  const bar = await page.locator('.log-area').boundingBox();
  assert.ok(tabs.y - (bar.y + bar.height) < 40, 'the tabs right under the log');
  // The log, its line on the map, has its room back and shows its newest.
  await page.waitForFunction(() => {
    const log = document.querySelector('#log-area .n-log');
    return log.clientHeight > 100 && log.scrollHeight - log.scrollTop - log.clientHeight < 2;
  });
  await saveScreenshot(page, 'details-home-again.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});
