// Places and endings on a phone: a loot place's panels, an ending site's panels,
// the final screen and what the page does once the game has quit. The clock is the
// test's (?manual=1): the same seed plays the same game every time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  useGameSite, phoneContext, openGame, node, setOut, mapContent, walkTo, walkerAt, fightWithBareHands,
  saveScreenshot, advance,
} from './harness.mjs';

const SEED = 2;
const suite = useGameSite();
const VIEW = { width: 360, height: 740 };

// The loot place nearest home that a first trip can use: on the map from the start,
// walked into (not only reached along a chain), no fight, no torch.
function firstLootPlace(map) {
  const chained = new Set(map.places.map((p) => p.next).filter(Boolean));
  const usable = map.places.filter(
    (p) => p.kind === 'place' && p.loot && !p.torch && !p.hidden && !p.reveal && !p.autoLoot && !chained.has(p.id),
  );
  usable.sort((a, b) => Math.hypot(a.x, a.y) - Math.hypot(b.x, b.y));
  assert.ok(usable.length, 'a loot place on the map');
  return usable[0];
}

const CORES = { feiChuan: 1, bingDuZhaDan: 3, anLeTianShi: 5, kongZhiZhongShu: 6 };

// Walks to `target`, fighting out whatever comes on the way; returns the panel
// that stopped the walk (one of `until`), or null when the walker got there.
async function walkThrough(page, target, until) {
  for (;;) {
    const stop = await walkTo(page, target, { until: [...until, 'attackPlane', 'deadPlane'] });
    if (stop !== 'attackPlane') return stop;
    assert.equal(await fightWithBareHands(page), true, 'a fight on the way is won');
    await node(page, 'goodsPlaneHide').click();
  }
}

// Readable and tappable on a phone: every shown button of the panel lies on the
// screen and is at least 44 px each way, and every shown label says something.
async function assertPhoneSized(page, panelId) {
  const buttons = page.locator(`[data-id="${panelId}"] button`);
  for (let i = 0; i < (await buttons.count()); i++) {
    const button = buttons.nth(i);
    if (!(await button.isVisible())) continue;
    const box = await button.boundingBox();
    const id = await button.getAttribute('data-id');
    assert.ok(box.width >= 44 && box.height >= 44, `${id} ${box.width}x${box.height}`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= VIEW.width && box.y + box.height <= VIEW.height, `${id} on screen`);
  }
  const card = await page.locator(`[data-id="${panelId}"] > .modal-card`).boundingBox();
  assert.ok(card.width <= VIEW.width && card.height <= VIEW.height, `${panelId} fits`);
}

// The walker a step from an ending site with the cores it needs, through the
// developer controls: a first trip cannot reach one, and this test is about what
// comes next. A step: the walk in is over before the wastes out there can attack.
async function besideSite(page, site, cores) {
  const [w] = site.size ?? [1, 1];
  const beside = [site.x + w / 2 + 0.4, site.y];
  for (const [key, value] of [
    ['Belongings.dataCoreBelongings', String(cores)],
    ['Player.position', `${beside[0]} ${beside[1]} 0`],
    ['Player.target', `${beside[0]} ${beside[1]} 0`],
  ])
    assert.equal(await page.evaluate(([k, v]) => globalThis.emberwaste.game.set(k, v), [key, value]), '', key);
  await advance(page, 2);
}

const savedDocument = (page) => page.evaluate(() => localStorage.getItem('emberwaste.save'));

// From setting out to the final screen of the first ending site on the map.
async function toTheFinalScreen(page, site, screenshots) {
  const shot = (name) => (screenshots ? saveScreenshot(page, name, { fullPage: false }) : null);
  const plane = (field) => `site/${site.id}/${field}`;
  await besideSite(page, site, 0);
  assert.equal(await walkThrough(page, [site.x, site.y], [plane('eventPlane')]), plane('eventPlane'));
  assert.equal(await node(page, plane('button01TextLabel')).textContent(), `需要${CORES[site.ending]}个核心`);
  await node(page, plane('button01')).click();
  assert.equal(await node(page, plane('overPlane')).isVisible(), false, 'too few cores: nothing opens');
  assert.equal(await node(page, plane('eventTextLabel')).textContent(), site.event.title);
  await assertPhoneSized(page, plane('eventPlane'));
  await shot('site-1-panel.png');

  await page.evaluate((n) => globalThis.emberwaste.game.set('Belongings.dataCoreBelongings', String(n)), CORES[site.ending]);
  await advance(page, 1);
  assert.equal(await node(page, plane('button01TextLabel')).textContent(), '进入');
  await node(page, plane('button01')).click();
  await node(page, plane('overPlane')).waitFor({ state: 'visible' });
  assert.equal(await node(page, plane('overPlaneEventTextLabel')).textContent(), site.over.title);
  await assertPhoneSized(page, plane('overPlane'));
  await shot('site-2-ending.png');

  await node(page, plane('overPlaneButton01')).click();
  await node(page, plane('overPlane02')).waitFor({ state: 'visible' });
  // The final screen is all there is: the map and the village are gone.
  for (const id of ['map', 'village', 'log']) assert.equal(await node(page, id).isVisible(), false, id);
  const middle = await page.evaluate(() => document.elementFromPoint(180, 370)?.closest('.final')?.dataset.id);
  assert.equal(middle, plane('overPlane02'));
  await assertPhoneSized(page, plane('overPlane02'));
  await shot('site-3-final.png');
  return plane;
}

test('a loot place gives its loot on a phone, and an ending site leads to the final screen', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${SEED}`);
  await setOut(page);
  const map = await mapContent();
  const place = firstLootPlace(map);
  const at = (field) => `place/${place.id}/${field}`;

  assert.equal(await walkThrough(page, [place.x, place.y], [at('eventPlane')]), at('eventPlane'));
  assert.equal(await node(page, at('eventTextLabel')).textContent(), place.event.title);
  assert.equal(await node(page, at('descriptionTextLabel')).textContent(), place.event.text);
  assert.equal(await node(page, at('button01TextLabel')).textContent(), place.event.act);
  assert.equal(await node(page, at('button02TextLabel')).textContent(), place.event.leave);
  await assertPhoneSized(page, at('eventPlane'));
  await saveScreenshot(page, 'place-1-event.png', { fullPage: false });

  await node(page, at('button01')).click();
  await node(page, at('goodsPlane')).waitFor({ state: 'visible' });
  const rows = [];
  for (const n of ['01', '02', '03', '04'])
    if (await node(page, at(`goodsDownTextObj${n}`)).isVisible()) rows.push(await node(page, at(`goodsDownText${n}`)).textContent());
  assert.equal(rows.length, place.loot.slots.filter(Boolean).length, `rows ${rows}`);
  assert.ok(rows.every((row) => row.length > 0), `rows ${rows}`);
  await assertPhoneSized(page, at('goodsPlane'));
  await saveScreenshot(page, 'place-2-loot.png', { fullPage: false });

  await node(page, at('button03')).click();
  assert.equal(await node(page, at('goodsPlane')).isVisible(), false);
  // Used: its picture greyed and its icon faded, on the canvas's own data.
  await advance(page, 1);
  const alphas = await page.evaluate((id) => {
    const nodes = globalThis.emberwaste.renderer.nodes;
    return [nodes.get(`place/${id}/sprite`).data.color[3], nodes.get(`place/${id}/icon`).data.color[3]];
  }, place.id);
  assert.deepEqual(alphas.map((a) => Math.round(a * 10) / 10), [0.5, 0.1]);
  await saveScreenshot(page, 'place-3-used.png', { fullPage: false });

  const site = map.sites.find((s) => !s.hidden);
  const plane = await toTheFinalScreen(page, site, true);

  // Quitting closes the game: the final screen stays, with a note and one way on.
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(resolve)));  // the autosave written
  const lastSave = await savedDocument(page);
  await node(page, plane('overButton')).click();
  const note = page.locator('#closed');
  await note.waitFor({ state: 'visible' });
  assert.equal(await note.locator('h2').textContent(), '游戏已结束');
  assert.ok(await node(page, plane('overPlane02')).isVisible(), 'the final screen stays');
  assert.equal(await node(page, plane('overButton')).isVisible(), false, 'its quit button has done its work');
  assert.equal(await page.locator('#closed button').count(), 1);
  assert.ok(await page.locator('#closed button').isVisible());
  assert.equal(await page.locator('#menu-open').isVisible(), false);
  await saveScreenshot(page, 'site-4-closed.png', { fullPage: false });

  // Nothing was saved on the way out: a reload resumes from the last save.
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await savedDocument(page), lastSave);
  assert.equal(await node(page, plane('overPlane02')).isVisible(), false);
  assert.equal(await page.locator('#closed').isVisible(), false);
  assert.equal(await node(page, 'map').isVisible(), JSON.parse(lastSave).shown.map === true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('leaving a place\'s panel with a tap leaves the walker where it stood', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${SEED}`);
  await setOut(page);
  const place = firstLootPlace(await mapContent());
  const at = (field) => `place/${place.id}/${field}`;
  assert.equal(await walkThrough(page, [place.x, place.y], [at('eventPlane')]), at('eventPlane'));
  // The panel holds the walker from its first frame on; a player reads it for a
  // moment before the finger comes down on 离开 (a tap on the panel, not the map).
  await advance(page, 1);
  const stood = await walkerAt(page);
  await node(page, at('button02')).tap();
  assert.equal(await node(page, at('eventPlane')).isVisible(), false);
  await advance(page, 30);
  const [x, y] = await walkerAt(page);
  assert.ok(Math.hypot(x - stood[0], y - stood[1]) < 0.05, `moved from ${stood} to ${[x, y]}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the closed game\'s one button starts a new game and keeps the last save as the backup', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, `?manual=1&dev=1&seed=${SEED}`);
  await setOut(page);
  const site = (await mapContent()).sites.find((s) => !s.hidden);
  const plane = await toTheFinalScreen(page, site, false);
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(resolve)));  // the autosave written
  const lastSave = await savedDocument(page);
  assert.ok(lastSave, 'an autosave came while the village was played');
  await node(page, plane('overButton')).click();
  await page.locator('#closed button').waitFor({ state: 'visible' });

  await Promise.all([page.waitForEvent('load'), page.locator('#closed button').click()]);
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  assert.equal(await node(page, 'village').isVisible(), true);
  assert.equal(await page.evaluate(() => localStorage.getItem('emberwaste.save.backup')), lastSave);
  assert.deepEqual(page.errors, []);
  await context.close();
});
