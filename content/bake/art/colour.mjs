// The game's colours, and gradients that can be written wherever SVG takes a colour.
import { hash } from '../files.mjs';

/** [red, green, blue, alpha], each 0 to 255, of '#rgb', '#rgba', '#rrggbb' or '#rrggbbaa'. A theme gives its bottom. */
export function channels(colour) {
  const hex = colour?.bottom ?? { white: '#fff', black: '#000' }[colour] ?? colour;
  if (!/^#([\da-f]{3,4}|[\da-f]{6}|[\da-f]{8})$/i.test(hex)) throw new Error(`"${colour}" is not a colour like #ffa21f`);
  const digits = hex.length <= 5 ? hex.slice(1).replace(/./g, '$&$&') : hex.slice(1);
  return digits.padEnd(8, 'f').match(/../g).map((pair) => parseInt(pair, 16));
}

const toHex = (values) => `#${values.map((value) => Math.round(value).toString(16).padStart(2, '0')).join('')}`;

export function mix(from, to, amount = 0.5) {
  const [a, b] = [channels(from), channels(to)];
  return toHex([0, 1, 2].map((i) => a[i] + (b[i] - a[i]) * amount));
}
export const lighten = (colour, amount = 0.3) => mix(colour, '#fff', amount);
/** Shades lean towards violet, as the illustrations' do; towards black they would look dirty. */
export const darken = (colour, amount = 0.3) => mix(colour, '#1d0f38', amount);
export const alpha = (colour, opacity) => toHex([...channels(colour).slice(0, 3), opacity * 255]);

// A paint is named after its definition, and a drawing takes along the definitions of those it mentions.
const definitions = new Map();

export function define(tag, attributes, body) {
  const id = `def-${hash(tag, attributes, body).slice(0, 12)}`;
  definitions.set(id, `<${tag} id="${id}" ${attributes}>${body}</${tag}>`);
  return `url(#${id})`;
}

export const definitionsUsedBy = (markup) =>
  [...new Set(markup.match(/def-[\da-f]{12}/g))].map((id) => definitions.get(id)).join('');

function stops(colours) {
  const stop = (entry, i) => {
    const [offset, colour] = Array.isArray(entry) ? entry : [i / Math.max(colours.length - 1, 1), entry];
    const values = channels(colour);
    return `<stop offset="${offset}" stop-color="${toHex(values.slice(0, 3))}" stop-opacity="${values[3] / 255}"/>`;
  };
  return colours.map(stop).join('');
}

/** Top to bottom. Each stop is a colour, evenly spaced, or [offset, colour]. */
export const linear = (...colours) => define('linearGradient', 'x2="0" y2="1"', stops(colours));
/** Left to right. */
export const across = (...colours) => define('linearGradient', 'x2="1" y2="0"', stops(colours));
/** Centre to rim. */
export const radial = (...colours) => define('radialGradient', '', stops(colours));

/** Three shades of a colour. Used as a paint, it is the gradient from `top` to `bottom`. */
export function theme(top, bottom, lip = darken(bottom ?? top, 0.35)) {
  if (top.lip) return top;
  if (bottom === undefined) return theme(lighten(top, 0.35), top, lip);
  return Object.freeze({ top, bottom, lip, toString: () => linear(top, bottom) });
}

/** A round body lit from the upper right, like the illustrations. */
export function shaded(colour) {
  const { top, bottom, lip } = theme(colour);
  const shades = [lighten(top, 0.3), [0.3, top], [0.7, bottom], mix(bottom, lip, 0.7)];
  return define('radialGradient', 'cx="0.64" cy="0.28" r="0.85"', stops(shades));
}

export const palette = Object.freeze({
  frame: theme('#4fd6d0', '#1a9fb0', '#116b7e'),
  title: theme('#8a6be0', '#5b3fb5', '#3b2a80'),
  paper: theme('#fffaf0', '#ffeccb', '#e2bd85'),
  go: theme('#9be84a', '#43b52b', '#2a7d1c'),
  reward: theme('#ffdd55', '#ffa21f', '#c46a0c'),
  alert: theme('#ff7b7b', '#e63950', '#a11f38'),

  red: theme('#ff6b6b', '#e62e4d', '#a11f38'),
  yellow: theme('#ffe566', '#ffb81f', '#c97c0c'),
  blue: theme('#6fd0ff', '#2f8cf0', '#1f56b0'),
  green: theme('#7fe86a', '#27b54e', '#187a3a'),
  pink: theme('#ffa6d5', '#f55fae', '#b23383'),

  purple: theme('#c58cff', '#8d4be0', '#5a2ba0'),
  orange: theme('#ffb55c', '#ff7a29', '#bd4a14'),
  wood: theme('#e8b074', '#c27f45', '#85502b'),
  stone: theme('#cfcbdc', '#9a94b0', '#655f80'),
  steel: theme('#eef2fa', '#aab4cf', '#6a7398'),
  ice: theme('#e8fbff', '#9fdff7', '#5aa9d6'),

  ink: '#3b2a5a',
  cell: '#3d428a',
  cellLight: '#464c9a',
});
