import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, keepPressing, waitShown, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

test('with a hut standing a village event opens, is answered and closed', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url, '?speed=60&seed=12345&dev=1');
  await node(page, 'goodsAdd').click();
  const stop = await keepPressing(page, ['ClickFireButton']);
  await waitShown(page, 'ClickframeHouseButton', 60000);
  await node(page, 'ClickframeHouseButton').click();
  await stop();

  await waitShown(page, 'eventPlane', 60000);
  const title = await node(page, 'eventPlaneText').textContent();
  assert.ok(title.length > 0, 'the event has a title');
  assert.ok((await node(page, 'eventDescriptiveText').textContent()).length > 0);
  // The panel covers the screen: the village behind it takes no clicks.
  const fire = await node(page, 'ClickFireButton').boundingBox();
  const onTop = await page.evaluate(
    ({ x, y }) => document.elementFromPoint(x, y)?.closest('[data-id="eventPlane"]') !== null,
    { x: fire.x + fire.width / 2, y: fire.y + fire.height / 2 },
  );
  assert.ok(onTop, 'the event panel is above the village');
  await saveScreenshot(page, 'event-phone.png', { fullPage: false });
  const choice = node(page, 'ClickEventButton01');
  assert.ok((await node(page, 'eventButton01Text').textContent()).length > 0);
  await choice.click();

  // The choice either closes the panel or leaves its outcome with a close button.
  await page.waitForFunction(() => {
    const plane = document.querySelector('[data-id="eventPlane"]');
    const close = document.querySelector('[data-id="CloseEventPlane"]');
    return plane.hidden || close.checkVisibility();
  }, null, { timeout: 10000 });
  if (await node(page, 'CloseEventPlane').isVisible()) await node(page, 'CloseEventPlane').click();
  await node(page, 'eventPlane').waitFor({ state: 'hidden', timeout: 10000 });
  assert.deepEqual(page.errors, []);
  await context.close();
});
