// SVG markup for our own drawings. The last argument of a shape is a fill, or SVG attributes in camelCase.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { mainFontFile } from '../files.mjs';
import { alpha, define, linear, palette, radial, theme } from './colour.mjs';

export const joinMarkup = (parts) => parts.flat(Infinity).filter(Boolean).join('');

const attributesOf = (style = {}) => (typeof style === 'string' || style.lip ? { fill: style } : style);
const blurFilter = (radius) =>
  define('filter', 'x="-100%" y="-100%" width="300%" height="300%"', `<feGaussianBlur stdDeviation="${radius}"/>`);

function element(tag, geometry, style, body = '') {
  const { blur, clip, ...attributes } = { ...geometry, ...attributesOf(style) };
  if (blur) attributes.filter = blurFilter(blur);
  if (clip) attributes.clipPath = define('clipPath', '', joinMarkup([clip]));
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([name, value]) => ` ${name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}="${value}"`);
  return `<${tag}${written.join('')}>${body}</${tag}>`;
}

export const rect = (x, y, width, height, radius = 0, style = undefined) =>
  element('rect', { x, y, width, height, rx: Math.min(radius, width / 2, height / 2) }, style);
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r }, style);
export const ellipse = (cx, cy, rx, ry, style) => element('ellipse', { cx, cy, rx, ry }, style);
export const path = (d, style) => element('path', { d }, style);
export const polygon = (points, style) => element('polygon', { points: points.flat().join(' ') }, style);
export const group = (style, ...parts) => element('g', {}, style, joinMarkup(parts));

/** A path drawn as a line with round ends. */
export const line = (d, stroke, strokeWidth, style) => element('path', { d, fill: 'none', stroke, strokeWidth }, style);

/** [make(0), ..., make(count - 1)] */
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

/** The point at a distance from (cx, cy), `degrees` clockwise from straight up. */
export function polar(cx, cy, distance, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [cx + distance * Math.sin(angle), cy - distance * Math.cos(angle)].map((value) => Number(value.toFixed(2)));
}

/** A star with softened tips. `inner` and `round` are fractions of the radius. */
export function star(cx, cy, radius, style, { points = 5, inner = 0.52, round = 0.12 } = {}) {
  const { fill = palette.reward, stroke, strokeWidth = 1, ...rest } = attributesOf(style);
  const softening = radius * round;
  const corners = times(2 * points, (i) => polar(cx, cy, (radius - softening) * (i % 2 ? inner : 1), (i * 180) / points));
  return group(
    rest,
    stroke && polygon(corners, { fill: 'none', stroke, strokeWidth: 2 * softening + strokeWidth }),
    polygon(corners, { fill, stroke: fill, strokeWidth: 2 * softening }),
  );
}

/** A four-pointed glint. */
export function sparkle(cx, cy, radius, style = '#fff') {
  const tips = times(5, (i) => polar(cx, cy, radius, i * 90));
  return path(`M${tips.join(`Q${cx},${cy} `)}Z`, style);
}

/** Beams that fade away from a centre. */
export function rays(cx, cy, radius, colour = '#fff', count = 12) {
  const fade = `<stop stop-color="${colour.top ?? colour}"/><stop offset="1" stop-color="${alpha(colour, 0)}"/>`;
  const fill = define('radialGradient', `gradientUnits="userSpaceOnUse" cx="${cx}" cy="${cy}" r="${radius}"`, fade);
  const edge = (beam) => polar(cx, cy, radius, (beam * 360) / count);
  return path(times(count, (i) => `M${cx},${cy} ${edge(i - 0.25)} ${edge(i + 0.25)}Z`).join(''), fill);
}

/** The rounded slab of buttons and tiles: a gradient face on a darker lip, with a streak of light. */
export function glossy(x, y, width, height, colour, options = {}) {
  const side = Math.min(width, height);
  const { radius = side * 0.28, lip = Math.min(side * 0.08, 16), gloss = 0.4 } = options;
  const shades = theme(colour);
  const face = height - lip;
  const [inset, drop] = [Math.min(radius * 0.5, side * 0.22), Math.min(side * 0.07, 14)];
  const streak = Math.min(face * 0.26, 44);
  const light = linear(alpha('#fff', gloss), alpha('#fff', gloss / 3));
  return joinMarkup([
    rect(x, y + lip, width, face, radius, shades.lip),
    rect(x, y, width, face, radius, shades),
    gloss > 0 && rect(x + inset, y + drop, width - 2 * inset, streak, streak / 2, light),
  ]);
}

/** A shaded sphere's highlight, to lay over any round body of that centre and radius. */
export function shine(cx, cy, radius, opacity = 0.6) {
  const [x, y] = polar(cx, cy, radius * 0.58, 35);
  const style = { fill: radial('#fff', [0.5, '#fffd'], '#fff0'), opacity, transform: `rotate(35 ${x} ${y})` };
  return ellipse(x, y, radius * 0.38, radius * 0.22, style);
}

let font;
function mainFont() {
  font ??= createRequire(import.meta.url)('opentype.js').parse(new Uint8Array(fs.readFileSync(mainFontFile)).buffer);
  return font;
}

export const textWidth = (words, size) => mainFont().getAdvanceWidth(String(words), size);

/** Letters centred on (cx, cy). They become outlines, so they look the same whatever fonts a machine has. */
export function text(words, cx, cy, size, style = '#fff') {
  const { fill = '#fff', stroke, strokeWidth = size * 0.2, ...rest } = attributesOf(style);
  const missing = [...String(words)].find((letter) => mainFont().charToGlyphIndex(letter) === 0);
  if (missing) throw new Error(`the font has no "${missing}"`);
  const capitalHeight = (size * mainFont().tables.os2.sCapHeight) / mainFont().unitsPerEm;
  const left = cx - textWidth(words, size) / 2;
  const outline = mainFont().getPath(String(words), left, cy + capitalHeight / 2, size).toPathData(2);
  return group(rest, stroke && line(outline, stroke, strokeWidth), path(outline, fill));
}
