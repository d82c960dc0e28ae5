// The renderer against small trees of its own, without the game: what it draws on
// the map canvas, how the fighters move and float their texts, how the modals
// stack and what a press on the map view sends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useGameSite, phoneContext, openRenderer, node, saveScreenshot } from './harness.mjs';

const suite = useGameSite();

const FOG_RGB = [0x14, 0x16, 0x1b];

// A map of 41 × 39 fog tiles over x −20…20, y −19…19, one place and the walker, and
// the panels of a fight around it.
function tree({ place = [2, 0], walker = [0, 0] } = {}) {
  const nodes = [
    { id: 'game', kind: 'object', active: true, parent: '', style: 'game' },
    { id: 'map', kind: 'object', active: true, parent: 'game', style: 'map' },
    { id: 'fog', kind: 'object', active: true, parent: 'map', style: 'fog' },
  ];
  for (let c = 0; c < 41; c++)
    for (let r = 0; r < 39; r++)
      nodes.push({ id: `fog/${c}/${r}`, kind: 'object', active: true, parent: 'fog', style: 'fog', tag: 'fog', pos: [c - 20, r - 19, 0] });
  nodes.push(
    { id: 'place/well', kind: 'object', active: true, parent: 'map', style: 'place', tag: 'Mine', pos: [...place, 0] },
    { id: 'place/well/sprite', kind: 'sprite', active: true, parent: 'place/well', style: 'ruin', color: [1, 1, 1, 1] },
    { id: 'place/well/icon', kind: 'sprite', active: true, parent: 'place/well', style: 'icon', color: [1, 1, 1, 1] },
    { id: 'place/well/name', kind: 'text', active: true, parent: 'place/well', style: 'caption', text: '枯井', color: [0, 0, 0, 1] },
    { id: 'player', kind: 'object', active: true, parent: 'map', style: 'walker', tag: 'Player', pos: [...walker, 0] },
    { id: 'player/target', kind: 'object', active: true, parent: 'player', style: 'mark' },
    { id: 'ClickRucksacksButton', kind: 'button', active: true, parent: 'map', style: 'button', interactable: true },
    { id: 'ClickRucksacksButton/label', kind: 'text', active: true, parent: 'ClickRucksacksButton', style: 'caption', text: '背包', color: [0, 0, 0, 1] },
    { id: 'place/well/eventPlane', kind: 'object', active: false, parent: 'map', style: 'modal' },
    { id: 'place/well/button02', kind: 'button', active: true, parent: 'place/well/eventPlane', style: 'button', interactable: true },
    { id: 'attackPlane', kind: 'object', active: false, parent: 'game', style: 'modal' },
  );
  nodes.push({ id: 'attackPlane/fighters', kind: 'object', active: true, parent: 'attackPlane', style: 'row' });
  for (const [id, side] of [['enemy', 'enemy'], ['Player01', 'player']]) {
    nodes.push(
      { id, kind: 'object', active: true, parent: 'attackPlane/fighters', style: `fighter ${side}` },
      { id: `${id}/anim`, kind: 'animator', active: true, parent: id, style: 'fighter', state: '', start: 0 },
      { id: `${id}/hitText`, kind: 'text', active: true, parent: id, style: 'hit', text: '', color: [0, 0, 0, 1] },
    );
  }
  nodes.push(
    { id: 'BoxingAttack', kind: 'button', active: true, parent: 'attackPlane', style: 'button', interactable: true },
    { id: 'goodsPlane', kind: 'object', active: false, parent: 'game', style: 'modal' },
    { id: 'goodsText', kind: 'text', active: true, parent: 'goodsPlane', style: 'title', text: '战利品', color: [0, 0, 0, 1] },
    { id: 'deadPlane', kind: 'object', active: false, parent: 'game', style: 'modal' },
    { id: 'deadPlaneNameText01', kind: 'text', active: true, parent: 'deadPlane', style: 'title', text: '意识消散', color: [0, 0, 0, 1] },
    { id: 'site/ship/overPlane02', kind: 'object', active: false, parent: 'game', style: 'final' },
    { id: 'site/ship/overButton', kind: 'button', active: true, parent: 'site/ship/overPlane02', style: 'button', interactable: true },
  );
  return nodes;
}

async function buildMap(page, options, camera = [0, 0, 8]) {
  await page.evaluate(({ nodes, camera }) => {
    window.renderer.build(nodes);
    window.renderer.setCamera(camera);
  }, { nodes: tree(options), camera });
  await page.waitForFunction(() => window.viewport);
}

// The colour of the canvas at a map point, through the camera it was given.
function pixelAt(page, [wx, wy], camera = [0, 0, 8]) {
  return page.evaluate(({ wx, wy, camera }) => {
    const canvas = document.querySelector('.map-canvas');
    const rect = canvas.getBoundingClientRect();
    const unit = rect.height / (2 * camera[2]);
    const x = (wx - camera[0]) * unit + rect.width / 2;
    const y = rect.height / 2 - (wy - camera[1]) * unit;
    const ratio = canvas.width / rect.width;
    return [...canvas.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data].slice(0, 3);
  }, { wx, wy, camera });
}

const near = (a, b, tolerance = 6) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
const apply = (page, changes) => page.evaluate((changes) => window.renderer.apply(changes), changes);
// The ids of the fog tiles within `radius` of a map point.
const tilesAround = ([x, y], radius) => {
  const ids = [];
  for (let c = 0; c < 41; c++)
    for (let r = 0; r < 39; r++) if (Math.hypot(c - 20 - x, r - 19 - y) <= radius) ids.push(`fog/${c}/${r}`);
  return ids;
};

test('the map draws fog, places and the walker on its canvas, with no element for any of them', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page, { place: [2, 0], walker: [0, 0] });
  const elements = await page.evaluate(() => ({
    fog: document.querySelectorAll('[data-id^="fog"]').length,
    place: document.querySelectorAll('[data-id^="place/well/"]:not([data-id$="Plane"]):not([data-id*="button"])').length,
    walker: document.querySelectorAll('[data-id^="player"]').length,
    canvases: document.querySelectorAll('canvas').length,
  }));
  assert.deepEqual(elements, { fog: 0, place: 0, walker: 0, canvases: 1 });

  // Everything lies under the fog, the walker above it.
  assert.ok(near(await pixelAt(page, [2, 0]), FOG_RGB), 'the place is fogged');
  assert.ok(near(await pixelAt(page, [-2, 0]), FOG_RGB), 'empty ground is fogged');
  const walker = await pixelAt(page, [0, 0]);
  assert.ok(walker[0] > 200 && walker[1] > 150 && walker[2] < 150, `walker ${walker}`);

  // Clearing the tiles around the place shows it (its token is not the fog), and
  // only those: ground further off stays fogged.
  await apply(page, tilesAround([2, 0], 1.5).map((id) => ({ id, kind: 'object', active: false })));
  const token = await pixelAt(page, [2, -0.11]);
  assert.ok(!near(token, FOG_RGB, 10), `token ${token}`);
  assert.ok(near(await pixelAt(page, [-3, 0]), FOG_RGB), 'the far ground stays fogged');
  await saveScreenshot(page, 'renderer-map.png', { fullPage: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a place is drawn with its sprite alpha and its icon alpha, and follows the camera', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page, { place: [2, 0], walker: [0, 0] });
  await apply(page, tilesAround([2, 0], 2.5).map((id) => ({ id, kind: 'object', active: false })));
  // The icon's ring stands outside the token: 1.22 token radii of 0.42 units.
  const ring = [2 + 0.42 * 1.22, 0];
  const glyph = [2, -0.11];  // inside the ruin's middle stone
  const look = async () => ({ ring: await pixelAt(page, ring), glyph: await pixelAt(page, glyph) });
  const fresh = await look();
  const brightness = ([r, g, b]) => r + g + b;

  const cases = [
    // [sprite alpha, icon alpha, what changes]
    [1, 0.1, (now) => brightness(now.ring) < brightness(fresh.ring) - 150 && near(now.glyph, fresh.glyph)],
    [0.5, 1, (now) => near(now.ring, fresh.ring) && brightness(now.glyph) < brightness(fresh.glyph) - 100],
    [0, 1, (now) => near(now.ring, fresh.ring) && brightness(now.glyph) < 120],
  ];
  for (const [spriteAlpha, iconAlpha, holds] of cases) {
    await apply(page, [
      { id: 'place/well/sprite', kind: 'sprite', active: true, color: [1, 1, 1, spriteAlpha] },
      { id: 'place/well/icon', kind: 'sprite', active: true, color: [1, 1, 1, iconAlpha] },
    ]);
    const now = await look();
    assert.ok(holds(now), `sprite ${spriteAlpha}, icon ${iconAlpha}: ${JSON.stringify({ fresh, now })}`);
  }

  // The camera looks at the walker wherever it goes.
  await page.evaluate(() => window.renderer.setCamera([3, 1, 8]));
  await apply(page, [{ id: 'player', kind: 'object', active: true, pos: [3, 1, 0] }]);
  const walker = await pixelAt(page, [3, 1], [3, 1, 8]);
  assert.ok(walker[0] > 200 && walker[1] > 150 && walker[2] < 150, `walker ${walker}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Walking only moves the still picture of the map: the place stays at its point
// whether the camera moves a little or far beyond what was drawn around it, and a
// frame's changes and camera are drawn once.
test('the map follows the camera a step at a time and far off, its places where they stand', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page, { place: [2, 0], walker: [0, 0] });
  await apply(page, tilesAround([2, 0], 6).map((id) => ({ id, kind: 'object', active: false })));
  const glyph = [2, -0.11];
  const fresh = await pixelAt(page, glyph);
  assert.ok(!near(fresh, FOG_RGB, 10), `token ${fresh}`);
  await page.evaluate(() => {
    const view = window.renderer.maps[0];
    view.paints = 0;
    const paint = view.paint.bind(view);
    view.paint = () => {
      view.paints++;
      paint();
    };
  });
  // Camera and walker together, as a frame moves them: small steps, then jumps.
  for (const [x, y] of [[0.1, 0], [0.37, 0.21], [1, -1], [3.5, 2], [-1.2, -2.5], [0, 1.5]]) {
    const camera = [x, y, 8];
    await page.evaluate((camera) => {
      window.renderer.apply([{ id: 'player', kind: 'object', active: true, pos: [camera[0], camera[1], 0] }]);
      window.renderer.setCamera(camera);
    }, camera);
    const now = await pixelAt(page, glyph, camera);
    assert.ok(near(now, fresh), `the place at camera ${camera}: ${now} against ${fresh}`);
    const walker = await pixelAt(page, [x, y], camera);
    assert.ok(walker[0] > 200 && walker[1] > 150 && walker[2] < 150, `walker ${walker} at camera ${camera}`);
  }
  assert.equal(await page.evaluate(() => window.renderer.maps[0].paints), 6, 'one draw a frame');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Watches the floating texts the fighters get: [fighter id, text, kind].
async function watchFloats(page) {
  await page.evaluate(() => {
    window.floats = [];
    new MutationObserver((records) => {
      for (const record of records)
        for (const added of record.addedNodes)
          if (added.classList?.contains('float'))
            window.floats.push([added.parentElement.dataset.id, added.textContent, added.classList[1]]);
    }).observe(document.querySelector('[data-id="attackPlane"]'), { childList: true, subtree: true });
  });
}

test('a fighter moves for each play of its animator and floats each hit, the same damage twice too', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page);
  await apply(page, [{ id: 'attackPlane', kind: 'object', active: true }]);
  await watchFloats(page);
  const plays = (id, state, start) => ({ id: `${id}/anim`, kind: 'animator', active: true, state, start });
  const hit = (id, text) => ({ id: `${id}/hitText`, kind: 'text', active: true, text, color: [0, 0, 0, 1] });

  const steps = [
    // [changes of one batch, the floats it adds]
    [[plays('enemy', 'hit', 1), hit('enemy', '-2')], [['enemy', '-2', 'damage']]],
    [[plays('enemy', 'hit', 2)], [['enemy', '-2', 'damage']]],          // same damage, a new hit
    [[plays('enemy', 'hit', 2)], []],                                   // the same play sent again
    [[plays('Player01', 'dodge', 2.5)], [['Player01', '闪避', 'note']]],
    [[plays('Player01', 'attack', 3)], []],
    [[hit('Player01', '+12'), plays('Player01', 'hit', 3.5)], [['Player01', '+12', 'heal']]],
    [[hit('enemy', '束缚'), plays('enemy', 'hit', 4)], [['enemy', '束缚', 'note']]],
  ];
  let expected = [];
  for (const [changes, floats] of steps) {
    await apply(page, changes);
    expected = expected.concat(floats);
    assert.deepEqual(await page.evaluate(() => window.floats), expected, JSON.stringify(changes));
  }
  // Each play moved the picture.
  const moving = await page.evaluate(() => document.querySelector('[data-id="Player01/anim"]').getAnimations().length);
  assert.equal(moving, 1);
  await saveScreenshot(page, 'renderer-fight.png', { fullPage: false });

  // Nothing floats on a closed panel.
  await apply(page, [{ id: 'attackPlane', kind: 'object', active: false }, plays('enemy', 'hit', 5)]);
  assert.equal((await page.evaluate(() => window.floats)).length, expected.length);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('with reduced motion the fighters and their texts only fade and glow, never move', async () => {
  const context = await phoneContext(suite.browser, { reducedMotion: 'reduce' });
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page);
  await apply(page, [{ id: 'attackPlane', kind: 'object', active: true }]);
  for (const [state, start] of [['attack', 1], ['hit', 2], ['dodge', 3]]) {
    await apply(page, [
      { id: 'enemy/hitText', kind: 'text', active: true, text: `-${start}`, color: [0, 0, 0, 1] },
      { id: 'enemy/anim', kind: 'animator', active: true, state, start },
    ]);
    const moves = await page.evaluate(() =>
      [...document.querySelectorAll('[data-id="enemy"] *')]
        .flatMap((el) => el.getAnimations())
        .flatMap((a) => a.effect.getKeyframes())
        .filter((frame) => frame.transform && frame.transform !== 'none'),
    );
    assert.deepEqual(moves, [], state);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('modals stack: a place panel, the fight, its loot, death, the final screen', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page);
  const layers = ['place/well/eventPlane', 'attackPlane', 'goodsPlane', 'deadPlane', 'site/ship/overPlane02'];
  const top = () =>
    page.evaluate((layers) => {
      const hit = document.elementFromPoint(180, 370);
      return layers.find((id) => hit?.closest(`[data-id="${id}"]`)) ?? null;
    }, layers);
  // Shown in the reverse order, each still lands in its own layer.
  for (const id of [...layers].reverse()) await apply(page, [{ id, kind: 'object', active: true }]);
  for (const id of [...layers].reverse()) {
    assert.equal(await top(), id);
    await apply(page, [{ id, kind: 'object', active: false }]);
  }
  assert.equal(await top(), null);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('only a press on the map ground is a tap at its point; one on a control or a panel over the map is not', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openRenderer(context, suite.server.url);
  await buildMap(page);
  const canvas = await page.locator('.map-canvas').boundingBox();
  const button = await page.locator('[data-id="ClickRucksacksButton"]').boundingBox();
  await page.mouse.click(button.x + 10, button.y + 10);
  await page.touchscreen.tap(button.x + 10, button.y + 10);
  await page.mouse.click(canvas.x + 50, canvas.y + 60);
  await page.mouse.click(canvas.x + 50, canvas.y + 60, { button: 'right' });
  await page.touchscreen.tap(canvas.x + 70, canvas.y + 90);
  // A place's panel over the map: its button and its backdrop take the press.
  await apply(page, [{ id: 'place/well/eventPlane', kind: 'object', active: true }]);
  await page.locator('[data-id="place/well/button02"]').tap();
  await page.touchscreen.tap(canvas.x + 20, canvas.y + 20);
  await apply(page, [{ id: 'place/well/eventPlane', kind: 'object', active: false }]);
  await apply(page, [{ id: 'attackPlane', kind: 'object', active: true }]);
  await page.locator('[data-id="BoxingAttack"]').click();
  const calls = await page.evaluate(() => window.calls);
  const round = (call) => call.map((v) => (typeof v === 'number' ? Math.round(v) : v));
  assert.deepEqual(calls.map(round), [
    ['press', 'ClickRucksacksButton'],
    ['press', 'ClickRucksacksButton'],
    ['tap', 50, Math.round(canvas.height - 60)],
    ['tap', 70, Math.round(canvas.height - 90)],
    ['press', 'place/well/button02'],
    ['press', 'BoxingAttack'],
  ]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A panel, a row and a dialog closed at start, a place's panel on the map, and a
// button whose price is hidden.
function closedPanels() {
  const node = (id, parent, kind, active, more = {}) => ({ id, parent, kind, active, style: '', ...more });
  const text = (id, parent, active, style, words) => node(id, parent, 'text', active, { style, text: words, color: [0, 0, 0, 1] });
  return [
    node('game', '', 'object', true, { style: 'game' }),
    node('panel', 'game', 'object', true, { style: 'panel' }),
    node('first', 'panel', 'button', true, { interactable: true }),
    text('first/label', 'first', true, 'caption', '前'),
    node('middle', 'panel', 'object', false, { style: 'row' }),
    node('middle/go', 'middle', 'button', true, { interactable: true }),
    text('middle/go/label', 'middle/go', true, 'caption', '去'),
    text('middle/note', 'middle', false, '', '注'),
    text('middle/end', 'middle', true, '', '末'),
    node('buy', 'panel', 'button', true, { interactable: true }),
    text('buy/caption', 'buy', true, 'caption', '<color=#FF5858>火把</color>'),
    text('buy/price', 'buy', false, 'price', '5木头'),
    text('last', 'panel', true, '', '后'),
    node('ask', 'game', 'object', false, { style: 'modal' }),
    text('ask/title', 'ask', false, 'title', '问'),
    text('ask/body', 'ask', true, '', '答'),
    node('ask/yes', 'ask', 'button', true, { interactable: true }),
    node('map', 'game', 'object', true, { style: 'map' }),
    node('place/well', 'map', 'object', false, { style: 'place', pos: [2, 0, 0] }),
    node('place/well/sprite', 'place/well', 'sprite', true, { style: 'ruin', color: [1, 1, 1, 1] }),
    // Sent before the place's panel, it stands before it too.
    node('hudButton', 'map', 'button', true, { interactable: true }),
    node('place/well/eventPlane', 'place/well', 'object', false, { style: 'modal' }),
    node('place/well/go', 'place/well/eventPlane', 'button', true, { interactable: true }),
  ];
}

test('a node gets its element when its parent is first shown, in the order it came, with every change made before', async () => {
  const context = await phoneContext(suite.browser);
  const page = await openRenderer(context, suite.server.url);
  const tree = closedPanels();
  const kindOf = new Map(tree.map((n) => [n.id, n.kind]));
  await page.evaluate((nodes) => window.renderer.build(nodes), tree);
  const ids = (selector) =>
    page.evaluate((selector) => [...document.querySelector(selector).children].map((el) => el.dataset.id ?? el.className), selector);
  const built = () => page.evaluate(() => [...document.querySelectorAll('[data-id]')].map((el) => el.dataset.id));
  // The children of what is shown, hidden ones too; nothing inside a closed one. The
  // place is drawn on the canvas; its panel is the map's, in the order it came.
  assert.deepEqual(await built(), [
    'game', 'panel', 'first', 'first/label', 'middle', 'buy', 'buy/caption', 'buy/price', 'last', 'ask', 'map', 'hudButton',
    'place/well/eventPlane',
  ]);
  assert.deepEqual(await ids('[data-id="map"]'), ['map-canvas', 'hudButton', 'place/well/eventPlane']);
  // A hidden price still says what the button costs.
  assert.equal(await node(page, 'buy').getAttribute('title'), '火把：5木头');
  await apply(page, [
    { id: 'buy/price', kind: 'text', active: false, text: '6木头' },
    { id: 'middle/note', kind: 'text', active: false, text: '新注', color: [0, 1, 0, 1] },
    { id: 'ask/yes', kind: 'button', active: true, interactable: false },
  ]);
  assert.equal(await node(page, 'buy').getAttribute('title'), '火把：6木头');

  const steps = [
    // [node shown, the element whose children are checked, its children in order]
    ['middle', '[data-id="middle"]', ['middle/go', 'middle/note', 'middle/end']],
    ['middle/note', '[data-id="middle"]', ['middle/go', 'middle/note', 'middle/end']],
    ['ask', '[data-id="ask"] > .modal-card', ['ask/title', 'ask/body', 'ask/yes']],
    ['place/well/eventPlane', '[data-id="place/well/eventPlane"] > .modal-card', ['place/well/go']],
  ];
  for (const [shown, parent, children] of steps) {
    await apply(page, [{ id: shown, kind: kindOf.get(shown), active: true }]);
    assert.deepEqual(await ids(parent), children, `${shown} in ${parent}`);
  }
  assert.equal(await node(page, 'middle/note').textContent(), '新注');
  assert.equal(await node(page, 'middle/note').evaluate((el) => el.style.color), 'rgb(0, 255, 0)');
  assert.equal(await node(page, 'buy/caption').locator('span').evaluate((el) => el.style.color), 'rgb(255, 88, 88)');
  assert.ok(await node(page, 'ask/yes').isDisabled());
  // The dialog is named by its title, hidden or not.
  assert.equal(await page.getByRole('dialog', { name: '问' }).count(), 1);
  assert.ok(await node(page, 'place/well/go').isVisible());

  // Hidden again and shown again, a node keeps its one element.
  await apply(page, [{ id: 'middle', kind: 'object', active: false }]);
  await apply(page, [{ id: 'middle', kind: 'object', active: true }]);
  assert.equal(await page.locator('[data-id="middle/go"]').count(), 1);
  await apply(page, [{ id: 'ask', kind: 'object', active: false }, { id: 'place/well/eventPlane', kind: 'object', active: false }]);
  await node(page, 'middle/go').click();
  await node(page, 'first').click();
  const presses = (await page.evaluate(() => window.calls)).filter(([what]) => what === 'press');
  assert.deepEqual(presses, [['press', 'middle/go'], ['press', 'first']]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The page's first draw: the nodes whose parents show, then the rest, as the module
// writes the tree in two.
function inTwo(nodes) {
  const shows = new Map();
  const parts = [[], []];
  for (const n of nodes) {
    const parentShows = !n.parent || shows.get(n.parent);
    shows.set(n.id, n.active && parentShows);
    parts[parentShows ? 0 : 1].push(n);
  }
  return parts;
}

test('a tree drawn in two parts, what shows first, looks and names as one drawn at once, also once all is shown', async () => {
  const hiddenMap = tree().map((n) => (n.id === 'map' ? { ...n, active: false } : n));
  for (const nodes of [closedPanels(), hiddenMap]) {
    const [first, rest] = inTwo(nodes);
    assert.ok(first.length > 0 && rest.length > 0);
    const looks = [];
    for (const parts of [[nodes], [first, rest]]) {
      const context = await phoneContext(suite.browser);
      const page = await openRenderer(context, suite.server.url);
      await page.evaluate((parts) => {
        for (const part of parts) {
          window.renderer.addAll(part);
          window.renderer.finishBuild();
        }
        window.renderer.setCamera([0, 0, 8]);
      }, parts);
      const look = () =>
        page.evaluate(() => {
          // The elements with their attributes in a fixed order: when an attribute
          // was set does not matter, nor the canvas's size, which follows the layout.
          const sized = (el, a) => el.tagName === 'CANVAS' && (a.name === 'width' || a.name === 'height');
          const shape = (el) =>
            el.nodeType === Node.TEXT_NODE
              ? el.textContent
              : [
                  el.tagName,
                  [...el.attributes].filter((a) => !sized(el, a)).map((a) => `${a.name}=${a.value}`).sort(),
                  [...el.childNodes].map(shape),
                ];
          // What the map draws from: the fog's bitmap and each place's parts (the
          // canvas itself follows the layout's timing).
          const map = window.renderer.maps[0];
          return {
            dom: shape(document.getElementById('app')),
            fog: map?.fog.bitmap?.toDataURL() ?? null,
            places: map?.places.map((p) => Object.entries(p.parts ?? {}).map(([part, n]) => `${part}:${n?.data.id}`)) ?? null,
          };
        });
      const before = await look();
      await apply(page, nodes.filter((n) => !n.active).map((n) => ({ id: n.id, kind: n.kind, active: true })));
      looks.push([before, await look()]);
      assert.deepEqual(page.errors, []);
      await context.close();
    }
    assert.deepEqual(looks[1], looks[0]);
  }
});
