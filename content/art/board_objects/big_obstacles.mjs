// The big obstacles, and the parts that they lose. Whole pictures are numbered by stage, from 1 before the first hit.
import { alpha, art, circle, each, ellipse, line, linear, palette, path, polar, radial, rect, shaded, shine, sparkle, star, theme, times } from '#art';
import specials from '../board_effects/manifest.mjs';
import { duckShapes, plasma } from './items.mjs';
import {
  COLOURS, PIECES, barrel, blade, china, crack, daisy, darkWood, diePlaces, draw, edge, emblem, faint, gleam, gold, groundShadow, iron, leaf, loose,
  moved, pane, pool, popcornHeap, put, recess, slab, soil, sticker, stud, tuft, turned, within,
} from './parts.mjs';

const block = (...parts) => draw(320, parts);
const casing = (colour, radius = 30) => slab(4, 4, 312, 312, colour, radius, 12);
/** A casing with two shelves. */
const shelves = (colour, inside) => [casing(colour), [28, 162].map((y) => recess(24, y, 272, 122, 14, inside))];

const BOOK_COLOURS = [palette.red, palette.blue, palette.green, palette.purple, palette.orange, palette.frame, palette.pink];
function bookShapes(colour, height) {
  const top = 104 - height;
  return [
    rect(1, top, 40, height, 6, barrel(colour)),
    [top + 10, 88].map((y) => rect(1, y, 40, 6, 0, gold)),
    rect(11, top + 26, 20, height - 52, 5, faint('#fffaf0', 0.85)),
  ];
}
const book = (n) => draw([42, 108], bookShapes(BOOK_COLOURS[n % BOOK_COLOURS.length], [100, 88, 96, 82][n % 4]));
const bookCabinet = block(shelves(palette.wood, '#6b3c28'), sticker('potted-plant', 70, 268, 114), moved(243, 176, 1, bookShapes(gold, 100)));
const cabinetDoors = block(
  [18, 162].map((x) => [pane(x, 22, 140, 268, 12, 0.28), rect(x + 2, 22, 136, 268, 12, edge(darkWood.bottom, 13)), rect(x + 2, 20, 136, 268, 12, edge(darkWood.top, 8))]),
  [146, 174].map((x) => stud(x, 158, 10, gold)),
);

const refrigerator = block(
  shelves(theme('#e3fff8', '#8fdfd6', '#3f9aa3'), '#a9d8f5'),
  [140, 272].map((y) => rect(24, y, 272, 10, 4, china)),
  [[160, 62], [160, 200]].map(([x, y]) => put(art('snowflake', 34).wash('#fff', 0.9), x, y)),
  slab(298, 96, 15, 120, palette.steel, 7, 4),
);
const fridgeBottle = (index) =>
  draw([100, 116], path('M36 14h28v12c18 6 26 14 26 30v44q0 14-14 14H24q-14 0-14-14V56c0-16 8-24 26-30Z', barrel(COLOURS[index])), slab(31, 2, 38, 17, china, 6, 4), emblem(index, 50, 74, 27));
const fridgeCan = (index) =>
  draw([100, 116], rect(10, 14, 80, 94, 12, barrel(COLOURS[index])), [6, 100].map((y) => rect(13, y, 74, 14, 7, barrel(palette.steel))), emblem(index, 50, 60, 27));

/** It has a flower for each hit left, and is clipped a little more each time. */
function hedge(stage) {
  const radius = 128 - stage * 6;
  const bush = (x, y, size, colour) => circle(x, y, size, shaded(colour));
  const dark = theme('#4fbf4a', '#1f8a3c', '#135a34');
  const along = (i) => 160 + (i / 2 - 1) * (radius - 18);
  return block(
    casing(palette.wood, 40),
    recess(20, 18, 280, 272, 28, soil.bottom),
    times(5, (row) => times(5, (i) => bush(along(i), along(row) - 6, 40, row % 4 && i % 4 ? leaf : dark))),
    times(26, (i) => blade(...polar(160, 160, 24 + ((i * 37) % (radius - 10)), i * 137.5), 26, 14, i * 70, theme('#c9f57a', '#6fcf45'))),
    diePlaces(6 - stage, 160, 152, 62).map(([x, y]) => daisy(x, y, 33, china, 8)),
  );
}

/** It has a padlock for each hit but the last, before which the lid gapes. */
function trunk(stage) {
  const locks = 5 - stage;
  const lid = [
    slab(8, 10, 304, 132, darkWood, 56, 8),
    [52, 94].map((y) => rect(14, y, 292, 4, 2, alpha(darkWood.lip, 0.5))),
    [40, 244].map((x) => [slab(x, 8, 36, 130, gold, 10, 4), [36, 84].map((y) => stud(x + 18, y, 6, gold))]),
    slab(4, 116, 312, 28, gold, 10, 6),
    stage > 2 && crack('M130 12l10 34-16 20 14 30', darkWood.lip, 5),
  ];
  return block(
    locks === 0 && [rect(16, 90, 288, 70, 10, '#3a1c1c'), times(7, (i) => sticker('coin', 56, 46 + i * 38, 140 - (i % 2) * 10))],
    slab(10, 144, 300, 172, darkWood, 24, 12),
    [206, 252].map((y) => rect(14, y, 292, 4, 2, alpha(darkWood.lip, 0.5))),
    [40, 244].map((x) => [slab(x, 146, 36, 166, gold, 8, 8), [226, 280].map((y) => stud(x + 18, y, 6, gold))]),
    slab(4, 144, 312, 26, gold, 10, 6),
    stage > 3 && crack('M200 302l-12-34 16-20-10-26', darkWood.lip, 5),
    locks ? lid : moved(0, 0, '1 0.72', lid),
    times(locks, (i) => put(loose(art('locked', 84).tight().recolour('#c3cbe6')), 160 + (i - (locks - 1) / 2) * 70, 180)),
  );
}

const fireworkBox = block(shelves(theme('#b06be8', '#6a35b5'), '#2a1a5c'), [90, 160, 230].map((x) => star(x, 16, 9, gold)), times(9, (i) => circle(40 + i * 30, 294, 4, gold)));
const firework = (index) =>
  draw(
    [68, 116],
    line('M34 96q-8 10 2 17', '#ffe9a8', 5),
    rect(9, 32, 50, 68, 7, barrel(COLOURS[index])),
    path('M34 5 63 36H5Z', { fill: barrel(COLOURS[index]), stroke: COLOURS[index].top, strokeWidth: 5 }),
    rect(7, 36, 54, 6, 2, china),
    emblem(index, 34, 70, 20),
  );

/** The doors are barred, then shut, then open on eggs, which hatch. */
function chickHouse(stage) {
  const barn = theme('#ff8a73', '#d9453d');
  const door = (x) => [slab(x, 150, 104, 134, barn, 6, 4), rect(x + 7, 157, 90, 118, 3, edge('#fff6e3', 10)), line(`M${x + 9} 160l86 112m0-112-86 112`, '#fff6e3', 8)];
  const hatched = [0, 0, 0, 1, 3][stage - 1];
  return block(
    casing(theme('#a8e6ff', '#6fcf6a', '#2a7d3c')),
    path('M26 124 160 30l134 94v174H26Z', barn),
    times(8, (i) => rect(54 + i * 30, 118, 3, 180, 1, alpha(barn.lip, 0.35))),
    line('M22 128 160 30l138 98', darkWood.lip, 34),
    line('M22 122 160 24l138 98', gold.bottom, 28),
    line('M22 117 160 19l138 98', gold.top, 10),
    circle(160, 100, 33, china),
    circle(160, 100, 26, '#5a2a2a'),
    sticker('chicken', 42, 160, 102),
    recess(48, 146, 224, 140, 14, '#5a2a2a'),
    stage > 2 && [[90, 230, 160].map((x, i) => sticker(2 - i < hatched ? 'hatching-chick' : 'egg', 2 - i < hatched ? 96 : 80, x, 226)), times(15, (i) => blade(56 + i * 15, 290, 36, 12, ((i * 47) % 70) - 35, gold))],
    stage < 3 && [door(55), door(161)],
    stage < 2 && [slab(30, 198, 260, 38, palette.wood, 8, 6), [48, 272].map((x) => stud(x, 214, 7))],
    slab(16, 284, 288, 20, palette.wood, 8, 5),
  );
}

const lampPlace = (i) => polar(240, 240, 144, -60 * i);
const lampBoard = draw(
  480,
  slab(4, 4, 472, 472, palette.frame, 56, 12),
  recess(22, 20, 436, 430, 42, '#3a2578'),
  [[66, 64], [414, 64], [66, 408], [414, 408]].map(([x, y]) => star(x, y, 24, gold)),
  circle(240, 240, 144, edge(iron.lip, 16)),
  times(6, (i) => line(`M240 240L${lampPlace(i)}`, iron.top, 12)),
  circle(240, 238, 144, edge(palette.steel.bottom, 9)),
  stud(240, 240, 44, iron),
  sticker('light-bulb', 64, 240, 240),
  times(6, (i) => [stud(...lampPlace(i), 62), circle(...lampPlace(i), 52, linear('#1d1238', '#463a7a')), circle(...lampPlace(i), 16, iron)]),
);
const lamp = (index) =>
  draw(152, pool(76, 76, 72, COLOURS[index].top), circle(76, 76, 54, radial('#fff', [0.55, COLOURS[index].top], COLOURS[index].bottom)), put(art(PIECES[index], 60).tight().outline('#fff', 4), 76, 76), shine(76, 76, 55));

const ballRack = block(
  casing(palette.blue),
  recess(20, 48, 280, 228, 16, '#23306e'),
  [146, 260].map((y) => slab(20, y, 280, 14, palette.steel, 5, 4)),
  times(5, (i) => star(80 + i * 40, 27, i === 2 ? 16 : 11, gold)),
  rect(30, 285, 260, 9, 4, palette.orange),
);
const rackWindow = block(pane(22, 50, 276, 224, 14, 0.45), rect(22, 50, 276, 224, 14, edge(palette.steel.top, 12)), [[26, 54], [294, 54], [26, 270], [294, 270]].map(([x, y]) => stud(x, y, 10, iron)));

function popcornMachine(stage) {
  const awning = path('M36 8h248l32 56H4Z');
  return block(
    slab(12, 40, 296, 276, palette.red, 22, 12),
    recess(34, 64, 252, 176, 12, '#7a4a3a'),
    pool(160, 130, 100, '#ffd98a'),
    rect(156, 64, 8, 30, 0, iron),
    path('M118 92h84l-8 44h-68Z', barrel(palette.steel)),
    slab(110, 86, 100, 14, iron, 6, 3),
    within(rect(34, 64, 252, 176, 12), popcornHeap(42, 230, 9, stage * 2 - 1, 20)),
    pane(34, 64, 252, 176, 12, 0.1),
    within(awning, times(8, (i) => path(`M${36 + i * 31} 8h31L${43 + i * 39} 64h-39Z`, i % 2 ? china : palette.red))),
    times(8, (i) => path(`M${4 + i * 39} 62h39c0 26-39 26-39 0Z`, i % 2 ? china.bottom : palette.red.bottom)),
    slab(66, 252, 188, 44, gold, 20, 5),
    times(4, (i) => stud(100 + i * 40, 271, 12, i <= 4 - stage ? palette.go : iron)),
  );
}

const cactusBed = block(casing(theme('#ffab73', '#dd6a3c', '#9c3f26'), 44), recess(22, 22, 276, 262, 30, '#f2d296'), times(18, (i) => circle(...polar(160, 154, 30 + ((i * 41) % 100), i * 137.5), 4, faint('#c9955a', 0.6))));
const cactusHead = (n) =>
  draw(
    136,
    groundShadow(68, 120, 50),
    turned(n % 2 ? -5 : 5, 68, 120,
      [55, 40, 17].map((radius) => ellipse(68, 70, radius, 54, { fill: shaded(palette.green), stroke: palette.green.lip, strokeWidth: 2 })),
      [[18, 56], [30, 92], [42, 42], [68, 30], [68, 68], [68, 102], [96, 44], [104, 90], [118, 58], [44, 74], [92, 70]].map(([x, y]) => line(`M${x - 5} ${y - 6}l5 6 5-6`, '#fffbe0', 2.5)),
    ),
  );
const cactusFlower = (n) => draw(136, [60, 180, 300].map((degrees) => blade(68, 70, 62, 28, degrees)), daisy(68, 70, 50, [palette.pink, palette.red, palette.purple, palette.orange][n - 1], 8));

/** The jelly melts away from the duck, and has a cherry for each hit left. */
function jellyDuck(stage) {
  const top = 18 + (stage - 1) * 40;
  const jelly = theme('#8ff5e0', '#1fb8c9');
  const mould = `M26 270 50 ${top + 36}q6-36 42-30 30-14 68-6 38-8 68 6 36-6 42 30L294 270c-40 30-228 30-268 0Z`;
  return block(
    casing(theme('#ffc9e3', '#e884b8'), 44),
    ellipse(160, 272, 148, 32, china),
    path(mould, faint(jelly, 0.85)),
    moved(30, 22, 1.62, duckShapes),
    path(mould, { fill: alpha('#3fe0d6', 0.3), stroke: '#d9fff7', strokeWidth: 4 }),
    gleam(`M250 ${top + 36}l${(230 - top) / 12} ${200 - top}`, 11),
    line(`M104 ${top + 20} 92 262M216 ${top + 20} 226 262`, '#0f8aa3', 4, { opacity: 0.25 }),
    times(6 - stage, (i) => [stud(160 + (i - (5 - stage) / 2) * 50, 278, 19, palette.red), shine(160 + (i - (5 - stage) / 2) * 50, 278, 19, 1)]),
  );
}

const alienMachine = draw(
  [480, 320],
  slab(4, 4, 472, 312, theme('#4a3a9e', '#271c63'), 40, 10),
  [[48, 46, 12], [108, 84, 7], [420, 44, 9], [384, 92, 12], [350, 30, 6]].map(([x, y, radius]) => sparkle(x, y, radius, '#fff3b0')),
  path('M140 150c0-180 200-180 200 0Z', { fill: radial('#c9f6ff', '#5fb8f0'), stroke: '#e8fbff', strokeWidth: 5 }),
  slab(30, 160, 420, 144, palette.purple, 40),
  ellipse(240, 158, 228, 28, palette.steel.lip),
  ellipse(240, 152, 228, 24, palette.steel),
  times(7, (i) => stud(72 + i * 56, 160 - Math.abs(i - 3) * 3, 8, i % 2 ? palette.red : gold)),
  [112, 240, 368].map((x) => [rect(x - 56, 184, 112, 100, 22, gold), recess(x - 49, 190, 98, 86, 16, '#fff6e3')]),
);
const alien = (...face) =>
  draw(128, line('M46 28 36 10M82 28l10-18', palette.go.bottom, 5), [36, 92].map((x) => stud(x, 10, 7, gold)), path('M64 20c66 0 56 66 0 88C8 86-2 20 64 20Z', shaded(palette.go)), face);
const ALIEN_EYES = [44, 84];
const special = (name) => specials[`special/${name}`];
const REEL = [special('rocket'), special('rocket').rotate(-90), special('tnt'), special('ball'), special('propeller')];

const flowerGround = (colour, leaves) =>
  draw(480, slab(4, 4, 472, 472, palette.wood, 60, 12), recess(22, 20, 436, 430, 46, colour), leaves && times(4, (i) => [-14, 14, 0].map((degrees) => blade(240, 236, degrees ? 236 : 270, 80, 45 + i * 90 + degrees))));
const petal = draw([108, 204], path('M54 200C-6 110-14 6 54 4s60 106 0 196Z', { fill: linear('#ffc4e3', '#f55fae', '#b23383'), stroke: '#c93f8f', strokeWidth: 3 }), gleam('M54 36v80', 6, 0.45));
const stamen = draw(168, circle(84, 86, 78, gold.lip), circle(84, 82, 76, shaded(gold)), times(34, (i) => circle(...polar(84, 82, 11.4 * Math.sqrt(i + 0.5), i * 137.5), 5, faint(gold.lip, 0.5))), shine(84, 82, 76));
const fruitLeaf = draw([150, 262], blade(75, 260, 256, 140, 0), line('M75 250V40M75 110l-30-30M75 110l30-30M75 150l-42-36M75 150l42-36', leaf.lip, 5, { opacity: 0.5 }));
/** It grows and ripens as its leaves fall. */
const fruit = (level) => loose(art('peach', 340 - level * 36).tight().hue((level - 1) * 7));

const energyBuilding = draw(
  [320, 480],
  slab(4, 4, 312, 472, iron, 40, 12),
  slab(20, 16, 280, 76, palette.frame, 26, 8),
  [56, 264].map((x) => stud(x, 50, 16, plasma)),
  put(art('high-voltage', 58).tight().wash('#fff36b', 0.6), 160, 50),
  recess(30, 108, 260, 318, 22, '#1c2456'),
  pool(160, 290, 128, '#2a8fb0'),
  slab(70, 396, 180, 28, palette.steel, 10, 6),
  within(rect(30, 436, 260, 18, 8), rect(30, 436, 260, 18, 0, gold), times(10, (i) => path(`M${20 + i * 30} 454l14-18h15l-14 18Z`, '#35284f'))),
);
const energyShutter = draw(
  [268, 324],
  times(9, (i) => slab(2, 288 - i * 36, 264, 36, palette.steel, 8, 5)),
  slab(62, 70, 144, 204, palette.frame, 40, 8),
  circle(134, 130, 40, shaded(plasma)),
  sticker('high-voltage', 54, 134, 130),
  recess(80, 186, 108, 68, 24, '#1c2456'),
);
function bottle(stage) {
  const outline = 'M78 40h54v62c44 14 68 44 68 80 0 96-190 96-190 0 0-36 24-66 68-80Z';
  const flask = path(outline, faint('#cfeeff', 0.35));
  const top = 256 - stage * 44;
  return draw(
    [210, 260],
    flask,
    within(flask, rect(0, top, 210, 260, 0, linear(plasma.top, plasma.bottom, plasma.lip)), ellipse(105, top, 100, 8, '#eafffb')),
    line(outline, '#e8fbff', 7),
    slab(80, 4, 50, 34, palette.wood, 8, 4),
    slab(66, 32, 78, 20, palette.ice, 9, 5),
    put(art('high-voltage', 84).tight().wash('#fff36b', 0.5).opacity(0.25 * stage), 105, 182),
    gleam('M158 132q26 22 24 56', 9),
  );
}

export default {
  book_cabinet: bookCabinet,
  book_cabinet_doors: cabinetDoors,
  ...each(10, (n) => [`book_${n}`, book(n)]),
  refrigerator,
  ...each(5, (n) => [`fridge_bottle_${n}`, fridgeBottle(n - 1)]),
  ...each(5, (n) => [`fridge_can_${n}`, fridgeCan(n - 1)]),
  ...each(5, (n) => [`grass${n}`, hedge(n)]),
  ...each(5, (n) => [`trunk_${n}`, trunk(n)]),
  firework_box: fireworkBox,
  ...each(4, (n) => [`firework_${n}`, firework(n - 1)]),
  ...each(5, (n) => [`chick_house_${n}`, chickHouse(n)]),
  lamp_board: lampBoard,
  ...each(5, (n) => [`lamp_${n}`, lamp(n - 1)]),
  ball_rack: ballRack,
  ball_rack_window: rackWindow,
  basketball: art('basketball', 86).tight(),
  ...each(4, (n) => [`popcorn_machine_${n}`, popcornMachine(n)]),
  cactus_bed: cactusBed,
  ...each(4, (n) => [`cactus_head_${n}`, cactusHead(n)]),
  ...each(4, (n) => [`cactus_flower_${n}`, cactusFlower(n)]),
  ...each(5, (n) => [`jelly_duck_${n}`, jellyDuck(n)]),
  alien_machine: alienMachine,
  alien_asleep: alien(ALIEN_EYES.map((x) => line(`M${x - 12} 60q12 12 24 0`, '#1f5a2c', 5)), circle(64, 88, 4, '#1f5a2c')),
  alien_awake: alien(ALIEN_EYES.map((x) => [turned(x < 64 ? -25 : 25, x, 60, ellipse(x, 60, 13, 17, '#2c1b47')), circle(x + 3, 54, 5, '#fff')]), ellipse(64, 89, 7, 8, '#1f5a2c')),
  alien_dizzy: alien(ALIEN_EYES.map((x) => line(`M${x - 9} 51l18 18m0-18-18 18`, '#2c1b47', 6)), line('M50 88q7-8 14 0t14 0', '#1f5a2c', 5)),
  ...each(REEL, (picture, i) => [`reel_${i + 1}`, picture.size(86)]),
  flower_ground_1: flowerGround('#2a7d4c', true),
  flower_ground_2: flowerGround(soil.top, false),
  petal,
  stamen,
  fruit_leaf: fruitLeaf,
  ...each(4, (n) => [`fruit_${n}`, fruit(n)]),
  energy_building: energyBuilding,
  energy_shutter: energyShutter,
  ...each(4, (n) => [`pingzi${n}`, bottle(n)]),
};
