import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, nodeText, waitForText } from './harness.mjs';

const suite = useGameSite();

const savedDocument = (page) => page.evaluate(() => localStorage.getItem('emberwaste.save'));

test('a reload restores the stock saved when the page went away', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  assert.equal(await savedDocument(page), null);  // well before the first autosave

  await page.reload();  // leaving the page saves it
  await page.waitForSelector('body[data-ready="1"]');
  await waitForText(page, 'woodText', '99999');
  await waitForText(page, 'fireButtonText', '增加木柴');
  assert.equal(await page.locator('#notice').isVisible(), false);

  // The next save keeps the one before it as the backup.
  const first = await savedDocument(page);
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'woodText', '99998');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  assert.equal(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')), first);
  assert.notEqual(await savedDocument(page), first);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a save lands even when its backup cannot be written', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  const first = await savedDocument(page);
  await page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'emberwaste.save.backup') throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  const second = await savedDocument(page);
  assert.notEqual(second, first);
  assert.match(second, /99999/);
  assert.equal(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')), null);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a broken save starts a new game, says so and is kept aside', async () => {
  const context = await phoneContext(suite.browser);
  await context.addInitScript(() => {
    if (!sessionStorage.getItem('planted')) {
      sessionStorage.setItem('planted', '1');
      localStorage.setItem('emberwaste.save', '{"game": "emberwaste", "version": 1, "crc32": 1, "values": {');
    }
  });
  const page = await openGame(context, suite.server.url);
  const notice = page.locator('#notice');
  assert.ok(await notice.isVisible());
  assert.ok((await notice.textContent()).length > 0);
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  const kept = await page.evaluate(() => localStorage.getItem('emberwaste.save.broken'));
  assert.match(kept, /"crc32": 1/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('export and import move a game; a failed import changes nothing', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'fireButtonText', '增加木柴');

  await page.locator('#menu-open').click();
  await page.locator('#export').click();
  const exported = await page.locator('#save-text').inputValue();
  assert.equal(JSON.parse(exported).game, 'emberwaste');

  // More wood after the export, saved.
  await page.locator('#menu-close').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  await page.evaluate(() => globalThis.emberwaste.game.save());
  const before = await savedDocument(page);

  await page.locator('#menu-open').click();
  await page.locator('#save-text').fill('{"game": "something else"}');
  await page.locator('#import').click();
  assert.match(await page.locator('#menu-status').textContent(), /导入失败/);
  assert.equal(await savedDocument(page), before);
  assert.equal(await nodeText(page, 'woodText'), '99999');

  await page.locator('#save-text').fill(exported);
  await Promise.all([page.waitForEvent('load'), page.locator('#import').click()]);
  await page.waitForSelector('body[data-ready="1"]');
  const wood = JSON.parse(exported).values['goods.woodNumber'];
  await waitForText(page, 'woodText', String(wood));
  await waitForText(page, 'fireButtonText', '增加木柴');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a new game from the save menu asks first, keeps the game left as the backup and survives a reload', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  const woodOf = (document) => JSON.parse(document).values['goods.woodNumber'];

  await page.locator('#menu-open').click();
  await page.locator('#new-game').click();
  assert.ok(await page.locator('#new-game-ask').isVisible());
  assert.match(await page.locator('#new-game-question').textContent(), /备份/);
  await page.locator('#new-game-no').click();
  assert.equal(await page.locator('#new-game-ask').isVisible(), false);
  assert.equal(await nodeText(page, 'woodText'), '99999');

  await page.locator('#new-game').click();
  await Promise.all([page.waitForEvent('load'), page.locator('#new-game-yes').click()]);
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  assert.equal(await node(page, 'woodObject').isVisible(), false);
  // The game left behind, saved as it was, is the backup.
  const backup = await page.evaluate(() => localStorage.getItem('emberwaste.save.backup'));
  assert.equal(woodOf(backup), 99999);

  // The new game is what a reload brings back, and the backup stays.
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'fireButtonText', '增加木柴');
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  await waitForText(page, 'fireButtonText', '增加木柴');
  assert.notEqual(woodOf(await savedDocument(page)), 99999);
  assert.equal(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')), backup);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a broken save falls back to its backup, says so, and never becomes the backup', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  const woodOf = (document) => JSON.parse(document).values['goods.woodNumber'];
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  await node(page, 'ClickFireButton').click();
  await waitForText(page, 'woodText', '99998');
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  const backup = await page.evaluate(() => localStorage.getItem('emberwaste.save.backup'));
  assert.equal(woodOf(backup), 99999);

  // The save is damaged on disk while the page is away; the page comes back.
  await page.evaluate(() => {
    globalThis.emberwaste.closed = true;  // leaving must not save over the damage
    const save = localStorage.getItem('emberwaste.save');
    localStorage.setItem('emberwaste.save', save.replace(/"goods.woodNumber":[0-9.]+/, '"goods.woodNumber":5.0'));
  });
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  await waitForText(page, 'woodText', '99999');
  const notice = page.locator('#notice');
  assert.ok(await notice.isVisible());
  assert.match(await notice.textContent(), /已从上一次的备份恢复/);
  assert.match(await page.evaluate(() => localStorage.getItem('emberwaste.save.broken')), /"goods.woodNumber":5/);

  // The next save replaces the broken one and leaves the good backup where it is.
  assert.equal(await page.evaluate(() => globalThis.emberwaste.game.save()), 1);
  assert.equal(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')), backup);
  assert.equal(woodOf(await savedDocument(page)), 99999);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The save's checksum, as the game computes it: CRC-32 of the document written
// without its "crc32" member, which comes first since members are sorted.
function resigned(text) {
  const body = `{${text.slice(text.indexOf(',') + 1)}`;
  let crc = 0xffffffff;
  for (const byte of new TextEncoder().encode(body)) {
    crc ^= byte;
    for (let k = 0; k < 8; k += 1) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
  }
  return `{"crc32":${(crc ^ 0xffffffff) >>> 0},${body.slice(1)}`;
}

test('an import that had to mend a value says so after the page starts again from it', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?dev=1');
  await node(page, 'ClickFireButton').click();
  await node(page, 'goodsAdd').click();
  await waitForText(page, 'woodText', '99999');
  const exported = await page.evaluate(() => globalThis.emberwaste.game.exportSave());
  const edited = resigned(exported.replace(/"goods.furNumber":[0-9.]+/, '"goods.furNumber":-5.0'));

  await page.locator('#menu-open').click();
  await page.locator('#save-text').fill(edited);
  await Promise.all([page.waitForEvent('load'), page.locator('#import').click()]);
  await page.waitForSelector('body[data-ready="1"]');
  await waitForText(page, 'woodText', '99999');
  const notice = page.locator('#notice');
  assert.ok(await notice.isVisible());
  assert.match(await notice.textContent(), /超出合理范围，已修正：goods\.furNumber/);
  assert.equal(JSON.parse(await savedDocument(page)).values['goods.furNumber'], 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The autosave's document is made in its frame and stored once the page is idle;
// the alloy set after the frames tells a later document from the autosave's.
const AUTOSAVE_FRAMES = 121 * 60;
const pastTheAutosave = (page, after = () => {}) =>
  page.evaluate(
    ({ frames, after }) => {
      const game = globalThis.emberwaste;
      game.game.set('goods.alloyNumber', '777');
      game.advance(frames);
      const inTheFrames = localStorage.getItem('emberwaste.save');
      game.game.set('goods.alloyNumber', '555');
      new Function(after)();
      const now = localStorage.getItem('emberwaste.save');
      return { inTheFrames, afterThem: now && JSON.parse(now).values['goods.alloyNumber'] };
    },
    { frames: AUTOSAVE_FRAMES, after: `(${after})()` },
  );
const idle = (page) => page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => setTimeout(resolve, 50))));
const alloySaved = async (page, key = 'emberwaste.save') =>
  JSON.parse(await page.evaluate((k) => localStorage.getItem(k), key)).values['goods.alloyNumber'];

test('an autosave is stored after the frames that made it, and then says so', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1');
  assert.deepEqual(await pastTheAutosave(page), { inTheFrames: null, afterThem: null });
  await page.locator('#saved-sign').waitFor({ state: 'visible' });
  assert.equal(await alloySaved(page), 777);
  assert.equal(await page.locator('#storage-notice').isVisible(), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('leaving right after an autosave stores the newest game, the autosave as its backup, and nothing older after', async () => {
  // An ended game saves nothing more of its own: its waiting autosave is what is left.
  const leave = () => window.dispatchEvent(new Event('pagehide'));
  const endThenLeave = () => {
    globalThis.emberwaste.closed = true;
    window.dispatchEvent(new Event('pagehide'));
  };
  const cases = [
    { name: 'playing', leave, saved: 555, backup: 777 },
    { name: 'ended', leave: endThenLeave, saved: 777, backup: null },
  ];
  for (const c of cases) {
    const context = await phoneContext(suite.browser);
    const page = await openGame(context, suite.server.url, '?manual=1&dev=1');
    // Stored as the page goes, not when it next idles (it may never).
    assert.equal((await pastTheAutosave(page, c.leave)).afterThem, c.saved, c.name);
    await idle(page);
    assert.equal(await alloySaved(page), c.saved, c.name);
    const backup = await page.evaluate(() => localStorage.getItem('emberwaste.save.backup'));
    assert.equal(backup && JSON.parse(backup).values['goods.alloyNumber'], c.backup, c.name);
    assert.deepEqual(page.errors, [], c.name);
    await context.close();
  }
});

test('an autosave the storage refuses says progress is not kept, and a later save that lands clears it', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1');
  await pastTheAutosave(page, () => {
    const setItem = Storage.prototype.setItem;
    globalThis.restoreStorage = () => {
      Storage.prototype.setItem = setItem;
    };
    Storage.prototype.setItem = function (key, value) {
      if (key === 'emberwaste.save') throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  const notice = page.locator('#storage-notice');
  await notice.waitFor({ state: 'visible' });
  assert.match(await notice.textContent(), /进度不会被保存/);
  assert.equal(await page.locator('#saved-sign').isVisible(), false);
  assert.equal(await savedDocument(page), null);

  await page.evaluate(() => {
    globalThis.restoreStorage();
    window.dispatchEvent(new Event('pagehide'));
  });
  assert.equal(await notice.isVisible(), false);
  assert.equal(await alloySaved(page), 555);
  assert.deepEqual(page.errors, []);
  await context.close();
});
