// The expedition map: a canvas that draws the sprites and animated figures below
// one map node, as the main camera sees them. Taps on it become the game's pointer
// presses, in pixels from the bottom left as the camera expects.

const WHITE = [1, 1, 1, 1];
// Colours for figures the scene left white, by their tag.
const TAG_COLORS = { fog: '#15171c', Player: '#ffcf5a', Mine: '#8fb3c9' };

function cssRgba([r, g, b, a]) {
  const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgba(${c(r)}, ${c(g)}, ${c(b)}, ${Math.min(1, Math.max(0, a))})`;
}

export class MapView {
  constructor(el, { tap, viewport }) {
    this.el = el;
    this.tap = tap;
    this.viewport = viewport;
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'map-canvas';
    this.canvas.setAttribute('aria-label', '地图');
    this.canvas.setAttribute('role', 'img');
    el.append(this.canvas);
    this.figures = [];
    this.camera = { x: 0, y: 0, size: 5 };
    this.width = 0;
    this.height = 0;
    this.canvas.addEventListener('pointerdown', (event) => {
      const rect = this.canvas.getBoundingClientRect();
      this.tap(event.clientX - rect.left, rect.bottom - event.clientY);
    });
  }

  attach() {
    const resize = () => {
      const rect = this.canvas.getBoundingClientRect();
      if (rect.width === 0 || rect.height === 0) return;
      this.width = rect.width;
      this.height = rect.height;
      const ratio = window.devicePixelRatio || 1;
      this.canvas.width = Math.round(rect.width * ratio);
      this.canvas.height = Math.round(rect.height * ratio);
      this.viewport(rect.width, rect.height);
      this.draw();
    };
    new ResizeObserver(resize).observe(this.canvas);
  }

  // Sprites and animated figures, and the scene's walker and place objects, which
  // stand on the map without a picture of their own.
  addNode(node) {
    const { kind, style } = node.data;
    const styles = (style ?? '').split(/\s+/);
    if (kind === 'sprite' || kind === 'animator' || styles.includes('walker') || styles.includes('place'))
      this.figures.push(node);
  }

  setCamera(camera) {
    if (!camera) return;
    const [x, y, size] = camera;
    if (x === this.camera.x && y === this.camera.y && size === this.camera.size) return;
    this.camera = { x, y, size };
    this.draw();
  }

  draw() {
    if (!this.width || !this.height) return;
    const ctx = this.canvas.getContext('2d');
    const ratio = this.canvas.width / this.width;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, this.width, this.height);
    const unit = this.height / (2 * this.camera.size);
    const toScreen = (wx, wy) => [
      (wx - this.camera.x) * unit + this.width / 2,
      this.height / 2 - (wy - this.camera.y) * unit,
    ];
    for (const node of this.figures) {
      if (!shown(node)) continue;
      const [wx, wy] = worldPosition(node);
      const [sx, sy] = node.data.scale ?? [1, 1, 1];
      const [x, y] = toScreen(wx, wy);
      const w = Math.abs(sx) * unit;
      const h = Math.abs(sy) * unit;
      ctx.fillStyle = figureColor(node);
      if (isWalker(node)) {
        ctx.beginPath();
        ctx.arc(x, y, Math.max(4, Math.min(w, h) / 2), 0, Math.PI * 2);
        ctx.fill();
      } else {
        ctx.fillRect(x - w / 2, y - h / 2, w + 0.5, h + 0.5);
      }
    }
  }
}

function isWalker(node) {
  return node.data.kind === 'animator' || node.data.tag === 'Player' || /\bwalker\b/.test(node.data.style ?? '');
}

function shown(node) {
  for (let n = node; n; n = n.parent) if (!n.data.active) return false;
  return true;
}

function worldPosition(node) {
  let x = 0;
  let y = 0;
  for (let n = node; n; n = n.parent) {
    const pos = n.data.pos;
    if (pos) {
      x += pos[0];
      y += pos[1];
    }
  }
  return [x, y];
}

function figureColor(node) {
  const { color, tag } = node.data;
  const white = !color || color.every((v, i) => v === WHITE[i]);
  if (white && tag && TAG_COLORS[tag]) return TAG_COLORS[tag];
  if (isWalker(node) && (white || !color)) return TAG_COLORS.Player;
  if (!color) return TAG_COLORS.Mine;
  return cssRgba(color);
}
