// What the player carries, where the player looks: the HUD right after a reload,
// its warning when the water will not last the way home, the armour rows' warning
// and the data cores carried, in the village.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  useGameSite, phoneContext, openGame, node, nodeText, setOut, advance, walkTo, saveScreenshot, waitShown,
} from './harness.mjs';

const suite = useGameSite();

const set = (page, key, value) => page.evaluate(([k, v]) => globalThis.emberwaste.game.set(k, v), [key, value]);

test('the map right after a reload shows the water, cured meat and HP that were carried', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&seed=3&dev=1');
  await setOut(page);
  await walkTo(page, [0, 2.5]);
  await advance(page, 2);
  const before = {};
  for (const id of ['hud/water', 'hud/bacon', 'hud/carry', 'Player/currentHpText']) before[id] = await nodeText(page, id);
  assert.notEqual(before['hud/water'], '0');

  await page.reload();  // leaving the page saves it
  await page.waitForSelector('body[data-ready="1"]');
  await advance(page, 1);
  assert.equal(await node(page, 'map').isVisible(), true);
  for (const [id, text] of Object.entries(before)) assert.equal(await nodeText(page, id), text, id);
  await saveScreenshot(page, 'map-after-reload.png', { fullPage: false });

  // Far from home with a little water, the HUD says it will not last.
  await set(page, 'Belongings.watherBelongings', '1');
  await advance(page, 1);
  await waitShown(page, 'hud/supplyWarning');
  assert.equal(await nodeText(page, 'hud/supplyWarning'), '水不够走回家');
  await saveScreenshot(page, 'map-water-warning.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the packing list warns under the armour rows and shows the cores carried', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&seed=3&dev=1');
  await setOut(page);
  // Home again with armour made and two cores found on the way.
  await set(page, 'goods.armor', '1');
  await set(page, 'goods.leatherArmor', '1');
  await set(page, 'Belongings.dataCoreBelongings', '2');
  await walkTo(page, [0, 0], { until: ['village'] });
  await advance(page, 1);
  await node(page, 'ClickAdventureButton').tap();
  await advance(page, 1);
  const note = node(page, 'adventureObj/armourNote');
  assert.equal(await note.isVisible(), true);
  assert.equal(await note.textContent(), '护甲只在村里护身；带上会失去保护，死了就再也没有');
  assert.equal(await node(page, 'stockBar/adventureObj/dataCore').isVisible(), true);
  assert.equal(await nodeText(page, 'stockBar/adventureObj/dataCore/count'), '2');
  assert.equal(await node(page, 'stockBar/adventureObj/gift').isVisible(), false);
  await saveScreenshot(page, 'village-carried-cores.png', { fullPage: false });
  await note.scrollIntoViewIfNeeded();
  await saveScreenshot(page, 'village-armour-note.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});
