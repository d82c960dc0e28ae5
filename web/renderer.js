// Draws the game's UI tree as DOM. The tree comes once from the module; after that
// only the nodes that changed in a frame. Each node becomes one element chosen by
// its kind and styled by its style hint; the figures of a map are drawn on its
// canvas instead and get no element at all. Most of the tree sits in closed panels,
// so a node's element is made only when its parent's is first shown, and kept: until
// then the node is its data alone. The renderer keeps no rule of the game.
import { setRichText } from './richtext.js';
import { MapView, drawnOnMap, shown } from './mapview.js';
import { FightView } from './fight.js';

// The page keeps the newest bubbles only, as many as the game's log keeps
// (ScrollLog::kKept in host/Ui.h); a save keeps fewer.
export const LOG_KEEP = 300;
// Within this many pixels of its end the log counts as read to the end: it follows
// new messages. Scrolled further up it stays where the reader is.
const LOG_END_SLACK = 8;
// A message seen again among this many newest bubbles adds to that one's count: the
// fire's routine lines, which come in pairs, then push no news out of the last lines.
const FOLD_WITHIN = 3;

// A press held this long shows what the control is for instead of pressing it;
// a finger that moves further than this is scrolling.
const LONG_PRESS_MS = 450;
const HOLD_SLACK_PX = 10;
const TIP_MS = 2500;

const TEXT = {
  unread: '有新消息 ↓',
  expand: '展开消息',
  collapse: '收起消息',
};

const BLACK = [0, 0, 0, 1];
// An image fainter than this (the fire's glow after a return home) is not drawn.
const SPENT_ALPHA = 0.2;

export function cssRgba([r, g, b, a]) {
  const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgba(${c(r)}, ${c(g)}, ${c(b)}, ${Math.min(1, Math.max(0, a))})`;
}

function sameColor(a, b) {
  return a && b && a.length === b.length && a.every((v, i) => v === b[i]);
}

function stylesOf(data) {
  return (data.style ?? '').split(/\s+/).filter(Boolean);
}

export class Renderer {
  // `root` holds the tree; message logs go to `logHost` so that the page can put
  // them beside the panels. `press(id)` forwards a click to the game and
  // `tap(x, y)` a pointer press on the map.
  constructor({ root, logHost, press, tap, viewport }) {
    this.root = root;
    this.logHost = logHost;
    this.press = press;
    this.tap = tap;
    this.viewport = viewport;
    this.nodes = new Map();  // id -> {data, el, built, parent, children, styles, map, ...}
    this.roots = [];
    this.logs = [];
    this.maps = [];
    this.fights = new FightView();
    this.explainOnHold(root);
  }

  build(list) {
    this.addAll(list);
    this.finishBuild();
  }

  // `build` in parts, for a page that lets the browser breathe between them: every
  // node of the tree through addAll, parents before their children and siblings in
  // their order, then finishBuild. The children of parents that do not show may
  // come after it (all of a parent's together), followed by finishBuild again.
  addAll(list) {
    for (const data of list) this.add(data);
  }

  finishBuild() {
    for (const map of this.maps) map.collect();
    for (const root of this.roots) {
      if (!root.built) this.realize(root);
      if (root.data.active) this.reveal(root);
    }
    this.refreshDetached();
    this.redrawMaps();
  }

  apply(list) {
    let visibility = false;
    let offCanvas = false;  // a node beside the map's figures shown or hidden: those under it follow
    const dirtyMaps = new Set();
    const opened = [];
    for (const data of list) {
      const node = this.nodes.get(data.id);
      if (!node) continue;
      if ('active' in data && data.active && !node.data.active) opened.push(node);
      if (node.data.active !== data.active) {
        visibility = true;
        offCanvas ||= !node.onCanvas;
      }
      if (node.fighter) this.fights.noteChange(node, data);
      Object.assign(node.data, data);
      this.update(node, data);
      if (node.map) {
        node.map.changed(node);
        dirtyMaps.add(node.map);
      }
    }
    // Built once every change is in, each shown node from its newest data.
    for (const node of opened) if (node.built && !node.onCanvas && this.displayed(node)) this.reveal(node);
    // Setting out swaps the village for the map: bring the map into view.
    for (const node of opened) if (node.mapView && node.el) node.el.scrollIntoView({ block: 'nearest' });
    this.fights.play();
    if (visibility) this.refreshDetached();
    for (const map of visibility ? this.maps : dirtyMaps) map.draw(offCanvas);
  }

  setCamera(camera) {
    for (const map of this.maps) map.setCamera(camera);
  }

  redrawMaps() {
    for (const map of this.maps) map.draw(true);
  }

  // --- building ---------------------------------------------------------------

  // A node as data, with what its element will need to know of its place.
  add(data) {
    const parent = data.parent ? this.nodes.get(data.parent) : null;
    const styles = stylesOf(data);
    const node = { data: { ...data }, parent, children: [], styles, map: null, el: null, built: false };
    node.order = this.nodes.size;
    node.inButton = !!parent && (parent.data.kind === 'button' || parent.inButton);
    node.map = parent?.mapView ?? parent?.map ?? null;
    node.onCanvas = !!node.map && drawnOnMap(node);
    // A fighter is a group; its picture (an animator) may share the style.
    const isFighter = data.kind === 'object' && styles.includes('fighter');
    node.fighter = isFighter ? node : parent?.fighter ?? null;
    (parent ? parent.children : this.roots).push(node);
    this.nodes.set(data.id, node);
    if (node.map) node.map.addNode(node);
    if (node.onCanvas) return;
    node.dialog = styles.includes('modal') || styles.includes('final');
    if (styles.includes('map')) {
      node.mapView = new MapView({ viewport: this.viewport });
      this.maps.push(node.mapView);
    }
    if (node.fighter) this.fights.addNode(node);
    if (styles.includes('title')) this.nameDialog(node);
    // A log gathers its messages also while it is hidden: it is built at once.
    if (data.kind === 'log') this.realize(node);
  }

  // A modal panel is named by its first title.
  nameDialog(title) {
    let dialog = title.parent;
    while (dialog && !dialog.dialog) dialog = dialog.parent;
    if (!dialog || dialog.title) return;
    dialog.title = title;
    title.names = true;
    // A panel drawn before the rest of the tree came is named now.
    dialog.el?.setAttribute('aria-labelledby', `title-${title.data.id}`);
  }

  // A shown element has the elements of all its children, hidden ones too (the
  // styles read them: a first child, an empty card, a button with a price), and
  // theirs while they are shown. A figure on the map hides no element below it.
  reveal(node) {
    for (const child of node.children) {
      if (!child.built) this.realize(child);
      if (child.data.active || child.onCanvas) this.reveal(child);
    }
  }

  // Whether the node's element shows: it and each ancestor with an element active.
  displayed(node) {
    for (let n = node; n; n = n.parent) if (!n.data.active && !n.onCanvas) return false;
    return true;
  }

  realize(node) {
    node.built = true;
    if (node.onCanvas) return;
    node.el = this.createElement(node);
    if (node.data.kind === 'log') {
      this.logHost.append(node.el);
      this.addLogTools(node);
      this.logs.push(node);
    } else {
      // Elements stand in the order their nodes came in, also one built after a later
      // sibling.
      const host = this.hostFor(node.parent);
      node.el.order = node.order;
      host.insertBefore(node.el, [...host.children].find((el) => el.order > node.order) ?? null);
    }
    if (node.fighter) this.fights.dress(node);
    this.update(node, node.data);
  }

  // Where a child's element goes: into its nearest ancestor that has one.
  hostFor(parent) {
    for (let n = parent; n; n = n.parent) if (n.el) return n.childHost ?? n.el;
    return this.root;
  }

  createElement(node) {
    const { data, styles } = node;
    let el;
    switch (data.kind) {
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.addEventListener('click', (event) => {
          // A pointer's press that showed a tip presses nothing; a key's always does.
          if (this.heldLong && event.detail) this.heldLong = false;
          else this.press(data.id);
        });
        break;
      case 'image':
        el = document.createElement(node.inButton ? 'span' : 'div');
        if (node.inButton) el.setAttribute('aria-hidden', 'true');
        break;
      case 'log':
        el = document.createElement('div');
        el.setAttribute('role', 'log');
        el.setAttribute('aria-live', 'polite');
        el.setAttribute('aria-label', '消息');
        el.tabIndex = 0;
        node.from = 0;
        break;
      default:
        el = document.createElement(node.inButton ? 'span' : 'div');
    }
    el.dataset.id = data.id;
    el.classList.add(`n-${data.kind}`);
    if (node.inButton && data.kind === 'image') el.classList.add('cooldown');
    for (const cls of styles) el.classList.add(cls);
    if (data.tag) el.dataset.tag = data.tag;
    // The tab bar is a tab list; which tab is selected follows its panel (below).
    if (styles.includes('tabs')) el.setAttribute('role', 'tablist');
    if (styles.includes('tab')) {
      el.setAttribute('role', 'tab');
      el.setAttribute('aria-selected', 'false');
    }
    if (node.dialog) {
      // A modal panel is a card on a layer that covers the page, so that nothing
      // behind it takes a click while it is open.
      el.setAttribute('role', 'dialog');
      el.setAttribute('aria-modal', 'true');
      if (node.title) el.setAttribute('aria-labelledby', `title-${node.title.data.id}`);
      node.childHost = document.createElement('div');
      node.childHost.className = 'modal-card';
      el.append(node.childHost);
    }
    if (node.names) el.id = `title-${data.id}`;
    if (node.mapView) {
      node.mapView.mount(el);
      this.forwardPresses(node.mapView);
    }
    return el;
  }

  // A button with a price, or a worker row, says in one line what it is for and
  // what it costs: on a hover as its title; on a long press, and on a keyboard's
  // focus, in a tip over it. A phone's own long press (a context menu, a text
  // selection) would cancel the press before its time: that shows the tip as well.
  // The words are the scene's own labels (its caption, what it does, its price).
  explainOnHold(root) {
    const explained = (target) => target.closest?.('[title]');
    const release = () => clearTimeout(this.holdTimer);
    root.addEventListener('pointerdown', (event) => {
      release();
      this.heldLong = false;
      if (this.tip) this.tip.hidden = true;
      const el = explained(event.target);
      if (!el) return;
      this.holdAt = [event.clientX, event.clientY];
      this.holdTimer = setTimeout(() => this.hold(el), LONG_PRESS_MS);
    });
    root.addEventListener('pointermove', (event) => {
      const [x, y] = this.holdAt ?? [event.clientX, event.clientY];
      if (Math.hypot(event.clientX - x, event.clientY - y) > HOLD_SLACK_PX) release();
    });
    root.addEventListener('pointerup', release);
    root.addEventListener('pointercancel', release);
    root.addEventListener('contextmenu', (event) => {
      const el = explained(event.target);
      if (!el) return;
      event.preventDefault();
      if (!this.heldLong) this.hold(el);
    });
    root.addEventListener('focusin', (event) => {
      const el = explained(event.target);
      if (el && event.target.matches(':focus-visible')) this.showTip(el, el.title);
    });
    root.addEventListener('focusout', () => {
      if (this.tip) this.tip.hidden = true;
    });
  }

  hold(el) {
    this.heldLong = true;
    this.showTip(el, el.title);
  }

  // The button's line, again whenever one of its labels changes.
  explain(el) {
    const part = (cls) => el.querySelector(`:scope > .${cls}`)?.textContent ?? '';
    if (el.querySelector(':scope > .price'))
      el.title = `${part('caption')}：${[part('about'), part('price')].filter(Boolean).join(' ')}`;
    else if (el.querySelector(':scope > .about')) {
      el.title = `${part('label')}：${part('about')}`;
      // A row without a button of its own is reached by the keyboard itself.
      if (!el.querySelector('button')) el.tabIndex = 0;
    }
  }

  showTip(el, text) {
    if (!this.tip) {
      this.tip = document.createElement('div');
      this.tip.className = 'tip';
      this.tip.setAttribute('role', 'status');
      document.body.append(this.tip);
    }
    const box = el.getBoundingClientRect();
    this.tip.textContent = text;
    this.tip.style.left = `${Math.max(8, box.left)}px`;
    this.tip.style.top = `${Math.max(8, box.top - 8)}px`;
    this.tip.hidden = false;
    clearTimeout(this.tipTimer);
    this.tipTimer = setTimeout(() => {
      this.tip.hidden = true;
    }, TIP_MS);
  }

  // Only a press on the map's own ground steers the walker: one on the HUD, a
  // button or a panel over the map is for that control alone. It reaches the game
  // as a tap at its point on the map.
  forwardPresses(mapView) {
    mapView.canvas.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      const [x, y] = mapView.screenPoint(event.clientX, event.clientY);
      this.tap(x, y);
    });
  }

  // --- updating ---------------------------------------------------------------

  update(node, data) {
    const { el } = node;
    if (!el) return;
    if ('active' in data) el.hidden = !data.active;
    switch (node.data.kind) {
      case 'text':
        if ('text' in data) setRichText(el, data.text);
        if ('color' in data) this.applyTextColor(el, data.color);
        if ('text' in data && node.parent?.el) this.explain(node.parent.el);
        // A tab's selected mark is shown while its panel is open.
        if ('active' in data && el.classList.contains('selected') && node.parent?.el)
          node.parent.el.setAttribute('aria-selected', String(!!data.active));
        break;
      case 'button':
        if ('interactable' in data) el.disabled = !data.interactable;
        break;
      case 'image':
        if ('fill' in data) el.style.setProperty('--fill', String(data.fill));
        if ('color' in data && !node.inButton) {
          el.style.setProperty('--color', cssRgba(data.color));
          el.style.setProperty('--alpha', String(data.color[3]));
          el.classList.toggle('spent', data.color[3] < SPENT_ALPHA);
        }
        break;
      case 'log':
        if (data.bubbles) this.appendBubbles(node, data);
        break;
      default:
        break;
    }
    if ('scale' in data && node.data.kind === 'image') {
      const [sx, sy] = data.scale;
      el.style.setProperty('--scale-x', String(sx));
      el.style.setProperty('--scale-y', String(sy));
    }
  }

  // Black is every label's default: those take the page's own text colour, so the
  // scene needs to name a colour only where it means one.
  applyTextColor(el, color) {
    el.style.color = !color || sameColor(color, BLACK) ? '' : cssRgba(color);
  }

  // The log's own controls: a taller log on a phone, and a way back down to the
  // newest messages for a reader who scrolled up. On the map a phone's log is its
  // last line, opened and closed by a tap on it (the styles say when it folds).
  addLogTools(node) {
    const log = node.el;
    node.following = true;
    const toggle = () => {
      if (!this.onMap()) return;
      this.logHost.classList.toggle('log-open');
      if (node.following) log.scrollTop = log.scrollHeight;
    };
    // Folded, opened or given back its room, a log that follows shows its end.
    new ResizeObserver(() => {
      if (node.following) log.scrollTop = log.scrollHeight;
    }).observe(log);
    log.addEventListener('click', toggle);
    log.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') toggle();
    });
    const expand = document.createElement('button');
    expand.type = 'button';
    expand.className = 'log-expand';
    expand.setAttribute('aria-expanded', 'false');
    expand.textContent = TEXT.expand;
    expand.addEventListener('click', () => {
      const open = this.logHost.classList.toggle('log-expanded');
      expand.setAttribute('aria-expanded', String(open));
      expand.textContent = open ? TEXT.collapse : TEXT.expand;
    });
    const unread = document.createElement('button');
    unread.type = 'button';
    unread.className = 'log-unread';
    unread.textContent = TEXT.unread;
    unread.hidden = true;
    unread.addEventListener('click', () => {
      log.scrollTop = log.scrollHeight;
      unread.hidden = true;
    });
    // Only a reader's own scrolling (or the log's end coming into view) stops or
    // resumes following: a log made smaller by the page goes on following.
    log.addEventListener('scroll', () => {
      // Messages that came after the last pin are not read as the reader's doing:
      // the next pin shows them.
      if (node.pin) return;
      node.following = this.atLogEnd(log);
      if (node.following) unread.hidden = true;
    });
    this.logHost.append(unread, expand);
    node.unread = unread;
  }

  atLogEnd(log) {
    return log.scrollHeight - log.scrollTop - log.clientHeight <= LOG_END_SLACK;
  }

  // The same message again (a worker's line, a full store, the fire) is drawn as
  // one bubble with a count; the game's log keeps each. A count changes no text, so a
  // screen reader does not read the line out again.
  appendBubbles(node, data) {
    const log = node.el;
    const { following } = node;
    const fragment = document.createDocumentFragment();
    const recent = [];
    for (let el = log.lastElementChild; el && recent.length < FOLD_WITHIN; el = el.previousElementSibling)
      recent.unshift(el);
    for (const text of data.bubbles) {
      const same = recent.find((bubble) => bubble.gameText === text);
      if (same) {
        same.repeats += 1;
        same.dataset.repeat = `×${same.repeats}`;
        continue;
      }
      const bubble = document.createElement('p');
      bubble.className = 'bubble';
      bubble.gameText = text;
      bubble.repeats = 1;
      setRichText(bubble, text);
      fragment.append(bubble);
      recent.push(bubble);
      if (recent.length > FOLD_WITHIN) recent.shift();
    }
    log.append(fragment);
    node.from = data.from + data.bubbles.length;
    if (following) {
      while (log.childElementCount > LOG_KEEP) log.firstElementChild.remove();
      // Read at the next frame, the end costs the layout that frame does anyway,
      // once for all its messages, and none in the press that wrote them.
      if (data.bubbles.length) node.pin ||= requestAnimationFrame(() => this.pinLog(node));
      return;
    }
    // The reader stays on the lines being read, also when old ones leave the top.
    if (log.childElementCount > LOG_KEEP) {
      const height = log.scrollHeight;
      while (log.childElementCount > LOG_KEEP) log.firstElementChild.remove();
      log.scrollTop -= height - log.scrollHeight;
    }
    if (data.bubbles.length && node.unread) node.unread.hidden = false;
  }

  pinLog(node) {
    node.pin = 0;
    if (node.following) node.el.scrollTop = node.el.scrollHeight;
  }

  // Logs are placed outside their parents; they follow the shown state of every
  // ancestor as if they were still inside.
  refreshDetached() {
    for (const node of this.logs) node.el.hidden = !shown(node);
    // Back from the map, the log is the village's again.
    if (!this.onMap()) this.logHost.classList.remove('log-open');
  }

  onMap() {
    return this.maps.some((map) => map.canvas?.offsetParent);
  }
}
