// Draws a labelled contact sheet of pictures, straight from the manifests.
import { parseArgs } from 'node:util';
import sharp from 'sharp';
import { pictureAssets } from './art/assets.mjs';
import { illustrationNames } from './art/illustrations.mjs';
import { art, palette, svg } from './art/index.mjs';
import { renderPng } from './art/render.mjs';
import { text, textWidth } from './art/shapes.mjs';
import { contentFolder, inParallel } from './files.mjs';
import { Sources } from './sources.mjs';

const USAGE = `usage: node content/bake/sheet.mjs PREFIX... -o FILE.png [--cell PIXELS] [--background COLOUR]
A PREFIX starts a catalog path (icons/) or a manifest's path (art/board); set:PATTERN shows illustrations of the set.`;
const SHEET_WIDTH = 1600;
const GAP = 12;
const CAPTION_HEIGHT = 20;
const CAPTION_SIZE = 14;

async function picturesMatching(prefixes, cell) {
  const sources = new Sources(contentFolder);
  const starts = (name) => prefixes.some((prefix) => name.toLowerCase().startsWith(prefix.toLowerCase()));
  const ours = (await pictureAssets(sources))
    .filter(({ file, source }) => file.endsWith('.png') && (starts(file) || starts(source)))
    .map(({ file, make }) => ({ name: file.replace(/\.png$/, ''), make }));
  for (const problem of sources.problems) console.error(`error: ${problem}`);

  const patterns = prefixes.filter((prefix) => prefix.startsWith('set:')).map((prefix) => new RegExp(prefix.slice(4)));
  const ofSet = illustrationNames()
    .filter((name) => patterns.some((pattern) => pattern.test(name)))
    .map((name) => ({ name, make: () => renderPng(art(name, cell).recipe) }));
  return [...ours, ...ofSet];
}

/** A name too long for its cell keeps its end, which is what tells neighbours apart. */
function caption(name, width) {
  let shown = name.replace(/[^ -~]/g, '?');
  while (textWidth(shown, CAPTION_SIZE) > width) shown = shown.slice(1);
  const words = text(shown, width / 2, CAPTION_HEIGHT / 2, CAPTION_SIZE, { stroke: palette.ink });
  return renderPng(svg([width, CAPTION_HEIGHT], words).recipe);
}

async function drawSheet(pictures, cell, background) {
  const columns = Math.max(1, Math.min(pictures.length, Math.floor(SHEET_WIDTH / (cell + GAP))));
  const [stepX, stepY] = [cell + GAP, cell + CAPTION_HEIGHT + GAP];
  const parts = [];
  await inParallel(pictures, async ({ name, make }, i) => {
    const [left, top] = [GAP + (i % columns) * stepX, GAP + Math.floor(i / columns) * stepY];
    const fitted = sharp(await make()).resize(cell, cell, { fit: 'inside', withoutEnlargement: true });
    const { data, info } = await fitted.toBuffer({ resolveWithObject: true });
    parts.push({ input: data, left: left + ((cell - info.width) >> 1), top: top + ((cell - info.height) >> 1) });
    parts.push({ input: await caption(name, cell), left, top: top + cell });
  });
  const [width, height] = [GAP + columns * stepX, GAP + Math.ceil(pictures.length / columns) * stepY];
  return sharp({ create: { width, height, channels: 3, background } }).composite(parts);
}

function fail(message) {
  console.error(message);
  process.exit(1);
}

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    output: { type: 'string', short: 'o' },
    cell: { type: 'string', default: '160' },
    background: { type: 'string', default: palette.cellLight },
  },
});
const cell = parseInt(values.cell, 10);
if (!values.output || positionals.length === 0 || !(cell > 0)) fail(USAGE);

const pictures = await picturesMatching(positionals, cell);
if (pictures.length === 0) fail(`no picture matches ${positionals.join(' ')}`);
await (await drawSheet(pictures, cell, values.background)).toFile(values.output);
console.log(`${values.output}: ${pictures.length} pictures`);
