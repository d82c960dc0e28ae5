// Starts the game module, renders its tree and runs the frame loop. Everything the
// game decides happens in the module; this file only moves frames and input.
import { Renderer } from './renderer.js';

const FRAME_MS = 1000 / 60;
// At most this many refreshes' worth of frames are run at once, so that a slow
// device or a tab coming back does not run minutes of game in one go.
const MAX_REFRESH_BACKLOG = 4;

const TEXT = {
  loading: '正在生火……',
  failed: '游戏无法启动：',
  noStorage: '浏览器存储不可用：本次游戏的进度不会被保存。',
  saveFailed: '无法写入浏览器存储：最近的进度没有保存。',
  importDone: '存档已导入，正在重新开始……',
  importUnsaved: '存档已导入，但浏览器存储不可用，关闭页面后进度会丢失。',
  importFailed: '导入失败，当前进度没有改变：',
  importEmpty: '请先粘贴存档文本。',
  copied: '已复制到剪贴板。',
  copyFailed: '无法自动复制，请手动全选后复制。',
  closedTitle: '游戏已结束',
  closedBody: '这一局已经结束了。重新打开页面会回到最后一次存档。',
  newGameAsk: '放弃当前进度，从寒冷的小屋重新开始？当前进度会留作备份。',
  newGameUnsaved: '浏览器存储不可用：新游戏开始后，旧进度不会留下。',
  saved: '已保存',
};

// The player's own settings of the page, kept apart from the game's save.
const PREFS_KEY = 'emberwaste.prefs';
const DEFAULT_PREFS = { speed: 1, textSize: 1, reduceMotion: false };
const PREF_CHOICES = { speed: [1, 1.5, 2, 3], textSize: [0.9, 1, 1.15, 1.3], reduceMotion: [true, false] };
// How long the "saved" sign stays.
const SAVED_SIGN_MS = 1800;

// Only the choices the menu offers are taken from storage.
function readPrefs() {
  const prefs = { ...DEFAULT_PREFS };
  try {
    const stored = JSON.parse(localStorage.getItem(PREFS_KEY)) ?? {};
    for (const [key, choices] of Object.entries(PREF_CHOICES))
      if (choices.includes(stored[key])) prefs[key] = stored[key];
  } catch {
    // Nothing stored, or storage refused: the defaults.
  }
  return prefs;
}

function writePrefs(prefs) {
  try {
    localStorage.setItem(PREFS_KEY, JSON.stringify(prefs));
  } catch {
    // Storage refused: the settings hold for this visit only.
  }
}

function applyPrefs(prefs) {
  const root = document.documentElement;
  root.style.setProperty('--text-scale', String(prefs.textSize));
  root.classList.toggle('reduce-motion', prefs.reduceMotion);
}

function readOptions() {
  const params = new URLSearchParams(location.search);
  const number = (name, fallback) => {
    const value = Number(params.get(name));
    return params.has(name) && Number.isFinite(value) && value > 0 ? value : fallback;
  };
  return {
    speed: Math.min(number('speed', 1), 10000),
    speedGiven: params.has('speed'),
    seed: Math.floor(number('seed', (Date.now() % 2147483647) + 1)),
    dev: params.get('dev') === '1',
    // The game's clock stands still and moves only by `advance(n)`: a test then
    // plays the same game from the same seed, whatever the machine's speed.
    manual: params.get('manual') === '1',
  };
}

function api(module) {
  const wrap = (name, ret, args) => module.cwrap(name, ret, args);
  return {
    init: wrap('ew_init', 'string', ['number', 'number', 'string']),
    tree: wrap('ew_tree', 'string', []),
    frames: wrap('ew_frames', 'string', ['number']),
    press: wrap('ew_press', 'string', ['string']),
    tap: wrap('ew_tap', null, ['number', 'number']),
    viewport: wrap('ew_viewport', null, ['number', 'number']),
    save: wrap('ew_save', 'number', []),
    exportSave: wrap('ew_export', 'string', []),
    importSave: wrap('ew_import', 'string', ['string']),
    newGame: wrap('ew_new_game', 'number', []),
    set: wrap('ew_set', 'string', ['string', 'string']),
  };
}

class Page {
  constructor(game, options) {
    this.game = game;
    this.options = options;
    this.closed = false;
    this.storageOk = null;  // not known until the game has started
    this.tapPending = false;  // a press on the map that no frame has seen yet
    this.owed = 0;  // frames of real time not yet run
    this.notice = document.getElementById('notice');
    this.storageNotice = document.getElementById('storage-notice');
    this.renderer = new Renderer({
      root: document.getElementById('game'),
      logHost: document.getElementById('log-area'),
      press: (id) => this.press(id),
      tap: (x, y) => this.tap(x, y),
      viewport: (w, h) => this.game.viewport(w, h),
    });
  }

  start() {
    const started = JSON.parse(this.game.init(this.options.seed, this.options.dev ? 1 : 0, ''));
    if (!started.ok) {
      this.showNotice(TEXT.failed + started.error, 'error');
      return false;
    }
    const tree = JSON.parse(this.game.tree());
    this.renderer.build(tree.nodes);
    this.renderer.setCamera(tree.camera);
    if (started.message) this.showNotice(started.message, 'warning');
    this.setStorage(started.storage);
    this.bindSaving();
    this.bindMenu();
    this.bindSettings();
    if (!this.options.manual) this.loop();
    return true;
  }

  tap(x, y) {
    if (this.closed) return;
    this.game.tap(x, y);
    this.tapPending = true;
  }

  press(id) {
    if (this.closed) return;
    // A press comes after its pointer's touch: the frame that takes the touch runs
    // first, as it does on a phone, where the finger is down before it lifts.
    if (this.tapPending) {
      this.step(1);
      this.owed -= 1;
    }
    this.game.press(id);
    this.step(0);  // shows the press's effect at once
  }

  // Runs n frames now and draws them; for tests and the curious.
  advance(frames) {
    if (!this.closed) this.step(Math.max(0, Math.floor(frames)));
  }

  step(frames) {
    if (frames > 0) this.tapPending = false;
    const result = JSON.parse(this.game.frames(frames));
    this.renderer.apply(result.nodes);
    this.renderer.setCamera(result.camera);
    this.setStorage(result.storage);
    if (result.saved) this.showSaved();
    if (result.quit) this.close();
  }

  loop() {
    let last = performance.now();
    const tick = (now) => {
      if (this.closed) return;
      const cap = Math.ceil(MAX_REFRESH_BACKLOG * this.options.speed);  // the speed may change in play
      this.owed += ((now - last) / FRAME_MS) * this.options.speed;
      last = now;
      let frames = Math.floor(this.owed);
      if (frames > cap) {
        frames = cap;
        this.owed = 0;
      } else {
        this.owed -= frames;
      }
      if (frames > 0) this.step(frames);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }

  // The autosave runs inside the game; leaving the page must not lose the minutes
  // since the last one.
  bindSaving() {
    const saveNow = () => {
      if (this.closed) return;
      const saved = this.game.save() === 1;
      this.setStorage(saved);
      if (saved) this.showSaved();
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') saveNow();
    });
    window.addEventListener('pagehide', saveNow);
  }

  // The game's speed, the text size and reduced motion: applied at once and kept
  // for the next visit. A speed given in the address stays as given.
  bindSettings() {
    const prefs = readPrefs();
    applyPrefs(prefs);
    if (!this.options.speedGiven) this.options.speed = prefs.speed;
    const radios = (name) => [...document.querySelectorAll(`#menu input[name="${name}"]`)];
    const check = (name, value) => {
      for (const radio of radios(name)) radio.checked = Number(radio.value) === value;
    };
    check('speed', this.options.speed);
    check('text-size', prefs.textSize);
    const motion = document.getElementById('reduce-motion');
    motion.checked = prefs.reduceMotion;
    const changed = () => {
      const picked = (name, fallback) => Number(radios(name).find((r) => r.checked)?.value ?? fallback);
      // A speed from the address matches no choice: it holds until one is picked.
      prefs.speed = picked('speed', prefs.speed);
      if (radios('speed').some((r) => r.checked)) this.options.speed = prefs.speed;
      prefs.textSize = picked('text-size', 1);
      prefs.reduceMotion = motion.checked;
      applyPrefs(prefs);
      writePrefs(prefs);
    };
    for (const input of document.querySelectorAll('#menu .settings input')) input.addEventListener('change', changed);
  }

  // A quiet sign that a save landed: the autosave's, or the page's own.
  showSaved() {
    const sign = document.getElementById('saved-sign');
    sign.textContent = TEXT.saved;
    sign.classList.add('shown');
    clearTimeout(this.savedTimer);
    this.savedTimer = setTimeout(() => sign.classList.remove('shown'), SAVED_SIGN_MS);
  }

  setStorage(ok) {
    if (ok === this.storageOk) return;
    this.storageOk = ok;
    this.storageNotice.hidden = ok;
    this.storageNotice.textContent = ok ? '' : TEXT.noStorage;
  }

  showNotice(text, kind) {
    this.notice.textContent = text;
    this.notice.className = `notice ${kind}`;
    this.notice.hidden = false;
  }

  bindMenu() {
    const dialog = document.getElementById('menu');
    const box = document.getElementById('save-text');
    const status = document.getElementById('menu-status');
    const say = (text) => {
      status.textContent = text;
    };
    document.getElementById('menu-open').addEventListener('click', () => {
      say('');
      box.value = '';
      document.getElementById('new-game-ask').hidden = true;
      dialog.showModal();
    });
    document.getElementById('menu-close').addEventListener('click', () => dialog.close());
    // A new game throws the current one away: it asks first.
    const ask = document.getElementById('new-game-ask');
    document.getElementById('new-game').addEventListener('click', () => {
      ask.querySelector('p').textContent = this.storageOk ? TEXT.newGameAsk : `${TEXT.newGameAsk}${TEXT.newGameUnsaved}`;
      ask.hidden = false;
    });
    document.getElementById('new-game-no').addEventListener('click', () => {
      ask.hidden = true;
    });
    document.getElementById('new-game-yes').addEventListener('click', () => this.newGame());
    document.getElementById('export').addEventListener('click', async () => {
      box.value = this.game.exportSave();
      box.select();
      try {
        await navigator.clipboard.writeText(box.value);
        say(TEXT.copied);
      } catch {
        say(TEXT.copyFailed);
      }
    });
    document.getElementById('import').addEventListener('click', () => {
      const text = box.value.trim();
      if (!text) {
        say(TEXT.importEmpty);
        return;
      }
      const result = JSON.parse(this.game.importSave(text));
      if (!result.ok) {
        say(TEXT.importFailed + result.error);
        return;
      }
      this.step(0);
      if (!result.saved) {
        // Without storage a reload would lose the import: play on with it as it is.
        say(TEXT.importUnsaved);
        return;
      }
      say(TEXT.importDone);
      // A fresh start from the imported save brings every routine and label in line
      // with it.
      this.closed = true;
      location.reload();
    });
  }

  // The game in play (saved first, unless it has ended) becomes the backup and the
  // page starts again from the cold hut.
  newGame() {
    this.game.newGame();
    this.closed = true;  // leaving must not save the old game over the new start
    location.reload();
  }

  // Quitting closes the game as closing the app would: what it showed last (the
  // final screen) stays, nothing answers any more, and a note says so with the one
  // way on. Like the game itself, quitting writes nothing: the last save remains.
  close() {
    if (this.closed) return;
    this.closed = true;
    const note = document.getElementById('closed');
    note.querySelector('h2').textContent = TEXT.closedTitle;
    note.querySelector('p').textContent = TEXT.closedBody;
    note.querySelector('button').addEventListener('click', () => this.newGame(), { once: true });
    note.hidden = false;
    document.body.classList.add('game-closed');
    document.getElementById('app').inert = true;
    window.close();
  }
}

async function boot() {
  const options = readOptions();
  const notice = document.getElementById('notice');
  notice.textContent = TEXT.loading;
  notice.hidden = false;
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  try {
    const module = await globalThis.createEmberwaste();
    notice.hidden = true;
    const page = new Page(api(module), options);
    page.module = module;
    globalThis.emberwaste = page;  // for the browser tests and the curious
    if (page.start()) document.body.dataset.ready = '1';
  } catch (error) {
    notice.textContent = TEXT.failed + (error?.message ?? error);
    notice.className = 'notice error';
    notice.hidden = false;
  }
}

boot();
