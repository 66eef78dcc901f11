// What the board's objects are drawn from. A cell is 160 pixels, twice its size on the board.
import {
  across, alpha, art, circle, darken, ellipse, group, layers, lighten, line, linear, mix, palette, path, polar, radial,
  rect, shaded, svg, theme, times,
} from '#art';

export const CELL = 160;
/** A cell's size on the board, in the board's units, in which it places its pictures. */
export const CELL_UNITS = 80;
/** Pixels of a picture for a length in the board's units. */
export const unitsToPixels = (units) => (units * CELL) / CELL_UNITS;

/** The pieces' colours and shapes, in the order of their numbers. */
export const COLOURS = [palette.red, palette.yellow, palette.blue, palette.green, palette.pink];
export const PIECES = ['red-apple', 'star', 'droplet', 'four-leaf-clover', 'cherry-blossom'];

export const gold = palette.reward;
export const china = theme('#ffffff', '#dfe2f5', '#a3a6cf');
export const darkWood = theme('#b9764a', '#8a4f30', '#552c22');
export const iron = theme('#8f96bd', '#5c6190', '#383a63');
export const soil = theme('#8a5a3c', '#633a2a', '#40231f');
export const leaf = theme('#9be85a', '#3fae3a', '#1f7436');
export const honey = theme('#ffd54a', '#f59a14', '#b8620a');
export const cream = theme('#fffdf0', '#ffe9a8', '#e0b25a');

/** Places a picture in a drawing, measured like the shapes from the top left corner. */
export const put = (picture, x, y) => ({ picture, x, y });
/** An illustration without its margin, placed. */
export const sticker = (name, size, x, y, degrees = 0) => {
  const picture = art(name, size).tight();
  return put(degrees ? picture.rotate(degrees) : picture, x, y);
};

/** Shapes and placed pictures, back to front. */
export function draw(size, ...parts) {
  const [width, height] = Array.isArray(size) ? size : [size, size];
  const runs = [];
  for (const part of parts.flat(Infinity).filter(Boolean)) {
    if (part.picture) runs.push(part.picture.at(part.x - width / 2, part.y - height / 2));
    else if (Array.isArray(runs.at(-1))) runs.at(-1).push(part);
    else runs.push([part]);
  }
  return layers(size, runs.map((run) => (Array.isArray(run) ? svg(size, run) : run)));
}

/** The shadow that lifts a loose thing off its cell. */
export const loose = (picture) => picture.shadow({ x: 0, y: 4, blur: 2, colour: '#14163c', opacity: 0.55 });
export const faint = (fill, opacity) => ({ fill, opacity });
export const edge = (stroke, strokeWidth, opacity = 1) => ({ fill: 'none', stroke, strokeWidth, opacity });
export const turned = (degrees, x, y, ...parts) => group({ transform: `rotate(${degrees} ${x} ${y})` }, parts);
export const moved = (x, y, scale, ...parts) => group({ transform: `translate(${x} ${y}) scale(${scale})` }, parts);
export const within = (clip, ...parts) => group({ clip }, parts);
/**
 * Shapes that fill their cell once the board shows the picture moved by (x, y) units, right and up: drawn that far
 * the other way, and cut at the cell's edge.
 */
export const shownMovedBy = ([x, y], ...parts) =>
  group({ transform: `translate(${unitsToPixels(-x)} ${unitsToPixels(y)})` }, within(rect(0, 0, CELL, CELL), parts));

/** An upright round body, lit from the right. */
export const barrel = ({ top, bottom, lip }) =>
  across(mix(bottom, lip, 0.55), [0.25, bottom], [0.66, lighten(top, 0.15)], [0.85, top], bottom);
/** The same lying down, lit from above. */
export const pipe = ({ top, bottom, lip }) => linear(top, [0.25, lighten(top, 0.3)], [0.65, bottom], mix(bottom, lip, 0.7));

/** A solid block with a lit upper edge and a dark foot. */
export function slab(x, y, width, height, colour, radius = 22, lip = 10) {
  const face = rect(x, y, width, height - lip, radius, colour);
  return [
    rect(x, y + lip, width, height - lip, radius, colour.lip),
    face,
    within(face, rect(x - 3, y + 1.5, width + 1.5, height + 8, radius, { ...edge('#fff', 5, 0.45), blur: 1.2 })),
  ];
}

/** A hollow, shaded under its upper edge. */
export function recess(x, y, width, height, radius, colour) {
  const hollow = rect(x, y, width, height, radius, linear(darken(colour, 0.18), colour));
  return [
    rect(x, y + 3, width, height, radius, '#ffffff55'),
    hollow,
    within(hollow, rect(x - 6, y - 2, width + 9, height + 16, radius, { ...edge('#1d0f38', 14, 0.4), blur: 3 })),
  ];
}

export function pane(x, y, width, height, radius, opacity = 0.3) {
  const glass = rect(x, y, width, height, radius, faint(linear('#e8fbff', '#9fdff7'), opacity));
  const streak = (at, thickness) => line(`M${x + at * width} ${y - 20}l${-height * 0.6} ${height + 40}`, '#fff', thickness, { opacity: 0.3 });
  return [glass, within(glass, streak(0.75, width * 0.16), streak(0.95, width * 0.05)), rect(x, y, width, height, radius, edge('#fff', 3, 0.6))];
}

export const stud = (x, y, radius = 5, colour = palette.steel) => [
  circle(x, y + radius * 0.35, radius * 1.1, alpha(darken(colour.lip), 0.6)),
  circle(x, y, radius, shaded(colour)),
];
export const gleam = (d, width = 6, opacity = 0.6) => line(d, '#fff', width, { opacity, blur: 0.8 });
export const crack = (d, colour, width = 4) => [line(d, '#fff', width, { opacity: 0.55, transform: 'translate(1.5 2)' }), line(d, colour, width)];
export const groundShadow = (x, y, radius) => ellipse(x, y, radius, radius * 0.2, { fill: '#1d0f38', opacity: 0.4, blur: 3 });
export const pool = (x, y, radius, colour) => circle(x, y, radius, radial(colour, [0.5, alpha(colour, 0.7)], alpha(colour, 0)));

export const eye = (x, y, radius) => [ellipse(x, y, radius * 0.85, radius, '#2c1b47'), circle(x + radius * 0.25, y - radius * 0.35, radius * 0.35, '#fff')];

/** A colour's piece on a white disc, so that colours differ in shape everywhere. */
export const emblem = (index, x, y, radius) => [
  circle(x, y + 2, radius + 1, alpha(COLOURS[index].lip, 0.8)),
  circle(x, y, radius, china),
  sticker(PIECES[index], radius * 1.5, x, y),
];

/** A pointed leaf that grows from (x, y). */
export const blade = (x, y, length, width, degrees, colour = leaf) =>
  turned(degrees, x, y, path(`M${x} ${y}q${-width} ${-length * 0.5} 0 ${-length}q${width} ${length * 0.5} 0 ${length}Z`, colour));
export const tuft = (x, y, length, colour) => [-38, 36, 0].map((degrees) => blade(x, y, degrees ? length * 0.8 : length, length * 0.32, degrees, colour));

export const daisy = (x, y, radius, colour = china, petals = 6) => [
  circle(x, y + 3, radius * 0.9, { fill: '#1d0f38', opacity: 0.25, blur: 2 }),
  times(petals, (i) => turned((360 * i) / petals, x, y, ellipse(x, y - radius * 0.56, radius * 0.33, radius * 0.46, colour))),
  circle(x, y, radius * 0.33, shaded(gold)),
];

export const kernel = (x, y, radius) => [
  circle(x, y + radius * 0.2, radius * 0.92, cream.lip),
  times(4, (i) => circle(...polar(x, y, radius * 0.45, x * 7 + y * 3 + i * 90), radius * 0.58, shaded(cream))),
];

/** Popcorn that fills a box from its foot upwards. */
export const popcornHeap = (x, foot, columns, rows, radius = 17) =>
  times(rows, (row) =>
    times(columns - (row % 2), (i) =>
      kernel(x + (i + (row % 2) / 2) * radius * 1.5, foot - (rows - 1 - row) * radius * 1.1 + ((i * 5) % 3) * 3, radius),
    ),
  );

/** Places for up to five things, as on a die, around a centre. */
export function diePlaces(count, x, y, spread) {
  const [corners, middle] = [[[-1, 1], [1, -1], [-1, -1], [1, 1]], [[0, 0]]];
  return [...corners.slice(0, count - (count % 2)), ...(count % 2 ? middle : [])].map(([dx, dy]) => [x + dx * spread, y + dy * spread]);
}
