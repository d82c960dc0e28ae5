import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, waitForText } from './harness.mjs';

const suite = useGameSite();

const savedDocument = (page) => page.evaluate(() => localStorage.getItem('emberwaste.save'));

async function importText(page, text) {
  await page.locator('#menu-open').click();
  // Filled by script: typing a megabyte into the box would take minutes.
  await page.locator('#save-text').evaluate((box, value) => {
    box.value = value;
  }, text);
  await page.locator('#import').click();
  return page.locator('#menu-status').textContent();
}

// Texts far larger than any save go nowhere near the module; large ones that are
// still taken reach it on its heap. Either way the game plays on.
test('an import too large is refused in plain words, a large one is read and refused, and the game goes on', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  await page.evaluate(() => globalThis.emberwaste.game.save());
  const before = await savedDocument(page);

  const cases = [
    { name: '1.4 million characters', text: `{"game": "${'荒'.repeat(1400000)}"}`, status: /^文本超过 1 MB/ },
    { name: 'just under a megabyte', text: `{"game": "${'x'.repeat(1000000)}"}`, status: /^导入失败，当前进度没有改变：/ },
  ];
  for (const c of cases) {
    assert.match(await importText(page, c.text), c.status, c.name);
    await page.locator('#menu-close').click();
    assert.equal(await page.locator('#fault').count(), 0, c.name);
    assert.equal(await savedDocument(page), before, c.name);
  }
  // The frame loop still runs: the fire's cooldown ends and the fire takes wood.
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'woodText', '99998');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a trap in the module stops the game and says so, with the last save to export and a reload', async () => {
  const context = await phoneContext(suite.browser);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await openGame(context, suite.server.url, '?dev=1');
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  const lastGood = await savedDocument(page);

  // The next frame traps, inside the page's own frame loop.
  await page.evaluate(() => globalThis.emberwaste.game.devTrap());
  const fault = page.locator('#fault');
  await fault.waitFor({ state: 'visible' });
  assert.equal(await fault.locator('h2').textContent(), '游戏出错，已经停下');
  assert.match(await fault.locator('.fault-what').textContent(), /^错误：.*unreachable/);
  assert.equal(await page.evaluate(() => document.getElementById('app').inert), true);
  assert.ok(consoleErrors.length > 0);

  // Nothing is saved after the fault, not even when the page goes away.
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  assert.equal(await savedDocument(page), lastGood);

  await fault.getByRole('button', { name: '导出存档' }).click();
  assert.equal(await fault.locator('textarea').inputValue(), lastGood);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), lastGood);

  await Promise.all([page.waitForEvent('load'), fault.getByRole('button', { name: '重新载入' }).click()]);
  await page.waitForSelector('body[data-ready="1"]');
  await waitForText(page, 'woodText', '99999');
  assert.equal(await page.locator('#fault').count(), 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('an import without storage builds the game anew in the page and plays on', async () => {
  const context = await phoneContext(suite.browser);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('refused', 'SecurityError');
      },
    });
  });
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  const exported = await page.evaluate(() => globalThis.emberwaste.game.exportSave());
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'woodText', '99998');

  let reloaded = false;
  page.on('load', () => {
    reloaded = true;
  });
  assert.match(await importText(page, exported), /浏览器存储不可用/);
  await page.locator('#menu-close').click();
  await waitForText(page, 'woodText', '99999');
  // Drawn anew, once: one element for each node shown.
  assert.equal(await page.locator('[data-id="ClickFireButton"]').count(), 1);
  assert.equal(await page.locator('[data-id="log"]').count(), 1);
  // A fresh start's cooldowns: the fire can be fed at once, and the clock runs.
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'woodText', '99998');
  assert.equal(reloaded, false);
  assert.deepEqual(page.errors, []);
  await context.close();
});
