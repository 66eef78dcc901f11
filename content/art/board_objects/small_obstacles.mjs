// The obstacles of one or two cells. A number is the hits that one still needs.
import { alpha, art, circle, darken, each, ellipse, layers, line, linear, mix, palette, path, radial, rect, shaded, shine, sparkle, star, theme, times } from '#art';
import {
  CELL, CELL_UNITS, COLOURS, barrel, china, crack, cream, daisy, darkWood, diePlaces, draw, edge, emblem, faint, gleam, gold, groundShadow, iron, kernel,
  loose, moved, pane, pipe, popcornHeap, put, recess, shownMovedBy, slab, soil, sticker, stud, tuft, turned, unitsToPixels, within,
} from './parts.mjs';
import { GUN_BEND_PLACES, GUN_HEAD_PLACES } from './places.mjs';

const cell = (...parts) => draw(CELL, parts);
const CORNERS = [[1, 1], [-1, 1], [1, -1], [-1, -1]];

/** Each layer adds a piece: a frame and brace, a second brace, iron corners, iron bands. */
function crate(colour, level) {
  const shade = (amount) => theme(darken(colour.top, amount), darken(colour.bottom, amount), colour.lip);
  const beam = (degrees) => turned(degrees, 80, 75, slab(2, 62, 156, 27, colour, 4, 4));
  const plank = (i) => [
    slab(6, 5 + i * 47, 148, 46, shade(level > 1 ? 0.28 : 0), 10, 4),
    line(`M${30 + i * 22} ${22 + i * 47}q20-5 44 0M${84 - i * 24} ${35 + i * 47}h38`, colour.lip, 2.5, { opacity: 0.3 }),
    level === 1 && [20, 140].map((x) => stud(x, 26 + i * 47, 4.5)),
  ];
  return [
    rect(4, 8, 152, 149, 16, darken(colour.lip, 0.15)),
    times(3, plank),
    level > 1 && [
      within(rect(8, 8, 144, 136, 12), level > 2 && beam(43), beam(-43)),
      [4, 132].map((x) => slab(x, 6, 24, 142, colour, 8, 4)),
      [3, 123].map((y) => slab(4, y, 152, 27, colour, 10, 5)),
    ],
    level > 4 && [36, 104].map((x) => slab(x, 2, 20, 152, iron, 4, 5)),
    level > 3 && CORNERS.map(([dx, dy]) => slab(61 + dx * 58, 57 + dy * 56, 38, 40, palette.steel, 11, 5)),
    level > 1 && CORNERS.map(([dx, dy]) => stud(80 + dx * 61, 75 + dy * 59, 5, level > 3 ? iron : palette.steel)),
  ];
}

/** It has a bolt for each hit, and darkens with their number. */
function stone(level) {
  const tone = theme(mix('#dcd9ea', '#8a86b5', (level - 1) / 4), mix('#a6a1bf', '#57527f', (level - 1) / 4));
  return cell(
    slab(3, 3, 154, 154, tone, 26, 12),
    path('M12 134l16-16h104l16 16-12 10H24Z', faint(tone.lip, 0.3)),
    path('M14 14l14 14h104l14-14-12-8H26Z', faint('#fff', 0.3)),
    rect(24, 22, 112, 102, 14, { fill: linear(tone.top, mix(tone.top, tone.bottom, 0.6)), stroke: alpha(tone.lip, 0.35), strokeWidth: 3 }),
    [[40, 70, 4], [112, 84, 5], [74, 110, 3], [86, 34, 3.5]].map(([x, y, radius]) => circle(x, y, radius, faint(tone.lip, 0.25))),
    level < 3 && crack('M112 5l-8 20 10 12-6 14M5 104l20-6 10 12', tone.lip),
    level < 2 && crack('M46 5l6 26-12 14 14 16M155 92l-26 8-10 18-18 4-4 22', tone.lip),
    diePlaces(level, 80, 73, 29).map(([x, y]) => turned(45, x, y, rect(x - 12, y - 12, 27, 27, 6, tone.lip), rect(x - 11, y - 11, 22, 22, 5, shaded(palette.frame)))),
  );
}

/** What a machine or pot stands on, so that it reads as fixed to its cell. */
const plinth = (colour) => [slab(3, 3, 154, 154, theme(colour), 26, 8), groundShadow(80, 140, 62)];

const toadstool = (x, y, scale) =>
  moved(x, y, scale,
    path('M-16 0h32l6 52q-22 12-44 0Z', barrel(cream)),
    path('M-58 4c0-74 116-74 116 0 0 18-116 18-116 0Z', shaded(theme('#ffb066', '#e0532b'))),
    [[-32, -12, 10], [2, -30, 12], [32, -6, 9], [-4, 2, 6]].map(([dx, dy, radius]) => ellipse(dx, dy, radius, radius * 0.8, cream.top)),
  );
const mushroom = cell(slab(4, 4, 152, 152, soil, 30), toadstool(72, 70, 1.1), toadstool(122, 112, 0.52), tuft(32, 140, 34));

export const toastShapes = [
  path('M30 70c-26-14-14-54 50-54s76 40 50 54v62q0 12-12 12H42q-12 0-12-12Z', theme('#e39a4d', '#b5652a')),
  path('M42 64c-22-10-10-36 38-36s60 26 38 36v62q0 6-6 6H48q-6 0-6-6Z', radial('#fff0c4', '#f7cb82')),
  turned(-10, 80, 80, slab(62, 64, 36, 34, palette.yellow, 7, 6)),
];
const toaster = (open) =>
  cell(
    plinth('#5a6fc4'),
    open && moved(20, 0, 0.75, toastShapes),
    rect(134, open ? 76 : 110, 20, 13, 6, palette.red),
    slab(14, 54, 126, 88, open ? theme('#c9fff0', '#4fd0c0') : palette.stone, 28, 8),
    rect(34, 57, 86, 9, 5, '#2c2650'),
    slab(10, 124, 134, 20, palette.steel, 9, 5),
    stud(77, 98, 15, china),
    line(open ? 'M77 98l7-8' : 'M77 98l-7 8', palette.red.bottom, 5),
    gleam('M126 80v28'),
  );

const cookieJar = cell(
  plinth('#8a5fb8'),
  rect(20, 36, 120, 110, 34, faint('#5a2a55', 0.45)),
  pane(20, 36, 120, 110, 34, 0.2),
  [[54, 114], [106, 114], [80, 76]].map(([x, y]) => put(loose(art('cookie', 58).tight().saturate(1.5)), x, y)),
);
const cookieLid = cell(stud(80, 17, 11, gold), slab(28, 22, 104, 26, palette.red, 11, 6));

export const coffeeCupShapes = [
  path('M36 40h88l-12 102q-1 8-9 8H57q-8 0-9-8Z', barrel(china)),
  path('M40 72h80l-6 50H46Z', barrel(palette.wood)),
  turned(30, 80, 97, ellipse(80, 97, 13, 18, shaded(soil)), line('M80 81q-7 16 0 16t0 16', palette.wood.top, 3)),
  slab(44, 12, 72, 22, darkWood, 8, 2),
  slab(28, 28, 104, 19, darkWood, 8, 5),
];
const coffeeMachine = (brewing) =>
  cell(
    slab(4, 4, 152, 152, theme('#d6604f', '#96302f'), 24),
    recess(26, 52, 108, 82, 12, '#3d2440'),
    slab(12, 12, 136, 40, palette.steel, 14, 6),
    stud(38, 29, 11, china),
    line('M38 29l5-6', palette.red.bottom, 3),
    [104, 126].map((x, i) => stud(x, 29, 6, i === Number(brewing) ? palette.go : iron)),
    rect(66, 50, 28, 14, 4, barrel(palette.steel)),
    brewing && rect(76, 62, 8, 20, 3, '#c98445'),
    moved(44, 64, 0.45, coffeeCupShapes),
    slab(18, 128, 124, 16, palette.steel, 7, 4),
  );

const silk = theme('#6b5a9e', '#33255c', '#1d1238');
const magicHat = (level) =>
  cell(
    plinth('#a878e8'),
    level > 0
      ? [
          ellipse(80, 66, 68, 21, silk.top),
          ellipse(80, 65, 44, 12, '#150c2b'),
          level === 3 && [sparkle(58, 32, 14, '#fff3b0'), sparkle(104, 26, 10, '#fff')],
          level < 3 && sticker('rabbit-face', 82, 80, level === 2 ? 72 : 46),
          level === 1 && [28, 132].map((x) => sticker('cherry-blossom', 38, x, 34)),
          path('M36 76h88l-4 56c-10 18-70 18-80 0Z', barrel(silk)),
          path('M37 88q43 18 86 0l-1 20q-42 18-84 0Z', barrel(palette.pink)),
          path('M12 66h24c8 16 80 16 88 0h24c0 32-136 32-136 0Z', silk),
          star(80, 108, 15, gold),
        ]
      : [ellipse(80, 122, 68, 21, silk), path('M38 34c10-18 74-18 84 0l2 82c-10 18-78 18-88 0Z', barrel(silk)), path('M37 92q43 18 86 0l1 20q-44 20-88 0Z', barrel(palette.stone))],
  );

/** A planter whose crop is taller after every hit, and which is boarded up at 0. */
const planter = (ground, colour, level, crop) =>
  cell(
    plinth(ground),
    slab(12, 72, 136, 34, soil, 14, 2),
    level > 0 && [40, 120, 80].map((x) => crop(x, 3 - level)),
    slab(16, 98, 128, 48, colour, 12, 7),
    [48, 80, 112].map((x) => rect(x - 1.5, 110, 3, 28, 1, alpha(colour.lip, 0.45))),
    slab(8, 92, 144, 20, colour, 8, 5),
    level === 0 && [slab(8, 66, 144, 28, darkWood, 10, 6), stud(80, 64, 9, iron)],
  );
const carrotPot = (level) => planter('#5fb8a8', palette.wood, level, (x, growth) => sticker('carrot', 66 + growth * 6, x, 80 - growth * 11, -45));
const flowerBed = (level) =>
  planter('#79c9e8', china, level, (x, growth) => [tuft(x, 98, 54 + growth * 14), growth > 0 && daisy(x, 66 - growth * 14, 6 + growth * 8, palette.red, 5)]);

const plate = loose(
  cell(
    circle(80, 78, 56, shaded(china)),
    circle(80, 78, 53, edge(gold.bottom, 4)),
    circle(80, 78, 44, { ...edge('#4f8be8', 6), strokeDasharray: '1 12' }),
    circle(80, 78, 35, linear('#cfd3ee', '#fff')),
    line('M98 68c20-2 18 22-4 22', palette.blue.bottom, 6),
    path('M54 62h48c0 26-8 38-24 38S54 88 54 62Z', barrel(palette.blue)),
    ellipse(78, 62, 24, 6, palette.blue.lip),
  ),
);

const ICE_CRACKS = ['M118 10l-10 26 12 14-8 18', 'M10 104l28-6 12 16 20-2', 'M44 10l8 30-14 16 16 18M150 100l-28 4-10 20 6 22', 'M52 74l24 4 12-22 20-20M76 78l8 24 28 22M70 112l14-10'];
const ice = (level) =>
  cell(
    slab(10, 10, 140, 140, theme(mix('#a5e2fb', '#e8fbff', level / 5), mix('#58b4ec', '#8fd6f7', level / 5), '#4a97d1'), 20, 9),
    pane(18, 18, 124, 116, 14, 0.12),
    put(art('fish', 88).tight().recolour('#ff7a29').saturate(1.4).wash('#fff', level * 0.06), 80, 88),
    ICE_CRACKS.slice(0, 5 - level).map((d) => crack(d, '#2f78bd', 3.5)),
    level > 3 && path(`M10 30q0-21 20-21h100q20 0 20 21${level > 4 ? 'c0 24-22 22-28 10-6 22-28 20-34 4-8 14-26 14-32 0-10 20-46 16-46-14' : 'c-20 8-30-6-50-2s-60-6-90 2'}Z`, china),
  );

export const bubbleShapes = (x, y, radius) => [
  circle(x, y, radius, radial('#d8f4ff30', [0.7, '#b9e4ff70'], [0.92, '#ffc4f0c8'], '#ffffffee')),
  line(`M${x - radius * 0.72} ${y + radius * 0.2}q${radius * 0.15} ${radius * 0.5} ${radius * 0.65} ${radius * 0.55}`, '#9dfff0', radius * 0.1, { opacity: 0.8 }),
  shine(x, y, radius, 1),
];
const foam = (places) => draw(176, places.map((place) => bubbleShapes(...place)));

function macaroon(level) {
  const shell = theme('#b8ffd9', '#3fd1a0', '#1f8f78');
  const shapes = [
    rect(22, 88, 116, 38, 19, pipe(shell)),
    rect(27, 74, 106, 20, 10, pipe(cream)),
    path('M22 70c0-50 116-50 116 0 0 14-116 14-116 0Z', shaded(shell)),
    times(9, (i) => [76, 94].map((y) => circle(30 + i * 12.5, y, 6, shell.bottom))),
    line('M46 54l14-12 6 16 16-18 6 18 16-14 6 14', '#ff7fb5', 5),
  ];
  const uneaten = path('M0 0h92c-14 26-6 40 10 44-10 20 2 36 18 36 0 20 16 26 40 22v58H0Z');
  return loose(cell(level > 1 ? shapes : [within(uneaten, shapes), circle(124, 56, 5, shell), circle(134, 76, 3.5, shell)]));
}

function popcornBag(columns, rows, level) {
  const [width, height] = [columns * CELL, rows * CELL];
  const top = level > 1 ? 14 : rows * 52;
  const bag = rect(8, top, width - 16, height - top - 6, 18, china);
  const [x, y] = [width / 2, (top + height) / 2 + (level > 1 ? 10 : 0)];
  return draw(
    [width, height],
    level === 1 && popcornHeap(28, top, columns * 6 - 1, rows * 2, 17.5),
    bag,
    within(bag, times(columns * 4, (i) => rect(14 + i * 38.5, 0, 20, height, 0, palette.red)), rect(0, height - 18, width, 14, 0, '#1d0f3844')),
    level > 1 && slab(4, 5, width - 8, 34, gold, 10, 7),
    circle(x, y, 38, gold.lip),
    circle(x, y - 2, 36, palette.blue),
    kernel(x, y - 3, 25),
  );
}

/** A jar for each hit, of the carpet's colour. */
function jamBox(lying, level) {
  const [width, height] = lying ? [2 * CELL, CELL] : [CELL, 2 * CELL];
  const plum = theme('#e060b0', '#962c70');
  const jar = (x, y) => [rect(x - 42, y - 28, 84, 72, 22, shaded(plum)), slab(x - 36, y - 43, 72, 21, china, 7, 5), circle(x, y + 10, 21, palette.paper), sticker('grapes', 32, x, y + 10)];
  const place = (i) => (lying ? [68 + i * 92, 76] : [80, 246 - i * 90]);
  return draw(
    [width, height],
    slab(4, 4, width - 8, height - 8, palette.wood, 20),
    recess(20, 18, width - 40, height - 44, 12, '#6b3c28'),
    times(3, (i) => (i < level ? jar(...place(i)) : ellipse(place(i)[0], place(i)[1] + 28, 32, 11, plum))),
    CORNERS.map(([dx, dy]) => stud(width / 2 + dx * (width / 2 - 15), height / 2 - 4 + dy * (height / 2 - 18), 4.5, gold)),
  );
}

/** The three parts of a ruler that reaches to the right. */
function ruler(name, housing, tape) {
  const band = (length) => [
    rect(-4, 30, length + 4, 106, 0, tape.lip),
    rect(-4, 26, length + 4, 102, 0, pipe(tape)),
    times(8, (i) => 10 + i * 20 < length && rect(9 + i * 20, 26, 4, [44, 20, 30, 20][i % 4], 2, darken(tape.lip, 0.4))),
    circle(91, 100, 7, palette.red),
  ];
  return {
    [`${name}_head`]: cell(slab(2, 3, 158, 154, housing, 34), circle(80, 78, 54, housing.lip), circle(80, 75, 52, shaded(tape)), circle(80, 75, 40, { ...edge(darken(tape.lip, 0.4), 12), strokeDasharray: '3 12.7', strokeLinecap: 'butt' }), stud(80, 75, 20, housing)),
    [`${name}_body`]: draw([162, CELL], band(164)),
    [`${name}_end`]: draw([162, CELL], band(136), slab(128, 14, 28, 132, housing, 10, 7), [44, 108].map((y) => stud(142, y, 5))),
  };
}

/** From the middle of a cell to its edges, by shape; a head has only one. */
export const BODY_PATHS = ['M80-20V180', 'M80-20V180', 'M-20 80H180', 'M-20 80H180'];
export const CORNER_PATHS = ['M80-20V10A70 70 0 0 0 150 80H180', 'M80-20V10A70 70 0 0 1 10 80H-20', 'M80 180V150A70 70 0 0 1 150 80H180', 'M80 180V150A70 70 0 0 0 10 80H-20'];
const tube = (d, bubbles, place = [0, 0]) =>
  cell(
    shownMovedBy(
      place,
      [['#1f6fb8', 120], ['#bff0ff', 110], ['#4fb8f0', 96], ['#6fd0fa', 66], ['#8fe0ff', 30]].map(([colour, width]) => line(d, colour, width)),
      bubbles.map((place) => bubbleShapes(...place)),
    ),
  );
const straightTube = (n) => tube(BODY_PATHS[n - 1], [[70, 36, 28], [94, 92, 22], [66, 132, 17]].map(([x, y, radius]) => (n > 2 ? [y, x, radius] : [x, y, radius])));
const bentTube = (n) =>
  tube(CORNER_PATHS[n - 1], [[96, 62, 30], [74, 18, 14], [142, 88, 14]].map(([x, y, radius]) => [n % 2 ? x : CELL - x, n > 2 ? CELL - y : y, radius]), GUN_BEND_PLACES[n - 1]);
// The head's picture points right. By heading, the way it points on the board and the way its picture's lower side
// faces there (a head to the left is turned and mirrored).
const HEADINGS = [
  { forward: [0, -1], side: [-1, 0] },
  { forward: [0, 1], side: [1, 0] },
  { forward: [1, 0], side: [0, -1] },
  { forward: [-1, 0], side: [0, -1] },
];
const along = ([x, y], [dx, dy]) => x * dx + y * dy;
const mean = (values) => values.reduce((sum, value) => sum + value) / values.length;
// The board moves a head forward and to its right by a little more along a column than along a row; it is drawn
// shifted back by the mean of the two, a little larger than a cell so that it still reaches back to its tube.
const HEAD_SHIFTS = ['forward', 'side'].map((way) => GUN_HEAD_PLACES.map((place, i) => along(place, HEADINGS[i][way])));
const HEAD_SHIFT = HEAD_SHIFTS.map((shifts) => unitsToPixels(mean(shifts)));
// Its nozzle's rim reaches past the cell's front edge, half a cell from its middle, into the next cell by this many
// units, also where the head is moved forward the least.
const NOZZLE_REACH = 0.5;
const NOZZLE_FRONT = CELL / 2 + HEAD_SHIFT[0] + unitsToPixels(CELL_UNITS / 2 + NOZZLE_REACH - Math.min(...HEAD_SHIFTS[0]));
const GUN_HEAD = 200;
const gunHead = draw(
  GUN_HEAD,
  moved((GUN_HEAD - CELL) / 2 - HEAD_SHIFT[0], (GUN_HEAD - CELL) / 2 - HEAD_SHIFT[1], 1,
  turned(14, 44, 100, slab(24, 88, 42, 64, palette.purple, 14, 6)),
  rect(24, 8, 54, 34, 15, pipe(palette.ice)),
  path('M96 58l44-32v108l-44-32Z', pipe(gold)),
  rect(4, 32, 108, 82, 38, pipe(palette.pink)),
  rect(136, 16, NOZZLE_FRONT - 136, 128, 11, pipe(palette.orange)),
  circle(54, 73, 25, palette.blue),
  bubbleShapes(54, 73, 25),
  ),
);

const missile = (index) =>
  draw(
    [CELL, 2 * CELL],
    path('M40 190 8 250v56l40-28h64l40 28v-56l-32-60Z', { fill: barrel(COLOURS[index]), stroke: COLOURS[index].lip, strokeWidth: 5 }),
    slab(48, 274, 64, 36, iron, 10, 8),
    path('M80 8c70 56 66 180 44 276H36C14 188 10 64 80 8Z', barrel(china)),
    path('M80 8c28 22 44 54 51 88q-51 14-102 0c7-34 23-66 51-88Z', barrel(COLOURS[index])),
    path('M31 256q49 12 98 0l-5 28H36Z', barrel(COLOURS[index])),
    gleam('M96 40q14 18 19 40'),
    emblem(index, 80, 134, 30),
    circle(80, 207, 38, COLOURS[index].lip),
    circle(80, 205, 34, COLOURS[index]),
  );

const BOX_NAMES = ['red', 'yellow', 'bule', 'green', 'pink'];
// The board shows a colour box 94 units wide, over its neighbours' edges; the box itself is only a little larger than
// a crate, in a clear margin, so that a row of them still reads as separate boxes.
const COLOUR_BOX = 188;
const COLOUR_BOX_SCALE = 1.025;
const colourBoxes = (name, index) =>
  each(5, (n) => [`BoxItem_box_${name}${n - 1}`, layers(COLOUR_BOX, cell(crate(COLOURS[index], n), emblem(index, 80, 75, 30)).size(CELL * COLOUR_BOX_SCALE))]);

export default {
  ...each(5, (n) => [`wood_${n}`, cell(crate(palette.wood, n))]),
  ...Object.assign({}, ...BOX_NAMES.map(colourBoxes)),
  ...each(5, (n) => [`stone_${n}`, stone(n)]),
  mogu1: mushroom,
  toaster: toaster(true),
  toaster_closed: toaster(false),
  cookie_box: cookieJar,
  cookie_box_lid: cookieLid,
  coffee_machine: coffeeMachine(false),
  coffee_machine_brewing: coffeeMachine(true),
  ...each([0, 1, 2, 3], (n) => [`magic_hat_${n}`, magicHat(n)]),
  ...each([0, 1, 2, 3], (n) => [`carrot_pot_${n}`, carrotPot(n)]),
  ...each([0, 1, 2, 3], (n) => [`flower_bed_${n}`, flowerBed(n)]),
  pan: plate,
  ...each(5, (n) => [`icetorpedo_${n}`, ice(n)]),
  paopao2: foam([[88, 88, 70], [140, 138, 20], [34, 40, 16]]),
  paopao1_1: foam([[72, 102, 38], [118, 60, 25], [124, 120, 15]]),
  paopao1_2: foam([[102, 76, 38], [56, 112, 26], [50, 58, 15]]),
  ...each(2, (n) => [`macaroon_${n}`, macaroon(n)]),
  ...each(2, (n) => [`popcorn_bag1_${n}`, popcornBag(1, 2, n)]),
  ...each(2, (n) => [`popcorn_bag2_${n}`, popcornBag(2, 1, n)]),
  ...each(2, (n) => [`popcorn_bag3_${n}`, popcornBag(1, 1, n)]),
  ...each(3, (n) => [`jam_box1_${n}`, jamBox(true, n)]),
  ...each(3, (n) => [`jam_box2_${n}`, jamBox(false, n)]),
  ...ruler('ruler', palette.orange, theme('#ffe9a8', '#f2c063', '#b07a34')),
  ...ruler('steel_ruler', iron, palette.steel),
  gun_head: gunHead,
  ...each(4, (n) => [`gun_body_${n}`, straightTube(n)]),
  ...each(4, (n) => [`gun_corner_${n}`, bentTube(n)]),
  ...each(5, (n) => [`missile_${n}`, missile(n - 1)]),
  glint: draw(40, sparkle(20, 20, 20)),
  smoke: draw(64, circle(32, 32, 32, radial('#fff', [0.6, '#ffffffd0'], '#fff0'))),
  kernel: draw(44, kernel(22, 21, 19)),
};
