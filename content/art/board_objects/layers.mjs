// What lies under or over a cell, and the frames around groups of cells.
import { across, alpha, circle, each, ellipse, line, linear, palette, path, rect, theme, times } from '#art';
import items from './items.mjs';
import {
  CELL, PIECES, barrel, china, crack, daisy, darkWood, draw, edge, faint, gold, iron, moved, pipe, put, recess, shownMovedBy, slab, soil, sticker, stud, tuft, within,
} from './parts.mjs';
import { FRAME_SCALE, TRACK_BEND_PLACES, TRACK_HEAD_PLACES } from './places.mjs';
import { BODY_PATHS, CORNER_PATHS } from './small_obstacles.mjs';

const cell = (...parts) => draw(CELL, parts);

// A piece covers the middle of its floor, so a floor tells what it is along its rim.
const RIM = [[22, 36], [138, 36], [22, 148], [138, 148]];
const LAWNS = [theme('#c4ee8a', '#9bd862', '#6fae45'), theme('#62bd52', '#3f9e45', '#27733a'), theme('#2c8560', '#1c6650', '#12473f')];
const lawn = (colour, flowers) =>
  cell(
    slab(2, 2, 156, 156, colour, 20, 6),
    times(3, (i) => rect(18 + i * 48, 6, 26, 144, 6, faint('#fff', 0.09))),
    [...RIM, [80, 88]].map(([x, y]) => tuft(x, y, 25, colour.lip)),
    RIM.slice(0, flowers).map(([x, y]) => daisy(x, y - 13, 13)),
  );

const parquet = (level) =>
  level > 1
    ? cell(slab(2, 2, 156, 156, iron, 16, 6), recess(16, 14, 128, 126, 8, '#8a93b8'), times(4, (i) => line(`M${30 + i * 28} 126l16-98`, '#ffffff30', 8)), RIM.map(([x, y]) => stud(x < 80 ? 15 : 145, y < 80 ? 15 : 140, 7, gold)))
    : cell(rect(2, 2, 156, 156, 14, darkWood.bottom), times(4, (i) => [slab(4, 4 + i * 38, 152, 37, theme('#e0b283', '#c48f5c'), 7, 3), rect(i % 2 ? 26 : 130, 6 + i * 38, 3, 31, 1, alpha(darkWood.bottom, 0.7))]));

const mushroomFloor = cell(
  slab(2, 2, 156, 156, soil, 24, 6),
  [[70, 20], [140, 84], [18, 80], [92, 140], [80, 80]].map(([x, y]) => ellipse(x, y, 9, 6, faint('#c99466', 0.5))),
  RIM.map(([x, y]) => [rect(x - 4, y - 14, 8, 14, 3, palette.paper), path(`M${x - 14} ${y - 11}c0-20 28-20 28 0Z`, palette.orange)]),
);

function cage(level) {
  const metal = palette.steel;
  return cell(
    [12, 57, 103, 148].map((x) => [rect(x - 3, 12, 11, 138, 4, '#14163c55'), rect(x - 5, 10, 10, 140, 4, barrel(metal))]),
    level > 1 && [52, 100].map((y) => rect(6, y, 148, 9, 4, pipe(metal))),
    [2, 140].map((y) => [slab(2, y, 156, 19, level > 1 ? gold : metal, 8, 5), [14, 146].map((x) => stud(x, y + 7, 4, iron))]),
    level > 1 && sticker('locked', 44, 80, 134),
  );
}

const tiles = theme('#ff9a6b', '#d9503a', '#8f2c2c');
const shingles = (width, rows) =>
  times(rows, (row) => {
    const y = (rows - 2 - row) * 40;
    return times(width / 40 + 2, (i) => path(`M${i * 40 - 40 + (row % 2) * 20} ${y}h40v26c0 26-40 26-40 0Z`, { fill: linear(tiles.bottom, tiles.top), stroke: tiles.lip, strokeWidth: 2.5 }));
  });
/** A quarter of a roofed cell. */
const roofQuarter = (side, ridge) =>
  draw(81, rect(0, 0, 81, 81, 0, tiles.lip), shingles(80, 4), side !== 'mid' && rect(side === 'left' ? 0 : 69, -4, 12, 90, 0, barrel(darkWood)), ridge && rect(-4, 0, 90, 18, 0, pipe(darkWood)));

const slat = theme('#a98cf5', '#6f4fd0', '#43308f');
const curtainLock = (picture) => draw([116, 132], slab(2, 4, 112, 126, gold, 26, 8), recess(11, 12, 94, 102, 18, '#fff6e3'), put(picture, 58, 46));

const track = (d, place = [0, 0]) =>
  cell(shownMovedBy(place, [[darkWood.lip, 152], [palette.pink.top, 144], [palette.pink.lip, 124], ['#5c3a78', 116], ['#6f4a8f', 84]].map(([colour, width]) => line(d, colour, width))));
const HEAD_PATHS = ['M80 80V180', 'M80 80V-20', 'M80 80H180', 'M80 80H-20'];

export function bedCurtain([columns, rows]) {
  const [width, height] = [columns * CELL, rows * CELL];
  const drape = theme('#ff8fb8', '#d63f84');
  const fall = Math.min(height - 20, 230);
  const side = (x, way) => path(`M${x} 14h${44 * way}q0 ${fall * 0.4} ${-30 * way} ${fall * 0.6}l${12 * way} ${fall * 0.4}H${x}Z`, barrel(drape));
  return draw(
    [width, height],
    slab(2, 2, width - 4, height - 4, gold, 22, 6),
    recess(11, 11, width - 22, height - 27, 14, '#4f5fc4'),
    side(9, 1),
    side(width - 9, -1),
    times(columns * 3, (i) => path(`M${8 + (i * (width - 16)) / (columns * 3)} 8h${(width - 16) / (columns * 3)}c0 34 ${(16 - width) / (columns * 3)} 34 ${(16 - width) / (columns * 3)} 0Z`, drape)),
    rect(2, 2, width - 4, 13, 6, pipe(gold)),
  );
}

// The board shows a group's tiles at FRAME_SCALE of their size, so they are drawn that much larger than the cell: a
// tile reaches half a unit past its cell on each side (162 of 160 pixels) and a crack covers the cell.
const FRAME = Math.round(162 / FRAME_SCALE);
const CRACK = Math.round(CELL / FRAME_SCALE);
const enlarged = (size, drawnAt, ...parts) => draw(size, moved(0, 0, size / drawnAt, parts));

/** The sixteen tiles of a group's frame, and the inside of its bends. */
function frameSet(folder, name, rim, inside, ...fittings) {
  const tile = (code) => {
    const [below, left, above, right] = [...code].map((digit) => (digit === '1' ? 40 : 0));
    const box = (inset, radius, style) => rect(inset - left, inset - above, 162 - 2 * inset + left + right, 162 - 2 * inset + above + below, radius, style);
    return enlarged(FRAME, 162, box(1, 20, rim.lip), box(3, 18, rim.top), box(8, 14, rim.bottom), box(13, 10, inside), within(box(13, 10), fittings));
  };
  const codes = times(16, (i) => i.toString(2).padStart(4, '0'));
  return {
    ...each(codes, (code) => [`matches/${folder}/${name}_${code}`, tile(code)]),
    [`matches/${folder}/bend`]: enlarged(FRAME, 162, [[14, rim.bottom], [9, rim.top], [4, rim.lip]].map(([radius, colour]) => circle(161, 1, radius - 1, colour))),
  };
}

const FLAWS = ['M30 40l30 24-8 30 34 26', 'M130 34l-34 30 10 26-40 34', 'M28 96l40-12 22 18 42-30'];

export const frames = {
  ...frameSet('cup', 'cupboard', palette.wood, '#5f3524', times(4, (i) => rect(20 + i * 40, 0, 3, 162, 0, '#3f201c')), rect(0, 132, 162, 14, 0, pipe(palette.wood))),
  ...frameSet('ice', 'ice_broad', theme('#ffffff', '#bfe9fb', '#5aa9d6'), '#3f8fd1'),
  ...each(FLAWS.length, (n) => [`matches/ice/crack_${n}`, enlarged(CRACK, CELL, crack(FLAWS[n - 1], '#bfe9fb', 3))]),
};

export default {
  ...each(LAWNS.length, (n) => [`grass_floor_${n}`, lawn(LAWNS[n - 1], (n - 1) * 2)]),
  flowerpot_grass: lawn(theme('#e9b8f5', '#cf8fe8', '#9a58c0'), 4),
  ...each(2, (n) => [`Lfloor${n}`, parquet(n)]),
  mogufloor: mushroomFloor,
  ...each(2, (n) => [`cage_${n}`, cage(n)]),
  ...each(['left', 'mid', 'right'], (side) => [`roof_${side}_0`, roofQuarter(side, true)]),
  ...each(['left', 'mid', 'right'], (side) => [`roof_${side}_1`, roofQuarter(side, false)]),
  roof_eaves: draw([162, 32], rect(0, 14, 162, 18, 0, linear('#14163c88', '#14163c00')), rect(0, 4, 162, 14, 0, pipe(darkWood))),
  curtain_leaf: draw([96, 58], rect(0, 0, 96, 58, 9, slat.lip), rect(0, 0, 96, 52, 9, pipe(slat)), [22, 74].map((x) => rect(x - 2, 0, 4, 58, 0, faint('#fff', 0.45)))).slice(32, 0),
  curtain_bar: draw([96, 28], rect(0, 0, 96, 28, 13, pipe(gold))).slice(24, 0),
  curtain_link: draw([24, 58], rect(4, 3, 16, 34, 8, edge(gold.top, 5)), rect(9, 28, 6, 30, 3, across(gold.lip, gold.top))),
  ...each(5, (n) => [`curtain_lock_${n}`, curtainLock(sticker(PIECES[n - 1], 58).picture)]),
  curtain_lock_51: curtainLock(items.Shell2.size(66)),
  ...each(4, (n) => [`track_head_${n}`, track(HEAD_PATHS[n - 1], TRACK_HEAD_PLACES[n - 1])]),
  ...each(4, (n) => [`track_body_${n}`, track(BODY_PATHS[n - 1])]),
  ...each(4, (n) => [`track_corner_${n}`, track(CORNER_PATHS[n - 1], TRACK_BEND_PLACES[n - 1])]),
  track_arrow: draw([28, 44], line('M7 8l14 14-14 14', china.top, 8)),
  ...each([[1, 2], [1, 3], [1, 5], [2, 1], [3, 1]], (size, i) => [`bed_curtain_${i + 1}`, bedCurtain(size)]),
  // The largest frame is five cells wide, around four cells of bubbles.
  bed_curtain_6: draw([5 * CELL, 2 * CELL], put(bedCurtain([4, 2]), 2.5 * CELL, CELL)),
};
