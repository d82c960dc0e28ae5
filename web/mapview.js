// The expedition map: a canvas that draws the figures below one map node, as the
// main camera sees them: the ground, the places with their pictures, icons and
// captions, the fog, the walker's target and the walker. Fog tiles live in a small
// bitmap of one pixel per tile that changes only when a tile is cleared, so a map
// of thousands of tiles costs one drawImage a frame and no DOM at all.
// What stands still (the ground and the places) is drawn once around the camera on a
// layer of its own, with a margin, and copied at the camera's offset each frame:
// walking only moves the copy. The layer is drawn anew only when something on it
// changes, the view is resized or the camera nears its edge; the fog, which clears
// as the walker goes, is its one bitmap drawn over the copy.
import { drawPlace } from './glyphs.js';

const GROUND = '#201c18';
const VOID = '#0b0b0d';
const FOG = '#14161b';
const GRID = 'rgba(255, 236, 200, 0.05)';
const WALKER = '#ffcf5a';
const MARK = 'rgba(255, 207, 90, 0.55)';
// CSS pixels of the still layer beyond the view on each side: a walk of a second or so.
const MARGIN = 128;

// Nodes below a map that are drawn on its canvas: its figures and everything inside
// them. Interface nodes (panels, buttons, the HUD) stay in the DOM wherever they sit.
const CANVAS_STYLES = new Set(['fog', 'place', 'site', 'walker', 'sight', 'mark', 'icon']);
const DOM_KINDS = new Set(['button', 'image', 'log']);
const DOM_STYLES = new Set(['modal', 'final', 'panel', 'hud', 'warning', 'row', 'list']);

// The renderer splits each node's style hint once, as it adds the node.
const styleList = (node) => node.styles;
const hasStyle = (node, name) => styleList(node).includes(name);

export function drawnOnMap(node) {
  const styles = styleList(node);
  if (DOM_KINDS.has(node.data.kind) || styles.some((s) => DOM_STYLES.has(s))) return false;
  if (node.parent?.onCanvas) return true;
  return node.data.kind === 'sprite' || node.data.kind === 'animator' || styles.some((s) => CANVAS_STYLES.has(s));
}

// Whether the node and every ancestor are active.
export function shown(node) {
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

// Whether a node is a part of a place, a site or the walker, drawn with it.
function insideFigure(node) {
  for (let n = node.parent; n?.onCanvas; n = n.parent)
    if (hasStyle(n, 'place') || hasStyle(n, 'site') || hasStyle(n, 'walker')) return true;
  return false;
}

// Whether a node moves with the walker (the walker, its target mark and their parts):
// drawn every frame over the still layer, its changes leave the layer as it is.
function moving(node) {
  for (let n = node; n?.onCanvas; n = n.parent) if (hasStyle(n, 'walker') || hasStyle(n, 'mark')) return true;
  return false;
}

const alphaOf = (node) => (node?.data.color ? node.data.color[3] : 1);

// The fog as a bitmap: one pixel per tile, opaque while the tile is shown.
class FogLayer {
  constructor() {
    this.tiles = [];
    this.bitmap = null;
  }

  add(node) {
    this.tiles.push(node);
  }

  // Tiles sit on a grid of their own size; the grid's extent is the map's.
  attach() {
    if (!this.tiles.length) return;
    this.tile = Math.abs(this.tiles[0].data.scale?.[0] ?? 1) || 1;
    const points = this.tiles.map(worldPosition);
    let [maxX, maxY] = [-Infinity, -Infinity];
    [this.minX, this.minY] = [Infinity, Infinity];
    for (const [x, y] of points) {
      [this.minX, this.minY] = [Math.min(this.minX, x), Math.min(this.minY, y)];
      [maxX, maxY] = [Math.max(maxX, x), Math.max(maxY, y)];
    }
    this.cols = Math.round((maxX - this.minX) / this.tile) + 1;
    this.rows = Math.round((maxY - this.minY) / this.tile) + 1;
    this.bitmap = document.createElement('canvas');
    this.bitmap.width = this.cols;
    this.bitmap.height = this.rows;
    this.ctx = this.bitmap.getContext('2d');
    this.ctx.fillStyle = FOG;
    this.tiles.forEach((node, i) => {
      const [x, y] = points[i];
      node.fogCell = [Math.round((x - this.minX) / this.tile), this.rows - 1 - Math.round((y - this.minY) / this.tile)];
      this.paint(node);
    });
  }

  paint(node) {
    const [c, r] = node.fogCell;
    if (node.data.active) this.ctx.fillRect(c, r, 1, 1);
    else this.ctx.clearRect(c, r, 1, 1);
  }

  // The world rectangle the tiles cover: [left, bottom, width, height].
  extent() {
    const half = this.tile / 2;
    return [this.minX - half, this.minY - half, this.cols * this.tile, this.rows * this.tile];
  }

  draw(ctx, view) {
    if (!this.bitmap || !shown(this.tiles[0].parent)) return;
    const [left, bottom, width, height] = this.extent();
    const [x, y] = view.toScreen(left, bottom + height);
    // Smoothing turns tile edges into a soft border, as fog should look.
    ctx.imageSmoothingEnabled = true;
    ctx.drawImage(this.bitmap, x, y, width * view.unit, height * view.unit);
  }
}

export class MapView {
  constructor({ viewport }) {
    this.viewport = viewport;
    this.canvas = null;
    this.fog = new FogLayer();
    this.places = [];
    this.walkers = [];
    this.marks = [];
    this.others = [];
    this.camera = { x: 0, y: 0, size: 5 };
    this.width = 0;
    this.height = 0;
    this.layer = document.createElement('canvas');  // the still layer, and the camera it was drawn for
    this.layerCamera = null;
    this.pending = false;
  }

  // A press at a client point, as the camera counts: pixels from the bottom left.
  screenPoint(clientX, clientY) {
    const rect = this.canvas.getBoundingClientRect();
    return [clientX - rect.left, rect.bottom - clientY];
  }

  // Once every node is added: the fog's bitmap and the parts of each place.
  collect() {
    this.fog.attach();
    for (const place of this.places) {
      const children = place.children.filter((c) => c.onCanvas);
      place.parts = {
        sprite: children.find((c) => c.data.kind === 'sprite' && !hasStyle(c, 'icon')),
        icon: children.find((c) => c.data.kind === 'sprite' && hasStyle(c, 'icon')),
        caption: children.find((c) => c.data.kind === 'text'),
      };
    }
  }

  // The canvas, in the map's element once the map is first shown.
  mount(el) {
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'map-canvas';
    this.canvas.setAttribute('aria-label', '地图');
    this.canvas.setAttribute('role', 'img');
    el.append(this.canvas);
    const resize = () => {
      const rect = this.canvas.getBoundingClientRect();
      if (rect.width === 0 || rect.height === 0) return;
      this.width = rect.width;
      this.height = rect.height;
      this.captionFont = `12px ${getComputedStyle(this.canvas).fontFamily}`;
      const ratio = window.devicePixelRatio || 1;
      this.canvas.width = Math.round(rect.width * ratio);
      this.canvas.height = Math.round(rect.height * ratio);
      this.layer.width = Math.round((rect.width + 2 * MARGIN) * ratio);
      this.layer.height = Math.round((rect.height + 2 * MARGIN) * ratio);
      this.viewport(rect.width, rect.height);
      this.draw(true);
    };
    new ResizeObserver(resize).observe(this.canvas);
  }

  addNode(node) {
    if (!node.onCanvas) return;
    if (node.data.tag === 'fog') this.fog.add(node);
    else if (hasStyle(node, 'place') || hasStyle(node, 'site')) this.places.push(node);
    else if (hasStyle(node, 'walker')) this.walkers.push(node);
    else if (hasStyle(node, 'mark')) this.marks.push(node);
    else if ((node.data.kind === 'sprite' || node.data.kind === 'animator') && !insideFigure(node))
      this.others.push(node);
  }

  changed(node) {
    if (node.fogCell) {
      if ('active' in node.data) this.fog.paint(node);
      return;
    }
    if (node.onCanvas && !moving(node)) this.layerCamera = null;
  }

  setCamera(camera) {
    if (!camera) return;
    const [x, y, size] = camera;
    if (x === this.camera.x && y === this.camera.y && size === this.camera.size) return;
    this.camera = { x, y, size };
    this.draw();
  }

  // A frame's changes and its camera come one after the other: the map is drawn
  // once, when all of them are in; `anew`, with its still layer drawn again.
  draw(anew) {
    if (anew) this.layerCamera = null;
    if (this.pending) return;
    this.pending = true;
    queueMicrotask(() => {
      this.pending = false;
      this.paint();
    });
  }

  paint() {
    if (!this.width || !this.height) return;
    const ctx = this.canvas.getContext('2d');
    const ratio = this.canvas.width / this.width;
    const { camera } = this;
    const view = this.view(camera, this.width, this.height);
    const shift = (layer) => [(layer.x - camera.x) * view.unit, (camera.y - layer.y) * view.unit];
    const fits = (layer) => layer?.size === camera.size && shift(layer).every((d) => Math.abs(d) < MARGIN - 1);
    if (!fits(this.layerCamera)) this.paintLayer(ratio);
    // Whole device pixels, so that the copy stays as crisp as the layer.
    const [dx, dy] = shift(this.layerCamera).map((d) => Math.round((d - MARGIN) * ratio));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(this.layer, dx, dy);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.fog.draw(ctx, view);
    for (const mark of this.marks) if (shown(mark)) this.drawMark(ctx, view, mark);
    for (const walker of this.walkers) if (shown(walker)) this.drawWalker(ctx, view, walker);
  }

  // How `camera` shows the world on a surface of `width` × `height` CSS pixels.
  view(camera, width, height) {
    const unit = this.height / (2 * camera.size);
    return {
      unit,
      camera,
      width,
      height,
      toScreen: (wx, wy) => [(wx - camera.x) * unit + width / 2, height / 2 - (wy - camera.y) * unit],
    };
  }

  // The still layer around the camera: what stands within the view and its margins.
  paintLayer(ratio) {
    const width = this.width + 2 * MARGIN;
    const height = this.height + 2 * MARGIN;
    const ctx = this.layer.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const view = this.view(this.camera, width, height);
    // A place's token and caption reach this far from its point.
    const reach = 2 * view.unit + 64;
    const inView = (node) => {
      const [x, y] = view.toScreen(...worldPosition(node));
      return x > -reach && x < width + reach && y > -reach && y < height + reach;
    };
    this.drawGround(ctx, view);
    for (const place of this.places) if (shown(place) && inView(place)) this.drawPlace(ctx, view, place);
    for (const node of this.others) if (shown(node) && inView(node)) this.drawOther(ctx, view, node);
    this.layerCamera = this.camera;
  }

  drawGround(ctx, view) {
    const { width, height, camera } = view;
    ctx.fillStyle = VOID;
    ctx.fillRect(0, 0, width, height);
    let [left, top, right, bottom] = [0, 0, width, height];
    if (this.fog.bitmap) {
      const [l, b, w, h] = this.fog.extent();
      [left, top] = view.toScreen(l, b + h);
      [right, bottom] = view.toScreen(l + w, b);
    }
    ctx.fillStyle = GROUND;
    ctx.fillRect(left, top, right - left, bottom - top);
    // The grid's lines only as far as the surface goes.
    right = Math.min(right, width);
    bottom = Math.min(bottom, height);
    // A faint grid of map units, so that walking shows even where nothing stands.
    ctx.strokeStyle = GRID;
    ctx.lineWidth = 1;
    ctx.beginPath();
    const [firstX, firstY] = view.toScreen(Math.floor(camera.x - width / 2 / view.unit), Math.ceil(camera.y + height / 2 / view.unit));
    for (let x = Math.round(firstX) + 0.5; x < right; x += view.unit) {
      if (x <= left) continue;
      ctx.moveTo(x, top);
      ctx.lineTo(x, bottom);
    }
    for (let y = Math.round(firstY) + 0.5; y < bottom; y += view.unit) {
      if (y <= top) continue;
      ctx.moveTo(left, y);
      ctx.lineTo(right, y);
    }
    ctx.stroke();
  }

  drawPlace(ctx, view, place) {
    const { sprite, icon, caption } = place.parts ?? {};
    if (!sprite || !shown(sprite)) return;
    const [wx, wy] = worldPosition(sprite);
    const [x, y] = view.toScreen(wx, wy);
    const [sx, sy] = sprite.data.scale ?? [1, 1];
    const radius = Math.max(9, 0.42 * view.unit * Math.min(Math.abs(sx), Math.abs(sy)));
    const alpha = alphaOf(sprite);
    drawPlace(ctx, styleList(sprite)[0], x, y, radius, alpha, icon && shown(icon) ? alphaOf(icon) : 0);
    if (caption && shown(caption) && caption.data.text && alpha > 0) {
      ctx.globalAlpha = alpha;
      ctx.font = this.captionFont;
      ctx.textAlign = 'center';
      ctx.textBaseline = 'top';
      ctx.lineWidth = 3;
      ctx.strokeStyle = 'rgba(0, 0, 0, 0.8)';
      ctx.fillStyle = '#e6e2d8';
      const ty = y + radius * 1.35 + 2;
      ctx.strokeText(caption.data.text, x, ty);
      ctx.fillText(caption.data.text, x, ty);
      ctx.globalAlpha = 1;
    }
  }

  drawOther(ctx, view, node) {
    const [x, y] = view.toScreen(...worldPosition(node));
    const [sx, sy] = node.data.scale ?? [1, 1];
    const w = Math.abs(sx) * view.unit;
    const h = Math.abs(sy) * view.unit;
    ctx.globalAlpha = alphaOf(node);
    ctx.fillStyle = '#8fb3c9';
    ctx.fillRect(x - w / 2, y - h / 2, w, h);
    ctx.globalAlpha = 1;
  }

  drawMark(ctx, view, mark) {
    const [mx, my] = worldPosition(mark);
    const walker = this.walkers[0];
    if (walker) {
      const [px, py] = worldPosition(walker);
      if (Math.hypot(mx - px, my - py) < 0.05) return;  // arrived: nothing to point at
    }
    const [x, y] = view.toScreen(mx, my);
    const r = Math.max(5, 0.18 * view.unit);
    ctx.strokeStyle = MARK;
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.moveTo(x - r * 1.7, y);
    ctx.lineTo(x - r * 0.6, y);
    ctx.moveTo(x + r * 0.6, y);
    ctx.lineTo(x + r * 1.7, y);
    ctx.stroke();
  }

  drawWalker(ctx, view, walker) {
    const [x, y] = view.toScreen(...worldPosition(walker));
    // The lantern's glow, then the walker.
    const glow = ctx.createRadialGradient(x, y, 0, x, y, view.unit * 1.2);
    glow.addColorStop(0, 'rgba(255, 207, 90, 0.28)');
    glow.addColorStop(1, 'rgba(255, 207, 90, 0)');
    ctx.fillStyle = glow;
    ctx.fillRect(x - view.unit * 1.2, y - view.unit * 1.2, view.unit * 2.4, view.unit * 2.4);
    const r = Math.max(7, 0.24 * view.unit);
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.fillStyle = WALKER;
    ctx.fill();
    ctx.lineWidth = 2;
    ctx.strokeStyle = '#3a2a12';
    ctx.stroke();
  }
}
