// The targets' icons, and each object as it is first seen, in one square picture.
import { art, each, ellipse, path, polar, rect, times } from '#art';
import big from './big_obstacles.mjs';
import items from './items.mjs';
import cellLayers, { bedCurtain } from './layers.mjs';
import { CELL, PIECES, draw, edge, faint, gleam, gold, honey, put, slab, unitsToPixels, within } from './parts.mjs';
import { OVEN_TRAY_PLACE, OVEN_TRAY_SCALE } from './places.mjs';
import small, { coffeeCupShapes, toastShapes } from './small_obstacles.mjs';

const all = { ...items, ...small, ...big, ...cellLayers };

/** Named pictures over each other, as [name, x, y, degrees] from the middle. */
const assembled = (side, ...parts) =>
  draw(side, parts.map((part) => {
    const [name, x = 0, y = 0, degrees = 0] = [part].flat();
    return put(degrees ? all[name].rotate(degrees) : all[name], side / 2 + x, side / 2 + y);
  })).size(CELL);

// Spines of the cabinets' own books, in a row on one shelf.
const books = assembled(140, ['book_2', -43], ['book_7', 0], ['book_1', 43]);
const ruler = (name) => assembled(322, [`${name}_end`, 80], [`${name}_head`, -80]);
const roof = assembled(176, ['roof_left_0', -40, -40], ['roof_right_0', 40, -40], ['roof_left_1', -40, 40], ['roof_right_1', 40, 40], ['roof_eaves', 0, 74]);

// The oven's parts as the rig poses them, shut and open. A place counts units right and up, a picture's pixels count
// down, two to a unit.
const tray = () => {
  const [[x, y], [wide, high]] = [OVEN_TRAY_PLACE, OVEN_TRAY_SCALE];
  return put(all.oven_door.size(CELL * wide, CELL * high), CELL / 2 + unitsToPixels(x), CELL / 2 - unitsToPixels(y));
};
const oven = (open) =>
  draw(
    CELL,
    put(all.oven_body, 80, 80),
    !open && put(all.oven_iron, 80, 80),
    open && put(all.oven_lamp, 80, 80),
    open ? tray() : put(all.oven_door, 80, 80),
  );

const jamPuddle = 'M24 20c30-16 80-14 112 0 20 24 16 60 8 84 0 26-22 28-26 10-6 44-36 42-38 8-10 16-28 14-32-2-40 8-44-66-24-100Z';
const jam = draw(CELL, path(jamPuddle, { fill: honey, stroke: honey.lip, strokeWidth: 5 }), gleam('M92 26q30 2 38 22', 9), ellipse(48, 84, 10, 7, faint('#fff8d8', 0.6)));
const carpet = draw(
  CELL,
  slab(8, 8, 144, 144, gold, 22, 6),
  rect(16, 16, 128, 122, 15, '#962c70'),
  within(rect(16, 16, 128, 122, 15), path('M80 26l50 51-50 51-50-51Z', '#bd4a92'), path('M80 52l25 25-25 25-25-25Z', edge(gold.top, 6))),
);

const WHOLE = {
  cookie_box: assembled(CELL, 'cookie_box', 'cookie_box_lid'),
  ruler: ruler('ruler'),
  steel_ruler: ruler('steel_ruler'),
  book_cabinet: assembled(320, 'book_cabinet', ...times(10, (i) => [`book_${i + 1}`, -106 + 42 * (i % 5), i < 5 ? -60 : 70])),
  refrigerator: assembled(320, 'refrigerator', ['fridge_bottle_1', -62, -66], ['fridge_bottle_2', 62, -66], ['fridge_can_3', -62, 64], ['fridge_can_4', 62, 64]),
  firework: assembled(320, 'firework_box', ...times(8, (i) => [`firework_${(i % 4) + 1}`, -102 + 68 * (i % 4), i < 4 ? -66 : 66])),
  lamp: assembled(480, 'lamp_board', ...times(6, (i) => ['lamp_2', ...polar(0, 0, 144, 60 * i)])),
  basketball: assembled(320, 'ball_rack', ...times(6, (i) => ['basketball', 88 * ((i % 3) - 1), i < 3 ? -56 : 58]), 'ball_rack_window'),
  cactus: assembled(320, 'cactus_bed', ...times(4, (i) => [`cactus_head_${i + 1}`, i % 2 ? 68 : -68, i < 2 ? -64 : 52])),
  alien: assembled(480, 'alien_machine', ['alien_awake', 0, -72]),
  flower_fruit: assembled(480, 'flower_ground_1', ...times(10, (i) => ['petal', ...polar(0, 0, 102, 36 * i), 36 * i]), 'stamen'),
  energy_building: assembled(480, 'energy_building', ['energy_shutter', 0, 30]),
  curtain: draw(CELL, times(3, (i) => put(all.curtain_leaf.size(156, 54), 80, 28 + i * 52)), put(all.curtain_lock_1.size(88, 100), 80, 80)),
  bed_curtain: draw(CELL, put(bedCurtain([1, 1]), 80, 80), put(all.paopao2.size(104), 80, 92)),
  roof,
  jam,
  carpet,
  oven_open: oven(true),
  oven_closed: oven(false),
};

const TARGETS = {
  ...each(PIECES, (name, i) => [i + 1, art(name)]),
  // An object of stages shows the stage it is first seen in on the board: the one it is made in, or for those that a
  // level gives a number of layers, the one most levels give it. So a vase is whole, a ring box shut under its ribbon,
  // a trunk and a chick house untouched, an alien asleep, the fruit's flower in bloom, the energy building shut, and a
  // crate or a bear in one layer, as nearly all of them begin.
  6: all.wood_1,
  7: all.grass_floor_1,
  8: books,
  9: draw(CELL, toastShapes),
  10: all.item_claw,
  11: all.fridge_bottle_3,
  12: all.stone_1,
  13: all.grass1,
  14: jam,
  15: all.trunk_1,
  16: all.vase_2,
  17: all.item_coin,
  18: all.chick,
  19: assembled(250, ['BoxItem_box_bule0', 42, -42], ['BoxItem_box_red0', -42, 42]),
  20: WHOLE.ruler.rotate(-35),
  21: all.bear1,
  22: all.ring_box_3,
  23: all.flower_pot_2,
  24: assembled(150, ['firework_3', 30, 4, 20], ['firework_1', -24, 0, -14]),
  25: all.pan,
  26: all.chick_house_1,
  27: all.flowerpot_grass,
  28: all.rock_1,
  29: all.icetorpedo_5,
  30: art('light-bulb'),
  31: all.monster,
  32: WHOLE.steel_ruler.rotate(-35),
  33: art('cookie'),
  34: WHOLE.oven_open,
  35: all.Carrot2,
  36: all.lantern_lit.mask(all.lantern_out),
  37: art('basketball'),
  38: roof,
  40: all.popcorn,
  41: draw(CELL, coffeeCupShapes),
  42: carpet,
  43: all.pizza_box_4,
  44: assembled(170, ['cactus_head_1', 0, 14]),
  45: all.BottleHoneyLevel2,
  46: all.duck,
  47: all.alien_asleep,
  48: WHOLE.flower_fruit,
  49: all.gun_head,
  50: all.Lfloor1,
  51: all.Shell2,
  52: all.macaroon_2,
  53: all.tea_cup_1,
  54: WHOLE.energy_building,
  55: all.mogufloor,
  56: WHOLE.bed_curtain,
};

// Colour boxes in the colours a level gives them, by colour number (1 red to 5 pink): "19/3" two blue boxes, "19/24"
// a yellow and a green.
const BOX_COLOURS = ['red', 'yellow', 'bule', 'green', 'pink'];
const boxPair = (back, front) =>
  assembled(250, [`BoxItem_box_${BOX_COLOURS[back - 1]}0`, 42, -42], [`BoxItem_box_${BOX_COLOURS[front - 1]}0`, -42, 42]);
for (let first = 1; first <= BOX_COLOURS.length; first += 1) {
  TARGETS[`19/${first}`] = boxPair(first, first);
  for (let second = first + 1; second <= BOX_COLOURS.length; second += 1) TARGETS[`19/${first}${second}`] = boxPair(second, first);
}

/** The thin dark line keeps the white ones clear on paper. */
const icon = (picture) => draw(500, put(picture, 250, 250)).tight().size(152).outline('#3b2a5a70', 2);

export default {
  ...each(Object.entries(TARGETS), ([code, picture]) => [`target/${code}`, draw(CELL, put(icon(picture), 80, 80))]),
  ...each(Object.entries(WHOLE), ([name, picture]) => [`object_icon/${name}`, picture]),
};
