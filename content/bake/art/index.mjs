// What manifests import as '#art': pictures, shapes, colours, and a few ready-made pictures.
import { alpha, palette, radial, theme } from './colour.mjs';
import { sizeOf, svg } from './picture.mjs';
import { circle, ellipse, glossy, text, textWidth } from './shapes.mjs';

export { across, alpha, darken, lighten, linear, mix, palette, radial, shaded, theme } from './colour.mjs';
export { art, layers, svg, svgFile } from './picture.mjs';
export {
  circle, ellipse, glossy, group, line, path, polar, polygon, rays, rect, shine, sparkle, star, text, times,
} from './shapes.mjs';
export { table } from './table.mjs';

/** A glossy slab that fills the size. */
export function tile(size, colour, options) {
  const { width, height } = sizeOf(size);
  return svg(size, glossy(0, 0, width, height, colour, options));
}

/** A white-rimmed disc with a number or a sign on it. */
export function badge(words, size, colour = palette.alert) {
  const centre = size / 2;
  const fontSize = size * Math.min(0.6, 0.68 / textWidth(words, 1));
  return svg(
    size,
    circle(centre, centre, centre, '#fff'),
    circle(centre, centre, centre * 0.87, theme(colour)),
    text(words, centre, centre, fontSize, { stroke: theme(colour).lip, strokeWidth: fontSize * 0.14 }),
  );
}

/** Outlined lettering, as large as the letters need. Words that must be translated belong in labels, not in pictures. */
export function lettering(words, fontSize, style = {}) {
  const size = [textWidth(words, fontSize) + fontSize * 0.4, fontSize * 1.4];
  return svg(size, text(words, size[0] / 2, size[1] / 2, fontSize, { stroke: palette.ink, ...style }));
}

/** A soft pool of light. */
export function halo(size, colour = '#fff') {
  const { width, height } = sizeOf(size);
  const fade = radial(alpha(colour, 1), [0.35, alpha(colour, 0.65)], [0.7, alpha(colour, 0.16)], alpha(colour, 0));
  return svg(size, ellipse(width / 2, height / 2, width / 2, height / 2, fade));
}

/** Manifest entries from a list: each(['a', 'b'], (item, i) => [path, picture]). A number counts from 1. */
export function each(items, toEntry) {
  const list = typeof items === 'number' ? Array.from({ length: items }, (_, i) => i + 1) : items;
  return Object.fromEntries(list.map(toEntry));
}
