import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openGame, node, waitForText } from './harness.mjs';

const suite = useGameSite();

// Takes Web Locks and BroadcastChannel away, as on a browser without them: the
// tabs then keep a heartbeat in the storage and talk through storage events.
const withoutLocks = () => {
  Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined, configurable: true });
  delete globalThis.BroadcastChannel;
};

const ways = [
  { name: 'with Web Locks', init: null },
  { name: 'with the storage fallback', init: withoutLocks },
];

// A second tab waits, offering to continue there; continuing stops the first
// after it saved, and the game goes on in the second with every bit of progress.
// Back again the same way.
for (const way of ways) {
  test(`one game per browser ${way.name}: no progress is lost either way`, async () => {
    const context = await phoneContext(suite.browser);
    if (way.init) await context.addInitScript(way.init);
    const first = await openGame(context, suite.server.url, '?dev=1');
    await node(first, 'ClickFireButton').click();
    await node(first, 'goodsAdd').click();
    await waitForText(first, 'woodText', '99999');
    // Well before any autosave: only the hand-over can carry this.
    assert.equal(await first.evaluate(() => localStorage.getItem('emberwaste.save')), null);

    const second = await context.newPage();
    second.errors = [];
    second.on('pageerror', (error) => second.errors.push(error));
    await second.goto(`${suite.server.url}?dev=1`);
    const elsewhere = second.locator('#elsewhere');
    await elsewhere.waitFor({ state: 'visible' });
    assert.equal(await elsewhere.locator('h2').textContent(), '游戏已在别的标签页打开');
    assert.equal(await second.evaluate(() => document.body.dataset.ready), undefined);
    // The first plays on meanwhile (in front: a hidden tab's frames are held back).
    await first.bringToFront();
    await node(first, 'ClickFireButton').click();
    await waitForText(first, 'woodText', '99998');

    await second.bringToFront();
    await elsewhere.locator('button').click();
    await second.waitForSelector('body[data-ready="1"]');
    await first.locator('#moved').waitFor({ state: 'visible' });
    assert.equal(await first.locator('#moved h2').textContent(), '游戏已在别的标签页继续');
    await waitForText(second, 'woodText', '99998');
    assert.equal(await elsewhere.count(), 0);

    // The stopped tab answers nothing and, going away, saves nothing.
    assert.equal(await first.evaluate(() => document.getElementById('app').inert), true);
    await node(second, 'ClickFireButton').click();
    await waitForText(second, 'woodText', '99997');
    assert.equal(await second.evaluate(() => globalThis.emberwaste.game.save()), 1);
    await first.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    const saved = await second.evaluate(() => JSON.parse(localStorage.getItem('emberwaste.save')));
    assert.equal(saved.values['goods.woodNumber'], 99997);

    // And back: the first continues with what the second did.
    await node(second, 'ClickFireButton').click();
    await waitForText(second, 'woodText', '99996');
    await first.bringToFront();
    await Promise.all([first.waitForEvent('load'), first.locator('#moved button').click()]);
    await first.waitForSelector('body[data-ready="1"]');
    await second.locator('#moved').waitFor({ state: 'visible' });
    await waitForText(first, 'woodText', '99996');

    // A tab that closes lets go of the game: a waiting tab starts by itself.
    const third = await context.newPage();
    await third.goto(`${suite.server.url}?dev=1`);
    await third.locator('#elsewhere').waitFor({ state: 'visible' });
    await first.close({ runBeforeUnload: true });
    await second.close();
    await third.waitForSelector('body[data-ready="1"]');
    await waitForText(third, 'woodText', '99996');

    assert.deepEqual(first.errors, []);
    assert.deepEqual(second.errors, []);
    await context.close();
  });
}
