// The five plain pieces, and the tiles that draw the board, its jam and its carpet.
import { alpha, art, circle, each, group, mix, palette, path, radial, rect, svg } from '#art';

const PIECES = ['red-apple', 'star', 'droplet', 'four-leaf-clover', 'cherry-blossom'];
const piece = (name) => art(name, 128).tight().shadow({ x: 0, y: 4, blur: 2, colour: '#14163c', opacity: 0.55 });

// A tile is centred on a corner of the cells, so it shows a quarter of up to four of them.
const CELL = 120;
const HALF = CELL / 2;
const CORNERS = { topLeft: [0, 0], topRight: [CELL, 0], bottomLeft: [0, CELL], bottomRight: [CELL, CELL] };

// By picture number: the cells that a tile covers, and the square of the chequer (0 or 1) that each is.
const TILES = [
  { bottomLeft: 0 },
  { topLeft: 1, topRight: 0, bottomLeft: 0, bottomRight: 1 },
  { bottomLeft: 1 },
  { topLeft: 1, bottomRight: 1 },
  { topLeft: 0, bottomRight: 0 },
  { topRight: 1, bottomLeft: 1, bottomRight: 0 },
  { topRight: 0, bottomLeft: 0, bottomRight: 1 },
  { bottomLeft: 0, bottomRight: 1 },
];

const eachCell = (tile, draw) => Object.entries(tile).map(([corner, square]) => draw(...CORNERS[corner], square));

// The rounded box around the cells whose centres are given, grown by `grow`.
const box = ([x0, y0], [x1, y1], grow, radius, style) =>
  rect(x0 - HALF - grow, y0 - HALF - grow, x1 - x0 + CELL + 2 * grow, y1 - y0 + CELL + 2 * grow, radius, style);

// All that a tile covers as one shape: a box over every block of its cells.
function area(tile, grow, radius, style) {
  const centres = eachCell(tile, (x, y) => [x, y]);
  const isBlock = ([x0, y0], [x1, y1]) => x0 <= x1 && y0 <= y1 && (x0 === x1 || y0 === y1 || centres.length === 4);
  return centres.flatMap((from) => centres.filter((to) => isBlock(from, to)).map((to) => box(from, to, grow, radius, style)));
}

const boardTile = (tile) =>
  svg(
    CELL,
    area(tile, 19, 36, '#f0a92e'),
    area(tile, 16, 33, '#ffd766'),
    area(tile, 9, 26, '#e9a42c'),
    area(tile, 6, 23, '#292c63'),
    eachCell(tile, (x, y, square) => box([x, y], [x, y], -2.5, 17, square ? palette.cellLight : palette.cell)),
  );

// What of `parts` lies outside the tile's cells shrunk by `inset`.
const outside = (tile, id, inset, ...parts) => {
  const hole = area(tile, -inset, 30 - inset, '#000').join('');
  const whole = `<rect width="${CELL}" height="${CELL}" fill="#fff"/>`;
  return [
    `<mask id="${id}" maskUnits="userSpaceOnUse" x="0" y="0" width="${CELL}" height="${CELL}">${whole}${hole}</mask>`,
    group({ mask: `url(#${id})` }, parts),
  ];
};

// Honey, in the colours of its target icon, all of it under the pieces, so that each keeps its own colour and none
// loses a part to its edge: one golden sheet that swells a little in each cell and deepens towards its edge, and over
// it its thick edge, a deeper amber than the board's golden frame, with a gloss along it.
const HONEY = { deep: '#b8620a', amber: '#f59a14', gold: '#ffd54a', gloss: '#fff6cf' };

const jamTile = (tile, n) =>
  svg(
    CELL,
    area(tile, 0, 30, mix(HONEY.amber, HONEY.deep, 0.3)),
    eachCell(tile, (x, y, square) => {
      // A little deeper in the middle of a cell, towards an amber swell at its edge: the dark rim that the board draws
      // round a piece in honey parts it from the amber, so the honey itself can stay bright.
      const hollow = mix(HONEY.amber, HONEY.deep, square ? 0.3 : 0.38);
      return box([x, y], [x, y], 0, 30, radial(hollow, [0.8, mix(HONEY.amber, HONEY.deep, 0.2)], HONEY.amber));
    }),
    outside(tile, `honey-depth-${n}`, 18, area(tile, 0, 30, alpha(HONEY.deep, 0.5))),
    outside(
      tile,
      `honey-rim-${n}`,
      10,
      area(tile, 6, 34, mix(HONEY.deep, '#5a2a08', 0.4)),
      area(tile, 3, 31, HONEY.deep),
      area(tile, 0, 29, mix(HONEY.amber, HONEY.deep, 0.4)),
      area(tile, -3, 27, HONEY.amber),
      area(tile, -5, 25, { fill: HONEY.gloss, blur: 0.8 }),
      area(tile, -8.5, 22, HONEY.amber),
    ),
  );

// Honey covers its cell in the rules, and reads so: a glaze of it lies over whatever its cell holds, a piece, a special,
// an item or an obstacle. It stays inside the cell and lets the piece through: thin in the middle, so that a piece keeps
// its colour, and deeper towards the cell's sides, with a see-through rim and gloss, so that a rocket reaching into the
// next cell is glazed, not cut; and a drop that runs off its foot.
const jamGlaze = svg(
  CELL,
  box([HALF, HALF], [HALF, HALF], -3, 28, radial([0, alpha(HONEY.amber, 0.12)], [0.7, alpha(HONEY.amber, 0.14)], [1, alpha(HONEY.amber, 0.22)])),
  path('M24 44Q26 26 44 22', { fill: 'none', stroke: HONEY.gloss, strokeWidth: 6, strokeLinecap: 'round', opacity: 0.75 }),
  path('M70 100Q70 112 78 112Q86 112 86 100Q86 94 78 86Q70 94 70 100Z', { fill: HONEY.amber, stroke: HONEY.deep, strokeWidth: 2 }),
);

// An obstacle fills its cell and reaches no further, and it is often as brown as honey, so one in honey wears a thicker
// glaze with the honey's own edge.
const jamGlazeOverObstacle = svg(
  CELL,
  box([HALF, HALF], [HALF, HALF], -3, 28, alpha(HONEY.amber, 0.34)),
  box([HALF, HALF], [HALF, HALF], -6, 25, { fill: 'none', stroke: mix(HONEY.amber, HONEY.deep, 0.4), strokeWidth: 6 }),
  path('M24 44Q26 26 44 22', { fill: 'none', stroke: HONEY.gloss, strokeWidth: 6, strokeLinecap: 'round', opacity: 0.85 }),
  path('M70 100Q70 112 78 112Q86 112 86 100Q86 94 78 86Q70 94 70 100Z', { fill: HONEY.amber, stroke: HONEY.deep, strokeWidth: 2 }),
);

const carpetTile = (tile) =>
  svg(
    CELL,
    area(tile, 1, 20, '#f6c453'),
    area(tile, -4, 16, '#561a58'),
    eachCell(tile, (x, y, square) => [
      box([x, y], [x, y], -7, 13, square ? '#86318a' : '#7a2b7e'),
      path(`M${x - 44} ${y}L${x} ${y - 44}L${x + 44} ${y}L${x} ${y + 44}Z`, { fill: '#ffffff14' }),
    ]),
  );

const tileSet = (name, draw) => each(TILES.length, (n) => [`ground/${name}_${n - 1}`, draw(TILES[n - 1], n - 1)]);

export default {
  ...each(PIECES.length, (n) => [`element_pic/piece_${n}`, piece(PIECES[n - 1])]),
  ...tileSet('board', boardTile),
  ...tileSet('jam', jamTile),
  ...tileSet('carpet', carpetTile),
  'ground/jam_glaze': jamGlaze,
  'ground/jam_glaze_obstacle': jamGlazeOverObstacle,
  'ground/exit': svg(
    64,
    circle(32, 32, 30, '#fff'),
    circle(32, 32, 26, palette.go),
    path('M19 27L32 41L45 27', { fill: 'none', stroke: '#fff', strokeWidth: 9, strokeLinecap: 'round', strokeLinejoin: 'round' }),
  ),
};
