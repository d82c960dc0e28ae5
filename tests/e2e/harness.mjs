// Shared set-up of the browser tests: the assembled page served from a local port
// by a tiny static server, and headless Chromium driven through playwright-core.
import { before, after } from 'node:test';
import { createServer } from 'node:http';
import { readFile, mkdir } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const site = path.resolve(process.env.EMBERWASTE_SITE ?? path.join(repo, 'build', 'site'));
export const outputDir = path.join(repo, 'test-output');
// The page's modules as written: the site has them only bundled into its page.
const webSource = path.join(repo, 'web');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A page served with these is isolated from other origins, and its clock
// (performance.now) is exact to 5 µs rather than 100 µs: for timing frames.
const ISOLATED = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

// Serves `site` on 127.0.0.1 at a free port; resolves to {url, close}. With
// `isolated`, the page is cross-origin isolated (see ISOLATED).
export async function serveSite({ isolated = false } = {}) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const relative = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const fromSource = relative.startsWith('src/');
    const root = fromSource ? webSource : site;
    const file = path.resolve(root, fromSource ? relative.slice('src/'.length) : relative);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
        ...(isolated ? ISOLATED : {}),
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH');
}

export async function launchBrowser() {
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  // Chromium refuses its sandbox to root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// A phone-sized page context; `options` are passed to newContext.
export async function phoneContext(browser, options = {}) {
  return browser.newContext({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, ...options });
}

// Opens the page with the given query and waits until the game has started.
export async function openGame(context, baseUrl, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(baseUrl + query);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  return page;
}

// The element of a game node by its id.
export function node(page, id) {
  return page.locator(`[data-id="${id}"]`);
}

// Keeps a picture of the page in test-output/ for a person to look at.
export async function saveScreenshot(page, name, { fullPage = true } = {}) {
  await mkdir(outputDir, { recursive: true });
  const file = path.join(outputDir, name);
  await page.screenshot({ path: file, fullPage });
  return file;
}

// The texts of the message log's bubbles on the page, oldest first.
export function logTexts(page) {
  return page.$$eval('#log-area .bubble', (bubbles) => bubbles.map((b) => b.textContent));
}

// Waits until a bubble with exactly `text` (tags removed) is in the log.
export async function waitForLog(page, text, timeout = 30000) {
  await page.waitForFunction(
    (wanted) => [...document.querySelectorAll('#log-area .bubble')].some((b) => b.textContent === wanted),
    text,
    { timeout, polling: 50 },
  );
}

// Waits until the node is shown (its element and every ancestor).
export async function waitShown(page, id, timeout = 30000) {
  await node(page, id).waitFor({ state: 'visible', timeout });
}

// Keeps clicking the given buttons whenever they are shown and enabled, as a
// patient player would, until the returned function is called.
export async function keepPressing(page, ids, everyMs = 50) {
  const timer = await page.evaluate(
    ({ ids, everyMs }) =>
      setInterval(() => {
        for (const id of ids) {
          const button = document.querySelector(`[data-id="${id}"]`);
          if (button && !button.disabled && button.checkVisibility()) button.click();
        }
      }, everyMs),
    { ids, everyMs },
  );
  return () => page.evaluate((timer) => clearInterval(timer), timer);
}

// In the page: the node's text (tags removed), its element's, or the text it holds
// while it has none (a node gets its element when its parent is first shown).
function textInPage(id) {
  const el = document.querySelector(`[data-id="${id}"]`);
  if (el) return el.textContent;
  const held = globalThis.emberwaste?.renderer.nodes.get(id)?.data.text;
  return held?.replace(/<\/?(color|b|i)(=[^>]*)?>/g, '') ?? null;
}

export function nodeText(page, id) {
  return page.evaluate(textInPage, id);
}

// Waits until the node's text (tags removed) is `text`.
export async function waitForText(page, id, text, timeout = 30000) {
  await page.waitForFunction(`(${textInPage})(${JSON.stringify(id)}) === ${JSON.stringify(text)}`, null, {
    timeout,
    polling: 50,
  });
}

// One site server and one browser for a test file, closed when the file is done.
// Read `suite.server.url` and `suite.browser` inside the tests.
export function useGameSite() {
  const suite = { server: null, browser: null };
  before(async () => {
    suite.server = await serveSite();
    suite.browser = await launchBrowser();
  });
  after(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  return suite;
}

// A blank page of the site's origin with the page's styles and its renderer (from
// the source, as the site has it only in its bundle), but no game: `window.renderer`
// draws whatever tree a test hands it, and `window.calls` records the taps and
// presses it forwards, in order.
export async function openRenderer(context, baseUrl) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  const html = `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8">
    <link rel="stylesheet" href="style.css"></head><body>
    <div id="app"><main class="layout"><section id="log-area" class="log-area"></section>
    <section id="game" class="game"></section></main></div>
    <script type="module">
      import { Renderer } from './src/renderer.js';
      window.calls = [];
      window.renderer = new Renderer({
        root: document.getElementById('game'),
        logHost: document.getElementById('log-area'),
        press: (id) => window.calls.push(['press', id]),
        tap: (x, y) => window.calls.push(['tap', x, y]),
        viewport: (w, h) => { window.viewport = [w, h]; },
      });
      document.body.dataset.shown = '1';
      document.body.dataset.ready = '1';
    </script></body></html>`;
  await page.route(`${baseUrl}renderer-fixture.html`, (route) =>
    route.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body: html }),
  );
  await page.goto(`${baseUrl}renderer-fixture.html`);
  await page.waitForSelector('body[data-ready="1"]');
  return page;
}

// For a page opened with ?manual=1: clicks each button of `press` that is shown and
// enabled, as a patient player would, then runs `every` frames, round after round,
// until `until` holds: a node id (until it is shown) or [id, text] (until the
// label reads text). Gives up after `limit` rounds with an error; returns the rounds
// it took. The same seed plays the same game every time.
export async function play(page, { press = [], every = 30, until, limit = 2000 }) {
  const rounds = await page.evaluate(
    ({ press, every, until, limit }) => {
      const el = (id) => document.querySelector(`[data-id="${id}"]`);
      const done = () => {
        if (Array.isArray(until)) return el(until[0])?.textContent === until[1];
        return !!el(until)?.checkVisibility();
      };
      for (let round = 0; round < limit; round++) {
        if (done()) return round;
        for (const id of press) {
          const button = el(id);
          if (button && !button.disabled && button.checkVisibility()) button.click();
        }
        globalThis.emberwaste.advance(every);
      }
      return done() ? limit : -1;
    },
    { press, every, until, limit },
  );
  if (rounds < 0) throw new Error(`play: ${JSON.stringify(until)} not reached in ${limit} rounds of ${every} frames`);
  return rounds;
}

// --- expeditions (pages opened with ?manual=1&dev=1) ----------------------------

// The village's way to a compass with the developer's stocks, answering events.
const TO_THE_COMPASS = [
  'ClickEventButton02', 'CloseEventPlane', 'ClickFireButton', 'ClickframeHouseButton', 'ClickTrapButton',
  'ClickHunterHouseButton', 'ClickTanneryButton', 'ClickBaconHouseButton', 'ClickTradeStackButton',
  'ClickTradingButton', 'BuyCompassButton',
];

// Plays the village up to a compass, packs `bacon` tens of cured meat and sets out.
export async function setOut(page, { bacon = 1 } = {}) {
  await node(page, 'goodsAdd').click();
  await play(page, { press: TO_THE_COMPASS, until: 'ClickAdventureButton' });
  await node(page, 'ClickAdventureButton').click();
  for (let i = 0; i < bacon; i++) await node(page, 'AddBaconBelongingsNumberPlus').click();
  await node(page, 'ClickGoOnAdventureButton').click();
  await waitShown(page, 'map');
  await advance(page, 1);  // the camera finds the walker
}

export function advance(page, frames) {
  return page.evaluate((n) => globalThis.emberwaste.advance(n), frames);
}

// The map's content, as the game has it built in.
export async function mapContent() {
  return JSON.parse(await readFile(path.join(repo, 'content', 'map.json'), 'utf8'));
}

// Where the walker stands, from the tree the page was given.
export function walkerAt(page) {
  return page.evaluate(() => globalThis.emberwaste.renderer.nodes.get('player').data.pos.slice(0, 2));
}

// The page point of a map point, through the camera of the last frame drawn.
export async function screenOf(page, [x, y]) {
  const { rect, camera } = await page.evaluate(() => {
    const view = globalThis.emberwaste.renderer.maps[0];
    const r = view.canvas.getBoundingClientRect();
    return { rect: { x: r.x, y: r.y, width: r.width, height: r.height }, camera: view.camera };
  });
  const unit = rect.height / (2 * camera.size);
  return [rect.x + rect.width / 2 + (x - camera.x) * unit, rect.y + rect.height / 2 - (y - camera.y) * unit];
}

// A finger on the map at a map point.
export async function tapMap(page, point) {
  const [x, y] = await screenOf(page, point);
  await page.mouse.click(x, y);
}

// The village's events keep coming on an expedition; a walker answers them.
const ANSWER_EVENTS = ['ClickEventButton02', 'CloseEventPlane'];

// Taps the map at `target` and lets the walker walk, `every` frames at a time,
// answering village events, until one of the nodes `until` is shown (returns its
// id) or the walker stands at the target (returns null).
export async function walkTo(page, target, { until = [], every = 10, limit = 600 } = {}) {
  await tapMap(page, target);
  for (let round = 0; round < limit; round++) {
    const state = await page.evaluate(
      ({ every, until, answer }) => {
        const el = (id) => document.querySelector(`[data-id="${id}"]`);
        for (const id of answer) if (el(id)?.checkVisibility() && !el(id).disabled) el(id).click();
        globalThis.emberwaste.advance(every);
        const shown = until.find((id) => el(id)?.checkVisibility());
        return shown ?? globalThis.emberwaste.renderer.nodes.get('player').data.pos;
      },
      { every, until, answer: ANSWER_EVENTS },
    );
    if (typeof state === 'string') return state;
    if (Math.hypot(state[0] - target[0], state[1] - target[1]) < 0.05) return null;
  }
  throw new Error(`walkTo: not at ${target} after ${limit} rounds`);
}

// Fights it out with bare hands, eating cured meat below `eatBelow` HP, until the
// enemy falls (the battle loot shows: true) or the walker does (false).
export function fightWithBareHands(page, { eatBelow = 6, every = 6, limit = 3000 } = {}) {
  return page.evaluate(
    ({ eatBelow, every, limit }) => {
      const el = (id) => document.querySelector(`[data-id="${id}"]`);
      const ready = (id) => !!el(id)?.checkVisibility() && !el(id).disabled;
      for (let round = 0; round < limit; round++) {
        if (el('goodsPlane')?.checkVisibility()) return true;
        if (el('deadPlane')?.checkVisibility()) return false;
        if (Number(el('Player01/currentHpText').textContent) < eatBelow && ready('Bacon')) el('Bacon').click();
        else if (ready('BoxingAttack')) el('BoxingAttack').click();
        globalThis.emberwaste.advance(every);
      }
      throw new Error('the fight did not end');
    },
    { eatBelow, every, limit },
  );
}

// The village store's rows on the page: name -> count.
export function storeCounts(page) {
  return page.evaluate(() => {
    const counts = {};
    for (const row of document.querySelectorAll('[data-id="stores"] .row')) {
      const name = row.querySelector('.label')?.textContent;
      const count = row.querySelector('.count')?.textContent;
      if (name && count !== undefined) counts[name] = Number(count);
    }
    return counts;
  });
}
