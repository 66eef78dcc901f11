import assert from 'node:assert/strict';
import test from 'node:test';
import sharp from 'sharp';
import { layers, linear, rect, svg } from '../art/index.mjs';
import { renderPng } from '../art/render.mjs';

const block = (size, fill) => svg(size, rect(0, 0, size, size, 0, fill));
const red = block(20, '#f00');
const redAtRight = layers(60, red.at(20, 0));
const [RED, BLUE] = [[255, 0, 0, 255], [0, 0, 255, 255]];
const CLEAR = [0, 0, 0, 0];

// A picture of 60 by 60, and the colours expected at some of its pixels.
const CASES = {
  'later layers are in front, and y points down': [
    layers(60, block(60, '#00f'), red.at(0, 20)),
    { '30,50': RED, '30,10': BLUE },
  ],
  'rotation is clockwise': [redAtRight.rotate(90), { '30,50': RED, '30,10': CLEAR }],
  'steps apply in the order written': [redAtRight.flip().rotate(90), { '30,10': RED, '30,50': CLEAR }],
  'resizing scales the offsets too': [layers(30, block(10, '#f00').at(10, 0)).size(60), { '50,22': RED, '30,30': CLEAR }],
  'a layer keeps its size under an outline': [
    layers(60, red.outline('#00f', 6)),
    { '38,30': RED, '43,30': BLUE, '50,30': CLEAR },
  ],
  'a whole picture shrinks to make room for its outline': [
    block(60, '#f00').outline('#00f', 10),
    { '30,3': BLUE, '30,12': RED },
  ],
  'a mask keeps what it covers': [block(60, '#00f').mask(red.at(-20, 0)), { '10,30': BLUE, '30,30': CLEAR }],
  'tight fills the size': [redAtRight.tight(), { '2,2': RED, '57,57': RED }],
  'alpha is straight': [block(60, '#f00').opacity(0.5), { '30,30': [255, 0, 0, 128] }],
  'a gradient brings its definition along': [
    block(60, linear([0.4, '#f00'], [0.6, '#00f'])),
    { '30,5': RED, '30,55': BLUE },
  ],
};

for (const [name, [picture, expectations]] of Object.entries(CASES)) {
  test(name, async () => {
    const { data, info } = await sharp(await renderPng(picture.recipe)).raw().toBuffer({ resolveWithObject: true });
    assert.deepEqual([info.width, info.height, info.channels], [60, 60, 4]);
    for (const [place, expected] of Object.entries(expectations)) {
      const [x, y] = place.split(',').map(Number);
      const actual = [...data.subarray((y * 60 + x) * 4).subarray(0, 4)];
      assert.ok(actual.every((value, i) => Math.abs(value - expected[i]) <= 3), `${place} is ${actual}, not ${expected}`);
    }
  });
}
