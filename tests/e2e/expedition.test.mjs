import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, setOut, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

test('setting out swaps the village for the map, with the walker drawn on it', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?manual=1&seed=3&dev=1');
  await setOut(page);
  assert.equal(await node(page, 'village').isVisible(), false);
  const canvas = page.locator('.map-canvas');
  const box = await canvas.boundingBox();
  assert.ok(box.width >= 300 && box.height >= 300, `map size ${box.width}x${box.height}`);
  assert.ok(box.y >= 0 && box.y + box.height <= 740, 'the map is in view');
  // The camera looks at the walker at home: the middle of the map is the walker's colour.
  const [r, g, b] = await canvas.evaluate((el) => {
    const ctx = el.getContext('2d');
    return [...ctx.getImageData(Math.floor(el.width / 2), Math.floor(el.height / 2), 1, 1).data];
  });
  assert.ok(r > 200 && g > 150 && b < 150, `walker colour ${r},${g},${b}`);
  await saveScreenshot(page, 'map-phone.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});
