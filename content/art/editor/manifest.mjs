// The editor shows the game's own pictures: every name in its object configuration becomes "element/<name>".
import { readFileSync } from 'node:fs';
import { each, glossy, line, palette, path, rect, svg, text } from '#art';
import board from '../board/manifest.mjs';
import effects from '../board_effects/manifest.mjs';
import objects from '../board_objects/manifest.mjs';

const game = { ...board, ...effects, ...objects };
const dashed = { fill: 'none', stroke: '#ffffffb0', strokeWidth: 8, strokeDasharray: '22 14' };
const emptyCell = svg(160, rect(16, 16, 128, 128, 24, dashed));

// A name may end in "_r90", a turn clockwise.
function gamePicture(name) {
  const [, base, degrees] = name.match(/^(.*?)(?:_r(\d+))?$/);
  if (base === 'empty_cell') return emptyCell;
  const found = [`object_icon/${base}`, `element_pic/${base}`, `special/${base}`, base.replace('_', '/')].find((key) => game[key]);
  if (!found) throw new Error(`the editor's configuration names "${name}", which the board's art lacks`);
  return degrees ? game[found].rotate(Number(degrees)) : game[found];
}

const config = JSON.parse(readFileSync(new URL('../../tables/M3Editer/obj_cofig.json', import.meta.url)));
const names = new Set(Object.values(config).flatMap(Object.values).flat().flatMap((type) => type.pictures));
const plate = (colour, ...marks) => svg(160, glossy(8, 8, 144, 144, colour, { radius: 30 }), ...marks);
const strip = (colour, ...marks) => svg(160, glossy(4, 44, 152, 72, colour, { radius: 26 }), ...marks);

export default {
  ...each([...names], (name) => [`element/${name}`, gamePicture(name)]),
  'editor/code_0': svg(160, rect(8, 8, 144, 144, 24, palette.cellLight)),
  'editor/code_1': plate(palette.blue, line('M80 36V112M52 86L80 114L108 86', '#fff', 16)),
  'editor/code_2': plate(palette.purple, rect(40, 60, 80, 32, 14, '#fff')),
  'editor/code_3': plate(palette.stone, line('M50 46L110 106M110 46L50 106', '#fff', 16)),
  'editor/mark_0': strip(palette.orange, path('M14 62H46L30 92Z', '#fff')),
  'editor/mark_1': strip(palette.blue, path('M14 92H46L30 62Z', '#fff')),
  'editor/mark_2': strip(palette.go, text('EXIT', 80, 78, 44, '#fff')),
  'editor/spawner': strip(palette.reward, path('M56 62H104L80 96Z', '#fff')),
  'editor/spawner_placed': strip(palette.reward),
};
