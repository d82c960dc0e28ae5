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

// Serves `site` on 127.0.0.1 at a free port; resolves to {url, close}.
export async function serveSite() {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const relative = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.resolve(site, relative);
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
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

// Waits until the node's text (tags removed) is `text`.
export async function waitForText(page, id, text, timeout = 30000) {
  await page.waitForFunction(
    ({ id, text }) => document.querySelector(`[data-id="${id}"]`)?.textContent === text,
    { id, text },
    { timeout, polling: 50 },
  );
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

// A blank page of the site's origin with the page's styles and its renderer, but no
// game: `window.renderer` draws whatever tree a test hands it, and `window.calls`
// records the taps and presses it forwards, in order.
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
      import { Renderer } from './renderer.js';
      window.calls = [];
      window.renderer = new Renderer({
        root: document.getElementById('game'),
        logHost: document.getElementById('log-area'),
        press: (id) => window.calls.push(['press', id]),
        tap: (x, y) => window.calls.push(['tap', x, y]),
        viewport: (w, h) => { window.viewport = [w, h]; },
      });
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
