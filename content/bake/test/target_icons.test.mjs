// The target bar shows each target in the board's own picture of it.
import assert from 'node:assert/strict';
import test from 'node:test';
import sharp from 'sharp';
import boardObjects from '../../art/board_objects/manifest.mjs';
import { renderPng } from '../art/render.mjs';

/** The average colour of the solid pixels. */
async function meanColour(name) {
  const png = await renderPng(boardObjects[name].recipe);
  const { data } = await sharp(png).resize(64, 64).raw().toBuffer({ resolveWithObject: true });
  const sum = [0, 0, 0];
  let count = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] < 200) continue;
    for (let c = 0; c < 3; c += 1) sum[c] += data[i + c];
    count += 1;
  }
  return sum.map((value) => value / count);
}

// A layered floor or obstacle is counted when its last layer goes: the icon is that layer, not one before it.
const LAYERED = {
  7: ['grass_floor_1', 'grass_floor_2', 'grass_floor_3'],
  12: ['stone_1', 'stone_2', 'stone_3', 'stone_4', 'stone_5'],
  50: ['Lfloor1', 'Lfloor2'],
};

for (const [code, layers] of Object.entries(LAYERED)) {
  test(`target ${code} looks like its last layer, ${layers[0]}`, async () => {
    const icon = await meanColour(`target/${code}`);
    const distances = await Promise.all(
      layers.map(async (layer) => Math.hypot(...(await meanColour(`element_pic/${layer}`)).map((c, i) => c - icon[i]))),
    );
    const nearest = layers[distances.indexOf(Math.min(...distances))];
    assert.equal(nearest, layers[0], `the icon is nearest ${nearest} (distances ${distances.map(Math.round)})`);
  });
}

test('the books target is drawn from the spines the cabinets hold', async () => {
  const icon = await meanColour('target/8');
  const spines = await Promise.all([2, 7, 1].map((n) => meanColour(`element_pic/book_${n}`)));
  const mixed = [0, 1, 2].map((c) => spines.reduce((sum, colour) => sum + colour[c], 0) / spines.length);
  assert.ok(Math.hypot(...mixed.map((c, i) => c - icon[i])) < 30, `the icon's colour ${icon.map(Math.round)} is not theirs`);
});
