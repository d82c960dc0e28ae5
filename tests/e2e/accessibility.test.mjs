// An accessibility audit (axe-core) of the village, the settings, the expedition view
// and an open village event, on a phone and on a desktop: no serious or critical violation.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import { useGameSite, phoneContext, openGame, node, play, setOut, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

const GROW = [
  'ClickEventButton02', 'CloseEventPlane', 'ClickFireButton', 'ClickframeHouseButton', 'ClickTrapButton',
  'ClickHunterHouseButton', 'ClickTanneryButton', 'ClickBaconHouseButton', 'ClickTradeStackButton',
];

// The serious and critical violations, each with the nodes it was found on.
async function seriousViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.slice(0, 5).map((n) => `${n.target.join(' ')}: ${n.failureSummary}`) }));
}

// Answers the open event and closes it.
async function answerEvent(page) {
  await node(page, 'ClickEventButton02').click();
  if (await node(page, 'CloseEventPlane').isVisible()) await node(page, 'CloseEventPlane').click();
  await node(page, 'eventPlane').waitFor({ state: 'hidden' });
}

for (const [name, viewport] of [['phone', null], ['desktop', { width: 1280, height: 800 }]]) {
  test(`${name}: the village, the settings, an open event and the expedition view pass the audit`, async () => {
    const context = viewport ? await suite.browser.newContext({ viewport }) : await phoneContext(suite.browser);
    const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=5');
    await node(page, 'goodsAdd').click();
    await play(page, { press: GROW, until: 'ClickTradingButton' });
    assert.deepEqual(await seriousViolations(page), [], 'the village');
    await node(page, 'ClickTradingButton').click();
    assert.deepEqual(await seriousViolations(page), [], 'the trading post');
    await page.locator('#menu-open').click();
    assert.deepEqual(await seriousViolations(page), [], 'the settings');
    await page.locator('#menu-close').click();

    // A village event, open and waiting for its answer.
    await play(page, { press: ['ClickFireButton'], until: 'eventPlane' });
    assert.deepEqual(await seriousViolations(page), [], 'an open event');
    await saveScreenshot(page, `audit-${name}-event.png`, { fullPage: false });
    await answerEvent(page);

    await setOut(page);
    assert.deepEqual(await seriousViolations(page), [], 'the expedition view');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
