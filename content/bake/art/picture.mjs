// Pictures as manifests describe them. A picture is only a recipe: plain data, hashed to find its baked file.
import fs from 'node:fs';
import { channels, definitionsUsedBy, palette } from './colour.mjs';
import { joinMarkup } from './shapes.mjs';

const LARGEST_SIDE = 4096;

/** {width, height} of a size given as one number or as [width, height]. */
export function sizeOf(size) {
  const [width, height] = (Array.isArray(size) ? size : [size, size]).map(Math.round);
  if (![width, height].every((side) => side >= 1 && side <= LARGEST_SIDE)) {
    throw new Error(`a size is a number or [width, height], from 1 to ${LARGEST_SIDE}; got ${String(size).slice(0, 40)}`);
  }
  return { width, height };
}

/** Every method gives a changed copy, so one picture can be the base of many. Steps apply in the order written. */
export class Picture {
  constructor(recipe) {
    this.recipe = { x: 0, y: 0, steps: [], ...recipe };
  }

  #with(changes) {
    return new Picture({ ...this.recipe, ...changes });
  }
  #then(step, settings) {
    return this.#with({ steps: [...this.recipe.steps, { step, ...settings }] });
  }
  #percent(percent) {
    return (Math.min(this.recipe.width, this.recipe.height) * percent) / 100;
  }

  /** The same picture at another size; its layers and effects scale along. */
  size(width, height = width) {
    const size = sizeOf(Array.isArray(width) ? width : [width, height]);
    const { x, y, ...recipe } = this.recipe;
    const inner = new Picture({ ...recipe, border: undefined }).recipe;
    return new Picture({ ...size, x, y, layers: [inner], view: [recipe.width, recipe.height] });
  }
  /** Where a layer's centre sits, from its parent's centre. y points down, as in SVG. */
  at(x, y) {
    return this.#with({ x, y });
  }
  /** The nine-slice border: (all), (sides, ends) or (left, bottom, right, top). */
  slice(left, bottom = left, right = left, top = bottom) {
    return this.#with({ border: [left, bottom, right, top].map(Math.round) });
  }

  /** Clockwise. */
  rotate(degrees) {
    return this.#then('rotate', { degrees });
  }
  flip() {
    return this.#then('flip', { vertical: false });
  }
  flipY() {
    return this.#then('flip', { vertical: true });
  }
  /** Drops the empty margin, and enlarges what is left to fit the size, or to fill it exactly. */
  tight({ stretch = false } = {}) {
    return this.#then('tight', { stretch });
  }
  /** Keeps only what lies under another picture, which is placed like a layer. */
  mask(picture) {
    return this.#then('mask', { mask: picture.recipe });
  }

  /** Multiplies by a colour. */
  tint(colour) {
    return this.#then('tint', { colour: channels(colour) });
  }
  /** Repaints in one colour and keeps the shading. */
  recolour(colour) {
    return this.#then('recolour', { colour: channels(colour) });
  }
  /** Covers with a flat colour; at full strength this is a silhouette. */
  wash(colour, amount = 1) {
    return this.#then('wash', { colour: channels(colour), amount });
  }
  hue(degrees) {
    return this.#then('hue', { degrees });
  }
  saturate(factor) {
    return this.#then('saturate', { factor });
  }
  grey() {
    return this.saturate(0);
  }
  opacity(factor) {
    return this.#then('opacity', { factor });
  }

  blur(radius) {
    return this.#then('blur', { radius });
  }
  outline(colour = '#fff', width = this.#percent(3)) {
    return this.#then('outline', { colour: channels(colour), width });
  }
  glow(colour = '#fff', radius = this.#percent(5)) {
    return this.#then('glow', { colour: channels(colour), radius });
  }
  shadow({ x = 0, y = this.#percent(2.5), blur = this.#percent(1.8), colour = palette.ink, opacity = 0.4 } = {}) {
    return this.#then('shadow', { x, y, radius: blur, colour: [...channels(colour).slice(0, 3), opacity * 255] });
  }
}

/** An illustration of the set. */
export const art = (illustration, size = 256) => new Picture({ ...sizeOf(size), illustration });

/** A drawing of ours: shapes in pixels from the top left corner, or one whole <svg> with a viewBox. */
export function svg(size, ...parts) {
  const { width, height } = sizeOf(size);
  if (parts.flat(Infinity).some((part) => part instanceof Picture)) throw new Error('pictures go in layers(), not svg()');
  const markup = joinMarkup(parts).trim();
  if (/<text\b/.test(markup)) throw new Error("<text> depends on the machine's fonts; use text()");
  if (/\bNaN\b|\bundefined\b|\[object /.test(markup)) throw new Error('a shape has a missing or misplaced argument');
  const whole = /^(<\?xml|<!--|<svg\b)/.test(markup) && markup.endsWith('</svg>');
  const opening = `<svg viewBox="0 0 ${width} ${height}" stroke-linejoin="round" stroke-linecap="round">`;
  const document = whole ? markup : `${opening}${markup}</svg>`;
  const complete = document.replace(/<\/svg>$/, `<defs>${definitionsUsedBy(markup)}</defs></svg>`);
  return new Picture({ width, height, svg: complete });
}

/** svgFile(256, new URL('cannon.svg', import.meta.url)) */
export const svgFile = (size, file) => svg(size, fs.readFileSync(file, 'utf8'));

/** Pictures stacked back to front. Bare shapes are drawn over the whole size; lists are flattened, and false skipped. */
export function layers(size, ...parts) {
  const recipeOf = (part) => (part instanceof Picture ? part : svg(size, part)).recipe;
  return new Picture({ ...sizeOf(size), layers: parts.flat(Infinity).filter(Boolean).map(recipeOf) });
}
