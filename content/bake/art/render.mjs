// Turns a recipe into pixels. Each drawing is rasterised alone and the bitmaps are composed: the illustrations are full
// of filters, which make one combined SVG hundreds of times slower.
import sharp from 'sharp';
import { Bitmap } from './bitmap.mjs';
import { changeAlpha, effects } from './effects.mjs';
import { illustrationSvg } from './illustrations.mjs';

/** Pictures up to this side are drawn at twice their size and scaled down; larger ones gain too little from it. */
const LARGEST_OVERSAMPLED = 520;

const pixels = (units, scale) => Math.max(1, Math.round(units * scale));

function rasterise(document, width, height) {
  const sized = document.replace(/<svg\b([^>]*)>/, (tag, attributes) => {
    const kept = attributes.replace(/\s(width|height|xmlns|preserveAspectRatio)="[^"]*"/g, '');
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" preserveAspectRatio="none"${kept}>`;
  });
  return Bitmap.from(sharp(Buffer.from(sized)));
}

async function drawLayers(layers, canvas, scale) {
  const bitmaps = await Promise.all(layers.map((layer) => render(layer, scale)));
  bitmaps.forEach((bitmap, i) => canvas.draw(bitmap, layers[i].x * scale, layers[i].y * scale));
  return canvas;
}

/** Renders at the larger of the two magnifications, so that an enlarged picture stays sharp. */
async function renderResized({ layers: [inner], view, width, height }, scale) {
  const [zoomX, zoomY] = [width / view[0], height / view[1]];
  const zoom = Math.max(zoomX, zoomY);
  const bitmap = await render(inner, scale * zoom);
  return bitmap.resized(pixels(bitmap.width, zoomX / zoom), pixels(bitmap.height, zoomY / zoom));
}

/** The illustrations' filters leave hard edges, so they are oversampled even inside a large picture that is not. */
async function renderIllustration(name, width, height, scale) {
  const extra = scale < 2 && Math.max(width, height) <= LARGEST_OVERSAMPLED ? 2 : 1;
  return (await rasterise(illustrationSvg(name), width * extra, height * extra)).resized(width, height);
}

function renderBase(recipe, scale) {
  const [width, height] = [pixels(recipe.width, scale), pixels(recipe.height, scale)];
  if (recipe.view) return renderResized(recipe, scale);
  if (recipe.layers) return drawLayers(recipe.layers, new Bitmap(width, height), scale);
  if (recipe.svg) return rasterise(recipe.svg, width, height);
  return renderIllustration(recipe.illustration, width, height, scale);
}

const steps = {
  ...effects,

  async mask(bitmap, { mask }, scale) {
    const { data } = await drawLayers([mask], new Bitmap(bitmap.width, bitmap.height), scale);
    return changeAlpha(bitmap, (alpha, i) => (alpha * data[i * 4 + 3]) / 255);
  },

  tight(bitmap, { stretch }, scale, { width, height }) {
    const { left, top, right, bottom } = bitmap.bounds();
    const cut = new Bitmap(right - left, bottom - top).draw(bitmap, -(left + right) / 2, -(top + bottom) / 2);
    if (stretch) return cut.resized(pixels(width, scale), pixels(height, scale));
    const zoom = scale * Math.min(width / cut.width, height / cut.height);
    return cut.resized(pixels(cut.width, zoom), pixels(cut.height, zoom));
  },
};

/** The result is centred on the picture's centre, and is larger than its size where steps reach beyond that. */
async function render(recipe, scale) {
  let bitmap = await renderBase(recipe, scale);
  for (const { step, ...settings } of recipe.steps) bitmap = await steps[step](bitmap, settings, scale, recipe);
  return bitmap;
}

/** Cuts a bitmap to a size's shape, just far enough out that nothing visible is lost. */
function framed(bitmap, width, height) {
  if (bitmap.width === width && bitmap.height === height) return bitmap;
  const { left, top, right, bottom } = bitmap.bounds();
  const room = Math.max(1, (2 * Math.max(-left, right)) / width, (2 * Math.max(-top, bottom)) / height);
  return new Bitmap(pixels(width, room), pixels(height, room)).draw(bitmap);
}

/** The PNG of a recipe, exactly of the recipe's size. */
export async function renderPng(recipe) {
  const { width, height } = recipe;
  const scale = Math.max(width, height) <= LARGEST_OVERSAMPLED ? 2 : 1;
  const bitmap = await framed(await render(recipe, scale), width * scale, height * scale).resized(width, height);
  return bitmap.bleedEdges().image().png().toBuffer();
}
