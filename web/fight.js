// The fighters of the battle panel: a picture of our own for each, moved by the
// state its animator plays ("attack", "hit", "dodge"), and floating texts over it.
// A play is told apart from the last by its start time, so the same hit twice
// moves and floats twice. The game decides every number; this only shows them.

// Our own pictures, drawn in the fighter's colour with red eyes.
const svg = (body) => `<svg viewBox="0 0 64 64" aria-hidden="true">${body}</svg>`;
const EYES = '<circle cx="29" cy="34" r="3" fill="#ff5858"/><circle cx="42" cy="34" r="3" fill="#ff5858"/>';
const PICTURES = {
  enemy: svg(`<path d="M8 54Q6 32 22 25L17 11 29 20Q40 13 49 22L58 15 55 31Q62 42 56 54Z"/>${EYES}`),
  player: svg(
    '<path d="M30 7Q43 7 43 21L47 56H13L17 21Q17 7 30 7Z"/><path d="M24 21Q30 28 36 21V29H24Z" fill="#17181c"/>' +
      '<path d="M52 6h3v50h-3z"/>',
  ),
  machine: svg(
    '<path d="M14 20h36v26H14zM20 46h8v12h-8zM36 46h8v12h-8zM30 8h4v12h-4zM8 24h6v14H8zM50 24h6v14h-6z"/>' +
      '<path d="M20 28h24v6H20z" fill="#ff5858"/>',
  ),
  bird: svg(
    '<path d="M32 20Q38 30 32 44Q26 30 32 20ZM29 30Q16 12 2 20Q12 26 12 38Q20 31 29 38ZM35 30Q48 12 62 20Q52 26 52 38Q44 31 35 38Z"/>' +
      '<circle cx="30" cy="27" r="1.5" fill="#ff5858"/><circle cx="34" cy="27" r="1.5" fill="#ff5858"/>',
  ),
  bug: svg(
    '<ellipse cx="32" cy="40" rx="14" ry="9"/><circle cx="32" cy="25" r="7"/>' +
      '<path d="M20 36 5 28M19 42H4M21 46 9 56M44 36l15-8M45 42h15M43 46l12 10" stroke="currentColor" stroke-width="3"/>' +
      '<circle cx="29" cy="24" r="2" fill="#ff5858"/><circle cx="35" cy="24" r="2" fill="#ff5858"/>',
  ),
  beast: svg(
    '<path d="M4 34Q10 24 24 28H40L46 16 52 24 60 28 56 36 50 38 48 54H43L41 42H24L21 54H16L14 40Q8 40 4 34Z"/>' +
      '<circle cx="52" cy="28" r="2" fill="#ff5858"/>',
  ),
  human: svg(
    '<circle cx="30" cy="14" r="8"/><path d="M16 58 19 30Q30 22 41 30L44 58ZM44 10l4 1-7 32-4-1z"/>' +
      '<path d="M23 12h14v4H23z" fill="#ff5858"/>',
  ),
};
// An enemy is drawn by what its name says it is; the first kind that matches.
const KINDS = [
  ['machine', /机甲|机械|机器|岗哨|电磁/],
  ['bird', /鸟|蝠|鸦|鹰/],
  ['bug', /蝎|蚁|蛛|虫/],
  ['beast', /犬|狗|鼠|狼|兽|蜥|熊/],
  ['human', /匪|掠夺|人|者|手|卫|领|守|目|尸|工/],
];
export const enemyKind = (name) => KINDS.find(([, words]) => words.test(name))?.[0] ?? 'enemy';

// What floats for a dodge, which writes no text of its own.
const DODGED = '闪避';

// The system's setting, or the page's own (the settings' reduce motion).
const reducedMotion = () =>
  (globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false) ||
  (globalThis.document?.documentElement.classList.contains('reduce-motion') ?? false);

// Keyframes by state; `toward` is +1 when the opponent stands to the right.
function motion(state, toward, reduced) {
  if (reduced) {
    const glow = state === 'hit' ? 'drop-shadow(0 0 8px #ff5858)' : 'drop-shadow(0 0 8px #ffcf5a)';
    if (state === 'dodge') return [[{ opacity: 1 }, { opacity: 0.45 }, { opacity: 1 }], 400];
    return [[{ filter: 'none' }, { filter: glow }, { filter: 'none' }], 400];
  }
  switch (state) {
    case 'attack':
      return [[{ transform: 'none' }, { transform: `translateX(${18 * toward}px) scale(1.08)` }, { transform: 'none' }], 260];
    case 'hit':
      return [
        [
          { transform: 'none', filter: 'none' },
          { transform: 'translateX(-6px)', filter: 'drop-shadow(0 0 8px #ff5858) brightness(1.4)' },
          { transform: 'translateX(6px)' },
          { transform: 'none', filter: 'none' },
        ],
        320,
      ];
    case 'dodge':
      return [[{ transform: 'none', opacity: 1 }, { transform: `translate(${-14 * toward}px, -8px)`, opacity: 0.5 }, { transform: 'none', opacity: 1 }], 360];
    default:
      return null;
  }
}

function floatKind(text) {
  if (text.startsWith('+')) return 'heal';
  if (text.startsWith('-')) return 'damage';
  return 'note';
}

export class FightView {
  constructor() {
    this.fighters = new Map();  // fighter node -> {node, anim, hit, played, hitChanged, floats}
  }

  record(fighter) {
    let rec = this.fighters.get(fighter);
    if (!rec) {
      rec = { node: fighter, anim: null, hit: null, name: null, played: null, hitChanged: false, floats: 0 };
      this.fighters.set(fighter, rec);
    }
    return rec;
  }

  side(rec) {
    return rec.node.styles.includes('enemy') ? 'enemy' : 'player';
  }

  // Called for every node inside a fighter, the fighter first, when it is added.
  addNode(node) {
    const rec = this.record(node.fighter);
    if (node.data.kind === 'animator') rec.anim = node;
    else if (node.data.id.endsWith('hitText')) rec.hit = node;
    else if (node.styles.includes('name')) rec.name = node;
  }

  // The enemy's picture follows its name; the walker's is always the same.
  draw(rec, name) {
    const kind = this.side(rec) === 'enemy' ? enemyKind(name ?? '') : 'player';
    const el = rec.anim?.el;
    if (!el || el.dataset.kind === kind) return;
    el.dataset.kind = kind;
    el.innerHTML = PICTURES[kind];
  }

  // Called when a node inside a fighter gets its element.
  dress(node) {
    const rec = this.fighters.get(node.fighter);
    if (node === rec.anim) {
      node.el.classList.add('picture');
      this.draw(rec, rec.name?.data.text);
    } else if (node === rec.hit) {
      node.el.classList.add('hit-source');
    }
  }

  // Before a change is applied: `data` is new, `node.data` still the old state.
  noteChange(node, data) {
    const rec = this.fighters.get(node.fighter);
    if (!rec) return;
    if (node === rec.anim && (data.state !== node.data.state || data.start !== node.data.start)) rec.played = data.state;
    if (node === rec.hit && 'text' in data && data.text !== node.data.text) rec.hitChanged = true;
    if (node === rec.name && 'text' in data) this.draw(rec, data.text);
  }

  // After a batch of changes: move the pictures and float the texts.
  play() {
    for (const rec of this.fighters.values()) {
      const { played, hitChanged } = rec;
      if (!played && !hitChanged) continue;
      rec.played = null;
      rec.hitChanged = false;
      const el = rec.node.el;
      if (!el || (el.checkVisibility && !el.checkVisibility())) continue;  // a closed panel shows nothing
      if (played) this.animate(rec, played);
      let text = '';
      if (hitChanged || played === 'hit') text = rec.hit?.data.text ?? '';
      else if (played === 'dodge') text = DODGED;
      if (text) this.float(rec, text);
    }
  }

  animate(rec, state) {
    const el = rec.anim?.el;
    const frames = el && motion(state, this.side(rec) === 'enemy' ? -1 : 1, reducedMotion());
    if (!frames) return;
    el.getAnimations().forEach((a) => a.cancel());
    el.animate(frames[0], { duration: frames[1], easing: 'ease-out' });
  }

  float(rec, text) {
    const span = document.createElement('span');
    span.className = `float ${floatKind(text)}`;
    span.setAttribute('aria-hidden', 'true');
    span.textContent = text;
    // Texts in quick succession stand a little apart instead of on top of each other.
    span.style.setProperty('--offset', `${((rec.floats++ % 3) - 1) * 14}px`);
    rec.node.el.append(span);
    const frames = reducedMotion()
      ? [{ opacity: 1 }, { opacity: 1, offset: 0.7 }, { opacity: 0 }]
      : [
          { opacity: 1, transform: 'translate(-50%, 0)' },
          { opacity: 1, transform: 'translate(-50%, -28px)', offset: 0.6 },
          { opacity: 0, transform: 'translate(-50%, -44px)' },
        ];
    span.animate(frames, { duration: 1100, easing: 'ease-out' }).finished.then(
      () => span.remove(),
      () => span.remove(),
    );
  }
}
