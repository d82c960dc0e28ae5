// Starts the game module, renders its tree and runs the frame loop. Everything the
// game decides happens in the module; this file only moves frames and input.
import { Renderer } from './renderer.js';
import { CLAIM_WAIT_MS, TabLock } from './tablock.js';
import { api } from './moduleapi.js';
import { bindSettings } from './prefs.js';
import { showFault, showPanel } from './panels.js';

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
  importTooLarge: '文本超过 1 MB，不是本游戏的存档，没有导入。',
  elsewhereTitle: '游戏已在别的标签页打开',
  elsewhereBody: '同一个浏览器里只能在一处玩，否则进度会互相覆盖。',
  continueHere: '在这里继续',
  handingOver: '正在等另一个标签页保存并停下……',
  movedTitle: '游戏已在别的标签页继续',
  movedBody: '这里的进度已经保存，这一页不再运行。',
};

// The longest text the import takes: a long game's save is some tens of KB.
const MAX_IMPORT_BYTES = 1 << 20;
// A notice that has to outlive a reload (what an import mended).
const NOTICE_KEY = 'emberwaste.notice';
// Set before a reload that takes the game back from another tab.
const TAKE_OVER_KEY = 'emberwaste.take-over';

// How long the "saved" sign stays.
const SAVED_SIGN_MS = 1800;
// The longest an autosave waits for the browser to be idle before it is written
// anyway; where the browser cannot say when it is idle, the wait instead.
const IDLE_WRITE_MS = 2000;
const NO_IDLE_WRITE_MS = 50;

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

// The first draw takes the tree's nodes this many a task (a grown tree has some
// thousands; the first part also pays for the engine's first run of the code).
const NODES_A_TASK = 500;

// Lets the browser draw and answer before the next piece of work.
function nextTask() {
  return new Promise((resolve) => setTimeout(resolve));
}

// Lets the browser paint what was drawn before the next piece of work. (A hidden
// tab paints nothing, and would wait for no frame.)
function nextPaint() {
  if (document.hidden) return nextTask();
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

class Page {
  constructor(game, options) {
    this.game = game;
    this.options = options;
    this.closed = false;
    this.storageOk = null;  // not known until the game has started
    this.tapPending = false;  // a press on the map that no frame has seen yet
    this.owed = 0;  // frames of real time not yet run
    this.faulted = false;  // the module trapped: nothing calls into it any more
    this.live = false;  // the whole tree is with the renderer: frames may run
    this.early = [];  // presses and taps that came before, in order
    this.notice = document.getElementById('notice');
    this.storageNotice = document.getElementById('storage-notice');
    this.renderer = this.makeRenderer();
  }

  makeRenderer() {
    return new Renderer({
      root: document.getElementById('game'),
      logHost: document.getElementById('log-area'),
      press: (id) => this.press(id),
      tap: (x, y) => this.tap(x, y),
      viewport: (w, h) => this.guard(() => this.game.viewport(w, h)),
    });
  }

  // Builds the game a piece a task, so that the browser draws and answers in
  // between: on a slow phone the whole build is a long block.
  async start() {
    let building = this.guard(() => this.game.init(this.options.seed, this.options.dev ? 1 : 0));
    while (building) {
      await nextTask();
      building = this.guard(() => this.game.build());
    }
    await nextTask();
    const started = this.guard(() => JSON.parse(this.game.begin()));
    if (!started) return false;  // the module faulted, and said so
    if (!started.ok) {
      this.showNotice(TEXT.failed + started.error, 'error');
      return false;
    }
    this.started = started;
    return true;
  }

  // Draws the game that `start` built and sets it going. Its tree comes in two
  // parts: what the screen shows, drawn at once, then the rest (the closed panels
  // and, in the village, the whole map), read once that has been painted. Each is
  // handed to the renderer some nodes a task. Input that comes before the rest is
  // in waits for it.
  async show() {
    const shown = await this.readTree(() => this.game.treeShown());
    if (!shown) return false;
    await nextTask();
    if (!this.guard(() => this.draw(shown.camera))) return false;
    await nextPaint();
    if (!(await this.readTree(() => this.game.treeHidden()))) return false;
    await nextTask();
    return this.guard(() => this.go());
  }

  // The tree part that `write` has the module write, read into the renderer a task
  // a piece (nothing calls the module in between); null if the module faulted.
  async readTree(write) {
    await nextTask();
    const tree = this.guard(write);
    let more = Boolean(tree);
    while (more) {
      await nextTask();
      more = this.guard(() => {
        const part = tree.next(NODES_A_TASK);
        this.renderer.addAll(part);
        return part.length > 0;
      });
    }
    return this.faulted ? null : tree;
  }

  draw(camera) {
    this.renderer.finishBuild();
    this.renderer.setCamera(camera);
    document.body.dataset.shown = '1';
    return true;
  }

  go() {
    this.renderer.finishBuild();
    const { message: said, storage } = this.started;
    this.started = null;  // told once
    const message = [said, takeNotice()].filter(Boolean).join(' ');
    if (message) this.showNotice(message, 'warning');
    this.setStorage(storage);
    this.bindSaving();
    this.bindMenu();
    bindSettings(this.options);
    this.live = true;
    for (const input of this.early.splice(0)) input();
    if (!this.options.manual) this.loop();
    return true;
  }

  drawTree() {
    const tree = this.game.tree();
    this.renderer.build(tree.nodes);
    this.renderer.setCamera(tree.camera);
  }

  // The module built the game anew in place (an import without storage): the page
  // draws the new game from scratch.
  redraw() {
    document.getElementById('game').replaceChildren();
    document.getElementById('log-area').replaceChildren();
    this.renderer = this.makeRenderer();
    this.drawTree();
  }

  tap(x, y) {
    if (this.closed) return;
    if (!this.live) return void this.early.push(() => this.tap(x, y));
    this.guard(() => {
      this.game.tap(x, y);
      this.tapPending = true;
    });
  }

  press(id) {
    if (this.closed) return;
    if (!this.live) return void this.early.push(() => this.press(id));
    this.guard(() => {
      // A press comes after its pointer's touch: the frame that takes the touch runs
      // first, as it does on a phone, where the finger is down before it lifts.
      if (this.tapPending) {
        this.step(1);
        this.owed -= 1;
      }
      this.game.press(id);
      this.step(0);  // shows the press's effect at once
    });
  }

  // Runs n frames now and draws them; for tests and the curious.
  advance(frames) {
    if (!this.closed) this.guard(() => this.step(Math.max(0, Math.floor(frames))));
  }

  // Every call into the module from an event goes through here. A trap or an abort
  // in the module (or a fault of the page's own) stops the game where it is and
  // says so: a page that silently stops answering loses the player's trust and,
  // saving on, could write a broken game over the last good save.
  guard(work) {
    if (this.faulted) return undefined;
    try {
      return work();
    } catch (error) {
      this.fault(error);
      return undefined;
    }
  }

  fault(error) {
    if (this.faulted) return;
    this.faulted = true;
    this.closed = true;  // no frame, no press and no save from here on
    console.error(error);
    showFault(error);
  }

  step(frames) {
    if (frames > 0) this.tapPending = false;
    const result = this.game.frames(frames);
    this.renderer.apply(result.nodes);
    this.renderer.setCamera(result.camera);
    this.setStorage(result.storage);
    if (result.saved) this.writeWhenIdle();
    if (result.quit) this.close();
  }

  // Storing the autosave's 50 KB takes a slow phone tens of ms: the frame that made
  // it leaves it to the module, and it is written once the browser has nothing
  // better to do. (A write that finds it written already does nothing.)
  writeWhenIdle() {
    const write = () => this.writeSave();
    if (globalThis.requestIdleCallback) requestIdleCallback(write, { timeout: IDLE_WRITE_MS });
    else setTimeout(write, NO_IDLE_WRITE_MS);
  }

  // Writes the save that waits, if any (a later save may have written it first).
  writeSave() {
    this.guard(() => {
      const written = this.game.writeSave();
      if (written >= 0) this.setStorage(written > 0);
      if (written > 0) this.showSaved();
    });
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
      if (frames > 0) this.guard(() => this.step(frames));
      if (!this.closed) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }

  // The autosave runs inside the game; leaving the page must not lose the minutes
  // since the last one, nor an autosave that still waits to be written (also that
  // of a game that has ended).
  bindSaving() {
    const saveNow = () => {
      if (this.closed) return void this.writeSave();
      this.guard(() => {
        const saved = this.game.save() === 1;
        this.setStorage(saved);
        if (saved) this.showSaved();
      });
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') saveNow();
    });
    window.addEventListener('pagehide', saveNow);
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
      const text = this.guard(() => this.game.exportSave());
      if (text === undefined) return;
      box.value = text;
      box.select();
      try {
        await navigator.clipboard.writeText(box.value);
        say(TEXT.copied);
      } catch {
        say(TEXT.copyFailed);
      }
    });
    document.getElementById('import').addEventListener('click', () => {
      if (!this.closed) this.guard(() => this.importText(box.value, say));
    });
  }

  // An import builds the game anew from the text, in the module, before the text
  // is kept: a text that is refused changes nothing.
  importText(raw, say) {
    const text = raw.trim();
    if (!text) {
      say(TEXT.importEmpty);
      return;
    }
    // Refused before it goes near the module: a pasted book is not a save.
    if (this.game.textBytes(text) > MAX_IMPORT_BYTES) {
      say(TEXT.importTooLarge);
      return;
    }
    const result = JSON.parse(this.game.importSave(text));
    if (!result.ok) {
      say(TEXT.importFailed + result.error);
      return;
    }
    if (!result.saved) {
      // Without storage a reload would lose the import: the game built from it
      // plays on here.
      this.redraw();
      say(TEXT.importUnsaved);
      if (result.message) this.showNotice(result.message, 'warning');
      return;
    }
    say(TEXT.importDone);
    // The page starts again from the save the import wrote, as any start does; what
    // the import had to mend is said after the reload.
    keepNotice(result.message);
    this.closed = true;
    location.reload();
  }

  // The game in play (saved first, unless it has ended) becomes the backup and the
  // page starts again from the cold hut.
  newGame() {
    if (!this.faulted) this.guard(() => this.game.newGame());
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

  // Another tab continues the game: this one saves what it has, stops, says so and
  // lets go of the game, in that order, so that the other loads the latest save.
  handOver(lock) {
    if (this.closed) this.writeSave();
    else this.guard(() => this.setStorage(this.game.save() === 1));
    this.closed = true;
    document.getElementById('app').inert = true;
    showPanel('moved', TEXT.movedTitle, TEXT.movedBody, [
      { label: TEXT.continueHere, act: () => takeOverAfterReload() },
    ]);
    lock.release();
  }
}

// A notice kept across a reload, in the session's storage; none when it is refused.
function keepNotice(text) {
  if (!text) return;
  try {
    sessionStorage.setItem(NOTICE_KEY, text);
  } catch {
    // the import's note is lost with the storage, the import itself is not
  }
}

function takeNotice() {
  try {
    const text = sessionStorage.getItem(NOTICE_KEY);
    sessionStorage.removeItem(NOTICE_KEY);
    return text;
  } catch {
    return null;
  }
}

function takeOverAfterReload() {
  try {
    sessionStorage.setItem(TAKE_OVER_KEY, '1');
  } catch {
    // the reloaded page offers to continue instead
  }
  location.reload();
}

function takingOver() {
  try {
    const asked = sessionStorage.getItem(TAKE_OVER_KEY) === '1';
    sessionStorage.removeItem(TAKE_OVER_KEY);
    return asked;
  } catch {
    return false;
  }
}

// --- One game per browser ----------------------------------------------------

// Resolves once this tab has the game: at once, or after the player chose to
// continue here (the other tab then saves and stops), or when the other tab closes.
async function claimTheGame(lock) {
  if (takingOver()) {
    lock.askToHandOver();
    await lock.wait();
    return;
  }
  if (await lock.claim(CLAIM_WAIT_MS)) return;
  document.getElementById('notice').hidden = true;
  const panel = showPanel('elsewhere', TEXT.elsewhereTitle, TEXT.elsewhereBody, [
    {
      label: TEXT.continueHere,
      act: (p) => {
        p.querySelector('p').textContent = TEXT.handingOver;
        p.querySelector('button').disabled = true;
        lock.askToHandOver();
      },
    },
  ]);
  await lock.wait();
  panel.remove();
  document.getElementById('notice').hidden = false;
}

async function boot() {
  const options = readOptions();
  const notice = document.getElementById('notice');
  notice.textContent = TEXT.loading;
  notice.hidden = false;
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  // The module downloads and compiles while the tab makes sure it may play: it
  // builds no game until `init`. (The compiled module's script comes in front of
  // this one in the site's main.js.)
  const loading = createEmberwaste();
  loading.catch(() => {});  // a failure is told once the lock is had
  const lock = new TabLock();
  await claimTheGame(lock);
  // Another tab may ask for the game while this one is still starting it: the
  // page hands over once it has started.
  let page = null;
  let asked = false;
  lock.onHandOver(() => {
    if (page) page.handOver(lock);
    else asked = true;
  });
  try {
    const module = await loading;
    notice.hidden = true;
    const starting = new Page(api(module), options);
    starting.module = module;
    globalThis.emberwaste = starting;  // for the browser tests and the curious
    if ((await starting.start()) && (await starting.show())) document.body.dataset.ready = '1';
    page = starting;
    if (asked) page.handOver(lock);
  } catch (error) {
    notice.textContent = TEXT.failed + (error?.message ?? error);
    notice.className = 'notice error';
    notice.hidden = false;
    lock.release();  // nothing plays here: another tab may
  }
}

boot();
