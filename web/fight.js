// The fighters of the battle panel: a picture of our own for each, moved by the
// state its animator plays ("attack", "hit", "dodge"), and floating texts over it.
// A play is told apart from the last by its start time, so the same hit twice
// moves and floats twice. The game decides every number; this only shows them.

const PICTURES = {
  enemy:
    '<svg viewBox="0 0 64 64" aria-hidden="true"><path d="M8 54Q6 32 22 25L17 11 29 20Q40 13 49 22L58 15 55 31Q62 42 56 54Z"/>' +
    '<circle cx="29" cy="34" r="3" fill="#ff5858"/><circle cx="42" cy="34" r="3" fill="#ff5858"/></svg>',
  player:
    '<svg viewBox="0 0 64 64" aria-hidden="true"><path d="M30 7Q43 7 43 21L47 56H13L17 21Q17 7 30 7Z"/>' +
    '<path d="M24 21Q30 28 36 21V29H24Z" fill="#17181c"/><path d="M52 6h3v50h-3z"/></svg>',
};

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
      rec = { node: fighter, anim: null, hit: null, played: null, hitChanged: false, floats: 0 };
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
  }

  // Called when a node inside a fighter gets its element.
  dress(node) {
    const rec = this.fighters.get(node.fighter);
    if (node === rec.anim) {
      node.el.classList.add('picture');
      node.el.innerHTML = PICTURES[this.side(rec)];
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
