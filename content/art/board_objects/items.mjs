// The item pieces. A number is the hits that one still needs.
import { art, circle, each, ellipse, line, linear, palette, path, polar, radial, rect, shaded, shine, sparkle, star, text, theme, times } from '#art';
import {
  CELL, COLOURS, barrel, blade, china, crack, daisy, draw, edge, emblem, eye, faint, gleam, gold, honey, iron, loose, moved, pane,
  pool, put, recess, slab, soil, sticker, stud, turned, within,
} from './parts.mjs';

const item = (...parts) => loose(draw(CELL, parts));
const whole = (name, size = 144) => item(sticker(name, size, 80, 78));

const fur = theme('#ffd9a8', '#f59e4f', '#b8622a');
const pad = theme('#ff9fb5', '#f0628c', '#b23363');
const TOES = [[30, 70, -26], [60, 36, -10], [100, 36, 10], [130, 70, 26]];
const claw = item(
  TOES.map(([x, y, degrees]) => turned(degrees, x, y, ellipse(x, y, 23, 29, shaded(fur)))),
  ellipse(80, 98, 58, 51, shaded(fur)),
  TOES.map(([x, y, degrees]) => turned(degrees, x, y, ellipse(x, y, 12, 16, shaded(pad)))),
  path('M80 74c16 0 20 14 30 24 12 14 2 32-14 30-12-3-20-3-32 0-16 2-26-16-14-30 10-10 14-24 30-24Z', shaded(pad)),
  shine(80, 102, 28),
);

const teaCup = (index) =>
  item(
    ellipse(78, 132, 68, 17, china.lip),
    ellipse(78, 128, 68, 16, china),
    line('M122 58c40-6 34 48-8 48', COLOURS[index].bottom, 13),
    path('M14 42h116c0 52-18 88-58 88S14 94 14 42Z', barrel(COLOURS[index])),
    ellipse(72, 42, 58, 19, china),
    ellipse(72, 44, 49, 13, linear('#7a3d1e', '#d98a3d')),
    gleam('M58 34c-10-10 10-14 0-24M86 34c-10-10 10-14 0-24', 5),
    emblem(index, 72, 92, 24),
  );

function vase(level) {
  const blue = theme('#5fa8ff', '#2f56c8');
  const lip = level > 1 ? 'M50 12h60' : 'M50 12h14l10 16 12-8 8 14 16-6';
  const body = path(`${lip}c0 12-12 16-10 28 2 10 38 14 38 48 0 26-20 42-30 54l4 6H48l4-6c-10-12-30-28-30-54 0-34 36-38 38-48 2-12-10-16-10-28Z`, shaded(china));
  return item(
    body,
    within(body, line('M20 60q60 18 120 0M20 122q60 22 120 0', blue.bottom, 9), rect(40, 8, 80, 11, 0, gold), rect(40, 141, 80, 9, 0, gold)),
    daisy(80, 98, 23, blue),
    [40, 120].map((x) => circle(x, 95, 6, blue)),
    level === 1 && crack('M74 28l-8 22 12 14-18 22 6 18-14 16M78 64l22 6 8 18 16 6', '#4a4680'),
    shine(84, 92, 50),
  );
}

const buriedCarrot = item(
  sticker('carrot', 104, 80, 76, -45),
  path('M12 140c0-30 30-50 68-50s68 20 68 50c0 12-136 12-136 0Z', shaded(soil)),
  [[44, 124], [104, 112], [116, 132], [74, 130]].map(([x, y]) => ellipse(x, y, 7, 5, faint('#c99466', 0.7))),
);

const nacre = theme('#f4dcff', '#c08cf0', '#7b4bb8');
const scallop = [
  rect(54, 120, 52, 28, 11, nacre.lip),
  [-46, 46, -31, 31, -16, 16, 0].map((degrees) =>
    turned(degrees, 80, 140, path(`M80 142 ${60} ${44 + Math.abs(degrees) * 0.55}c-2-34 42-34 40 0Z`, { fill: linear('#fbeeff', nacre.top, nacre.bottom), stroke: nacre.lip, strokeWidth: 2 })),
  ),
];
const openShell = item(
  moved(8, -6, 0.9, scallop),
  ellipse(80, 122, 66, 27, nacre.lip),
  ellipse(80, 115, 66, 24, nacre),
  ellipse(80, 113, 52, 16, linear('#d45fa8', '#ffb3d9')),
  circle(80, 92, 29, shaded(china)),
  shine(80, 92, 29, 1),
  sparkle(112, 62, 14),
);

const feathers = theme('#ffffff', '#f0e9f7', '#b3a6d6');
export const duckShapes = [
  path('M34 92c20-12 60 2 84-4 10-2 18-12 26-14 8 44-14 74-62 74-46 0-66-34-48-56Z', shaded(feathers)),
  circle(66, 64, 34, shaded(feathers)),
  path('M42 64c-12 2-22 0-30-2-2 18 18 26 36 18Z', shaded(palette.orange)),
  path('M74 106c16-4 32 0 46-4 0 24-30 34-46 18-4-4-4-12 0-14Z', linear('#e4dcf5', '#c2b5e3')),
  eye(58, 58, 7),
  ellipse(70, 76, 8, 5, faint('#ff8fa8', 0.7)),
];
const HATS = [art('crown', 60), art('top-hat', 60).recolour('#3d8ff0'), art('womans-hat', 76)];
const duckHat = (n) => draw([CELL, 180], put(HATS[n - 1].tight().rotate(10), 72, 34));

const violet = theme('#c99bff', '#8a4de6', '#55299e');
const monster = item(
  [[46, -24], [114, 24]].map(([x, degrees]) => blade(x, 48, 44, 22, degrees, gold)),
  [52, 108].map((x) => ellipse(x, 140, 20, 10, violet.lip)),
  times(14, (i) => circle(...polar(80, 86, 48, (i * 360) / 14), 14, violet.bottom)),
  circle(80, 85, 56, shaded(violet)),
  circle(80, 70, 25, china),
  circle(81, 72, 15, shaded(palette.frame)),
  eye(81, 72, 9),
  path('M50 104q30 8 60 0c-4 32-56 32-60 0Z', '#3a1560'),
  ellipse(80, 123, 13, 6, '#ff7b9c'),
  path('M58 106l6 11 6-10ZM90 107l6 10 6-11Z', '#fff'),
);

/** Each further hit is one more wrapping: a box, a ribbon, a crown. */
const bear = (level) =>
  level === 1
    ? whole('teddy-bear', 148)
    : item(
        sticker('teddy-bear', 136, 80, level > 3 ? 88 : 76),
        slab(22, 100, 116, 52, palette.frame, 10, 7),
        slab(14, 88, 132, 24, palette.frame, 8, 5),
        level > 2 && [rect(68, 88, 24, 62, 2, palette.red), sticker('ribbon', 66, 80, 112)],
        level > 3 && sticker('crown', 42, 80, 21),
      );

const velvet = theme('#ff7fa0', '#c9245f', '#841444');
const ringBox = (level) =>
  item(
    level === 1 && [slab(24, 10, 112, 88, velvet, 26, 4), recess(36, 20, 88, 72, 18, '#ffe3ec')],
    slab(16, 88, 128, 62, velvet, 20),
    level === 1 && put(art('ring', 84).tight().outline('#c46a0c', 2), 80, 60),
    level === 2 && [rect(22, 68, 116, 26, 6, '#fff3b0'), turned(-9, 16, 88, slab(16, 30, 128, 56, velvet, 26, 6)), sparkle(134, 76, 18)],
    level === 3 && slab(16, 36, 128, 58, velvet, 26, 6),
    rect(14, 88, 132, 10, 5, gold),
    level === 3 ? [rect(68, 36, 24, 112, 3, gold), put(art('ribbon', 74).tight().recolour('#ffc42e'), 80, 42)] : stud(80, 104, 10, gold),
  );

const clay = theme('#ffab73', '#dd6a3c', '#9c3f26');
const flowerPot = (level) =>
  item(
    line('M80 90V48', '#3fae3a', 7),
    [-58, 58].map((degrees) => blade(80, 84, 62, 30, degrees)),
    level > 1
      ? path('M80 10c24 16 24 48 0 48S56 26 80 10Z', shaded(palette.pink))
      : [[40, 52, 27], [120, 52, 27], [80, 38, 33]].map(([x, y, radius]) => daisy(x, y, radius, palette.pink)),
    path('M36 100h88l-9 42q-2 8-10 8H55q-8 0-10-8Z', barrel(clay)),
    slab(26, 84, 108, 28, clay, 10, 6),
  );

const ore = theme('#b9a8b8', '#7d6c8c', '#4c4066');
const boulder = 'M16 96l14-50 40-30 48 8 28 44-2 46-30 32H48Z';
const rock = (cracked) =>
  item(
    path(boulder, { fill: shaded(ore), stroke: ore.bottom, strokeWidth: 10 }),
    path('M30 46l40-30 48 8-14 34-46 6Z', faint('#fff', 0.28)),
    path('M16 96l34 8 46 18 48-8-30 32H48Z', faint('#2c1b47', 0.28)),
    cracked
      ? [crack('M70 16l8 30M146 70l-30 10M20 102l28-12M100 146l-8-28', '#35284f', 5), path('M38 72l26-30 42 2 20 36-22 42-44-2Z', '#35284f'), sticker('gem-stone', 80, 82, 86)]
      : [path('M62 84l18-18 30 4 10 26-18 22-30-4Z', '#35284f'), sticker('gem-stone', 46, 91, 93, 15), crack('M62 84 40 78M110 70l8-14', '#35284f')],
  );

const enamel = theme('#ff9a6b', '#e8502f', '#9c2c24');
// The oven is a rig of four parts over each other: the warm stove with its glowing inside, the cold iron that covers
// it while shut, the lamp that lights when it opens, and the door, which folds down into a tray.
const ovenShell = (look) => [slab(12, 12, 136, 138, look, 22), [38, 64].map((x) => stud(x, 33, 8, china))];
const ovenParts = {
  oven_body: item(ovenShell(enamel), recess(24, 52, 112, 74, 12, '#7a2416'), pool(80, 96, 52, '#ffd24a'), sticker('croissant', 66, 80, 92, 45)),
  oven_iron: draw(CELL, ovenShell(iron), rect(92, 26, 40, 14, 7, '#2c2650')),
  oven_lamp: draw(CELL, rect(92, 26, 40, 14, 7, '#9bff6a'), rect(98, 28, 18, 4, 2, faint('#fff', 0.7))),
  oven_door: item(slab(22, 50, 116, 84, palette.steel, 12, 6), recess(36, 76, 88, 42, 9, '#3a3263'), pane(36, 76, 88, 42, 9, 0.1), rect(42, 58, 76, 9, 5, iron)),
};

const sack = palette.purple;
const propsBag = (level) =>
  item(
    level === 1 && [pool(80, 46, 46, '#fff3b0'), sticker('rocket', 62, 58, 38, -60), sticker('firecracker', 58, 104, 38, -15)],
    level === 2 && [ellipse(80, 28, 42, 13, sack.lip), pool(80, 26, 26, '#fff3b0')],
    level > 1 && path(level > 2 ? 'M66 54 48 18q16-12 32 0 16-12 32 0L94 54Z' : 'M58 58 36 28q44 20 88 0l-22 30Z', barrel(sack)),
    path(`M${level > 1 ? 60 : 36} 54H${level > 1 ? 100 : 124}c${level > 1 ? '30 18 44 40 44' : '12 18 20 40 20'} 62 0 44-128 44-128 0 0-22 12-44 24-52Z`, shaded(sack)),
    level > 1 ? slab(54, 46, 52, 15, gold, 7, 4) : slab(24, 50, 112, 22, sack, 11, 6),
    level > 2 && line('M80 54c-34-24-40 14 0 0 40 14 34-24 0 0l-14 22M80 54l14 22', gold.top, 6),
    star(80, 110, 29, gold),
    text('?', 80, 112, 26, sack.lip),
  );

const lantern = (lit) =>
  item(
    lit && pool(80, 86, 76, '#ffdf6b'),
    circle(80, 22, 13, edge(gold.bottom, 6)),
    path('M46 52h68c16 26 14 54 0 78H46c-14-24-16-52 0-78Z', lit ? radial('#fffef0', '#ffe566', '#ffa21f') : radial('#a8d4ff', '#4f79e0')),
    lit ? sticker('fire', 48, 80, 94) : [slab(70, 98, 20, 34, china, 5, 3), line('M80 98v-9', '#2c1b47', 4)],
    line('M46 52c-16 24-14 52 0 78M114 52c16 24 14 52 0 78', gold.bottom, 7),
    gleam('M104 66q8 16 5 32'),
    path('M34 56c4-18 24-26 46-26s42 8 46 26Z', barrel(gold)),
    slab(32, 126, 96, 24, gold, 10, 6),
  );

const card = theme('#fff6e3', '#f2d3a0', '#b98d58');
const third = (i) => `M80 78L${polar(80, 78, 70, i * 120 + 2)}A70 70 0 0 1 ${polar(80, 78, 70, i * 120 + 118)}Z`;
const pizza = [
  circle(80, 78, 57, shaded(theme('#f5b866', '#cf7c30'))),
  circle(80, 78, 48, '#e8452f'),
  circle(80, 78, 44, radial('#fff09a', '#ffc83d')),
  times(6, (i) => [circle(...polar(80, 78, 29, 30 + i * 60), 9, shaded(palette.red)), circle(...polar(80, 78, 14, 60 + i * 120), 4, '#3fae3a')]),
];
const pizzaBox = (level) =>
  item(
    slab(10, 10, 140, 141, card, 16, 12),
    level > 3
      ? [times(8, (i) => [16, 122].map((y) => rect(17 + i * 16, y, 14, 10, 2, i % 2 ? palette.green : palette.red))), circle(80, 74, 43, palette.red), sticker('pizza', 62, 76, 74)]
      : [recess(19, 18, 122, 116, 10, '#c99a62'), times(level, (i) => within(path(third(i)), pizza))],
  );

const honeyBottle = (level) =>
  item(
    rect(24, 40, 112, 110, 38, shaded(honey)),
    rect(24, 40, 112, 110, 38, edge('#fff3c4', 4, 0.7)),
    level > 1
      ? [path('M42 12h76q10 14 8 26l10 22-22-6-16 10-18-8-18 8-16-10-22 6 10-22q-2-12 8-26Z', palette.red), [52, 80, 108].map((x) => circle(x, 24, 5, '#fff')), rect(32, 34, 96, 8, 4, china)]
      : [slab(38, 24, 84, 24, palette.ice, 10, 5), path('M42 26c10-18 66-18 76 0v30c0 10-14 10-14 0s-14-12-14 4-16 14-16 0-14-18-16-12-16 6-16-4Z', honey)],
    ellipse(80, 106, 34, 28, palette.paper),
    sticker('honeybee', 48, 80, 105),
    gleam('M124 80v34', 7),
  );

const ROCKETS = [palette.red, palette.green, palette.orange];
const rocketShapes = (colour) => [
  path('M62 96 40 136l26-8h28l26 8-22-40Z', colour),
  path('M68 126q12 52 24 0Z', gold),
  path('M80 8c30 26 30 80 18 120H62C50 88 50 34 80 8Z', barrel(china)),
  path('M80 8c12 10 18 24 21 38H59c3-14 9-28 21-38Z', barrel(colour)),
  stud(80, 74, 12, palette.blue),
];
const rocketBox = (level) =>
  item(
    level === 1 && [recess(20, 70, 120, 40, 8, '#23306e'), ROCKETS.map((colour, i) => turned((i - 1) * 10, 80, 200, moved(8 + (i - 1) * 10, 0, 0.9, rocketShapes(colour))))],
    level === 1 ? slab(14, 92, 132, 58, palette.blue, 14) : [slab(18, 34, 124, 116, palette.blue, 14), slab(10, 16, 140, 34, palette.blue, 11, 7)],
    within(rect(18, 122, 124, 16), rect(18, 122, 124, 16, 0, gold), times(7, (i) => path(`M${10 + i * 22} 138l12-16h11l-12 16Z`, '#35284f'))),
    level > 1 && turned(45, 80, 86, moved(37, 42, 0.54, rocketShapes(palette.red))),
  );

export const plasma = theme('#b6fff0', '#19d3c5', '#0b7f96');
const energyBall = (lit) =>
  item(
    lit && pool(80, 78, 78, '#8dfff0'),
    circle(80, 78, lit ? 60 : 66, shaded(lit ? plasma : theme('#5fb3c4', '#22668c'))),
    circle(80, 78, lit ? 60 : 66, edge(lit ? '#fff' : palette.steel.bottom, 7)),
    times(4, (i) => stud(...polar(80, 78, lit ? 60 : 65, 45 + i * 90), 9, gold)),
    put(lit ? art('high-voltage', 84).tight().wash('#fff36b', 0.7).outline('#fff', 3) : art('high-voltage', 80).tight().wash('#a8e0ea', 0.85), 80, 78),
    shine(80, 78, 60),
  );

export default {
  item_claw: claw,
  item_coin: whole('coin', 140),
  popcorn: whole('popcorn', 148),
  ...each(5, (n) => [`tea_cup_${n}`, teaCup(n - 1)]),
  ...each(2, (n) => [`vase_${n}`, vase(n)]),
  Carrot2: buriedCarrot,
  Carrot1: whole('carrot', 136),
  Shell2: item(scallop, gleam('M100 34q16 6 22 20')),
  Shell1: openShell,
  duck: item(duckShapes),
  ...each(HATS.length, (n) => [`duck_hat_${n}`, duckHat(n)]),
  chick: whole('hatching-chick', 148),
  chick_flying: whole('front-facing-baby-chick'),
  monster,
  ...each(4, (n) => [`bear${n}`, bear(n)]),
  ...each(3, (n) => [`ring_box_${n}`, ringBox(n)]),
  ...each(2, (n) => [`flower_pot_${n}`, flowerPot(n)]),
  rock_1: rock(false),
  rock_2: rock(true),
  ...ovenParts,
  ...each(3, (n) => [`props_bag_${n}`, propsBag(n)]),
  lantern_out: lantern(false),
  lantern_lit: lantern(true),
  ...each(4, (n) => [`pizza_box_${n}`, pizzaBox(n)]),
  ...each(2, (n) => [`BottleHoneyLevel${n}`, honeyBottle(n)]),
  ...each(2, (n) => [`rocket_box_${n}`, rocketBox(n)]),
  ...each(ROCKETS.length, (n) => [`fly${n}`, draw(CELL, rocketShapes(ROCKETS[n - 1]))]),
  energy_ball_2: energyBall(false),
  energy_ball_1: energyBall(true),
};
