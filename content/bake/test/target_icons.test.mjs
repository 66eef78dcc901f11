// Every target is shown in the board's own picture of it: in the target bar, on the start popup and as it flies in.
import assert from 'node:assert/strict';
import test from 'node:test';
import sharp from 'sharp';
import boardObjects from '../../art/board_objects/manifest.mjs';
import { renderPng } from '../art/render.mjs';

/** The sum of the solid pixels' colours, and their count. */
async function solidPixels(name) {
  const png = await renderPng(boardObjects[name].recipe);
  const { data } = await sharp(png).raw().toBuffer({ resolveWithObject: true });
  const sum = [0, 0, 0];
  let count = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] < 200) continue;
    for (let c = 0; c < 3; c += 1) sum[c] += data[i + c];
    count += 1;
  }
  return { sum, count };
}

/** The average colour of the solid pixels of all the pictures. */
async function meanColour(...names) {
  const parts = await Promise.all(names.map(solidPixels));
  const count = parts.reduce((total, part) => total + part.count, 0);
  return [0, 1, 2].map((c) => parts.reduce((total, part) => total + part.sum[c], 0) / count);
}

// An object of stages is shown in the stage it is first seen in on the board: the one it is made in, or for a floor,
// a crate or a stone that a level gives its layers, the single layer that nearly every level gives it. So the flower
// that bears a fruit is its flower, and the energy building its shut shutter.
const FIRST_SEEN = {
  6: ['wood_1', 'wood_2', 'wood_3'],
  7: ['grass_floor_1', 'grass_floor_2', 'grass_floor_3'],
  12: ['stone_1', 'stone_2', 'stone_3', 'stone_4', 'stone_5'],
  13: ['grass1', 'grass3', 'grass5'],
  15: ['trunk_1', 'trunk_3', 'trunk_5'],
  16: ['vase_2', 'vase_1'],
  21: ['bear1', 'bear2', 'bear4'],
  22: ['ring_box_3', 'ring_box_2', 'ring_box_1'],
  23: ['flower_pot_2', 'flower_pot_1'],
  26: ['chick_house_1', 'chick_house_3', 'chick_house_5'],
  28: ['rock_1', 'rock_2'],
  29: ['icetorpedo_5', 'icetorpedo_3', 'icetorpedo_1'],
  35: ['Carrot2', 'Carrot1'],
  43: ['pizza_box_4', 'pizza_box_2', 'pizza_box_1'],
  45: ['BottleHoneyLevel2', 'BottleHoneyLevel1'],
  47: ['alien_asleep', 'alien_awake'],
  48: ['object_icon/flower_fruit', 'fruit_1', 'fruit_4'],
  50: ['Lfloor1', 'Lfloor2'],
  51: ['Shell2', 'Shell1'],
  52: ['macaroon_2', 'macaroon_1'],
  54: ['energy_shutter', 'pingzi1', 'pingzi4'],
};

/** A board picture by its name, or an object's whole picture by its key. */
const pictureOf = (name) => (name.includes('/') ? name : `element_pic/${name}`);

for (const [code, stages] of Object.entries(FIRST_SEEN)) {
  test(`target ${code} looks like the stage it is first seen in, ${stages[0]}`, async () => {
    const icon = await meanColour(`target/${code}`);
    const distances = await Promise.all(
      stages.map(async (stage) => Math.hypot(...(await meanColour(pictureOf(stage))).map((c, i) => c - icon[i]))),
    );
    const nearest = stages[distances.indexOf(Math.min(...distances))];
    assert.equal(nearest, stages[0], `the icon is nearest ${nearest} (distances ${distances.map(Math.round)})`);
  });
}

// Targets drawn from the board's pictures of them, with nothing added.
const DRAWN_FROM = {
  8: ['book_2', 'book_7', 'book_1'],
  55: ['mogufloor'],
};

for (const [code, pictures] of Object.entries(DRAWN_FROM)) {
  test(`target ${code} is drawn from ${pictures.join(', ')}`, async () => {
    const icon = await meanColour(`target/${code}`);
    const mixed = await meanColour(...pictures.map((name) => `element_pic/${name}`));
    const distance = Math.hypot(...mixed.map((c, i) => c - icon[i]));
    assert.ok(distance < 8, `the icon's colour ${icon.map(Math.round)} is ${Math.round(distance)} from theirs`);
  });
}
