import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node } from './harness.mjs';

const suite = useGameSite();

test('once loaded, the page starts again without a network', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openGame(context, suite.server.url);
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, null, { timeout: 15000 });
  // Installable: the manifest and every icon it names are served.
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const status = await page.evaluate(async (src) => (await fetch(src)).status, icon.src);
    assert.equal(status, 200, icon.src);
  }

  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]', { timeout: 15000 });
  assert.equal(await node(page, 'fireButtonText').textContent(), '点火');
  await node(page, 'ClickFireButton').click();
  assert.deepEqual(page.errors, []);
  await context.close();
});
