// Map pictures of our own: each place is a round token with a small glyph for its
// icon, drawn in a unit square (y down) and scaled to the token. The place's sprite
// alpha fades the whole token (greyed once used, gone once replaced); the icon's
// alpha is the ring around it, bright until the place has been opened.

const COLORS = {
  home: '#e8a13a',
  mine: '#c29a6b',
  refuge: '#6fb0c9',
  ruin: '#a89f8e',
  cache: '#cdb46a',
  camp: '#d9774a',
  lair: '#c0594b',
  gate: '#9aa6b2',
  tower: '#a99bc0',
  wreck: '#8f9a86',
  site: '#ffd36b',
};

const poly = (ctx, points) => {
  ctx.moveTo(points[0], points[1]);
  for (let i = 2; i < points.length; i += 2) ctx.lineTo(points[i], points[i + 1]);
  ctx.closePath();
};

// Each glyph adds its path; the token fills it in its colour.
const GLYPHS = {
  home: (ctx) => poly(ctx, [-0.55, 0.05, 0, -0.5, 0.55, 0.05, 0.4, 0.05, 0.4, 0.5, -0.4, 0.5, -0.4, 0.05]),
  mine: (ctx) => poly(ctx, [-0.62, 0.45, -0.1, -0.5, 0.15, -0.1, 0.3, -0.3, 0.62, 0.45]),
  refuge: (ctx) => {
    ctx.moveTo(0, -0.55);
    ctx.bezierCurveTo(0.15, -0.25, 0.42, 0, 0.42, 0.2);
    ctx.arc(0, 0.2, 0.42, 0, Math.PI);
    ctx.bezierCurveTo(-0.42, 0, -0.15, -0.25, 0, -0.55);
  },
  ruin: (ctx) => {
    ctx.rect(-0.5, -0.4, 0.25, 0.9);
    ctx.rect(-0.12, 0.05, 0.25, 0.45);
    poly(ctx, [0.25, -0.2, 0.5, -0.05, 0.5, 0.5, 0.25, 0.5]);
  },
  cache: (ctx) => {
    ctx.rect(-0.45, -0.35, 0.9, 0.8);
    ctx.rect(-0.5, -0.45, 1, 0.2);
  },
  camp: (ctx) => poly(ctx, [-0.55, 0.45, 0, -0.5, 0.55, 0.45, 0.12, 0.45, 0, 0.15, -0.12, 0.45]),
  lair: (ctx) => {
    ctx.ellipse(0, 0.05, 0.55, 0.3, 0, 0, Math.PI * 2);
  },
  gate: (ctx) => {
    ctx.rect(-0.5, -0.45, 1, 0.2);
    ctx.rect(-0.42, -0.25, 0.22, 0.75);
    ctx.rect(0.2, -0.25, 0.22, 0.75);
  },
  tower: (ctx) => poly(ctx, [-0.35, -0.5, 0.35, -0.5, 0.35, -0.3, 0.2, -0.3, 0.28, 0.5, -0.28, 0.5, -0.2, -0.3, -0.35, -0.3]),
  wreck: (ctx) => poly(ctx, [-0.6, 0.05, 0.5, -0.3, 0.6, -0.05, 0.3, 0.4, -0.45, 0.4]),
  site: (ctx) => poly(ctx, [0, -0.6, 0.16, -0.16, 0.6, 0, 0.16, 0.16, 0, 0.6, -0.16, 0.16, -0.6, 0, -0.16, -0.16]),
};

// Holes cut out of a glyph, in the token's own dark.
const HOLES = {
  home: (ctx) => ctx.rect(-0.1, 0.2, 0.2, 0.3),
  mine: (ctx) => ctx.arc(0, 0.45, 0.16, Math.PI, 0),
  lair: (ctx) => ctx.ellipse(0, 0.05, 0.08, 0.26, 0, 0, Math.PI * 2),
  cache: (ctx) => ctx.rect(-0.05, -0.25, 0.1, 0.7),
};

export function drawPlace(ctx, icon, x, y, radius, alpha, iconAlpha) {
  const color = COLORS[icon] ?? COLORS.ruin;
  const glyph = GLYPHS[icon] ?? GLYPHS.ruin;
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(radius, radius);
  if (iconAlpha > 0) {
    ctx.globalAlpha = iconAlpha;
    ctx.beginPath();
    ctx.arc(0, 0, 1.22, 0, Math.PI * 2);
    ctx.lineWidth = 0.14;
    ctx.strokeStyle = color;
    ctx.stroke();
  }
  if (alpha > 0) {
    ctx.globalAlpha = alpha;
    ctx.beginPath();
    ctx.arc(0, 0, 1, 0, Math.PI * 2);
    ctx.fillStyle = 'rgba(14, 12, 10, 0.85)';
    ctx.fill();
    ctx.lineWidth = 0.08;
    ctx.strokeStyle = color;
    ctx.stroke();
    ctx.beginPath();
    glyph(ctx);
    ctx.fillStyle = color;
    ctx.fill();
    if (HOLES[icon]) {
      ctx.beginPath();
      HOLES[icon](ctx);
      ctx.fillStyle = '#0e0c0a';
      ctx.fill();
    }
  }
  ctx.restore();
}
