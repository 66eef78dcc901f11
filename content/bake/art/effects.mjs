// The steps of a recipe. Each takes a bitmap, its settings and the pixels per unit, and keeps the centre in place.
import { Bitmap } from './bitmap.mjs';

const CLEAR = { r: 0, g: 0, b: 0, alpha: 0 };
const BLUR_REACH = 3;
const GLOW_GAIN = 1.7;

const lumaAt = (data, i) => 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];

/** Sets each colour channel to `change(value, channel, luma)`. */
function repaint(bitmap, change) {
  const { data } = bitmap;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] === 0) continue;
    const luma = lumaAt(data, i);
    for (let c = 0; c < 3; c++) data[i + c] = change(data[i + c], c, luma);
  }
  return bitmap;
}

/** Sets each pixel's alpha to `change(alpha, pixel index)`. */
export function changeAlpha(bitmap, change) {
  const { data } = bitmap;
  for (let i = 3; i < data.length; i += 4) data[i] = change(data[i], i >> 2);
  return bitmap;
}

/** A flat colour of a bitmap's size, whose coverage (0 to 1) is given per pixel index. */
function flat({ width, height }, colour, coverage) {
  const bitmap = new Bitmap(width, height);
  new Uint32Array(bitmap.data.buffer).fill(new Uint32Array(Uint8Array.from(colour).buffer)[0]);
  return changeAlpha(bitmap, (alpha, i) => alpha * Math.max(0, Math.min(1, coverage(i))));
}

async function softSilhouette(bitmap, colour, radius, gain = 1) {
  const alpha = await bitmap.image().extractChannel(3).blur(Math.max(radius, 0.3)).raw().toBuffer();
  return flat(bitmap, colour, (i) => (alpha[i] * gain) / 255);
}

/** Each pixel's distance to the shape: two sweeps hand on the nearest solid pixel found so far. */
function distancesToShape({ width, height, data }) {
  const count = width * height;
  const squared = new Float32Array(count).fill(Infinity);
  const nearest = new Int32Array(count).fill(-1);
  for (let i = 0; i < count; i++) {
    if (data[i * 4 + 3] < 128) continue;
    squared[i] = 0;
    nearest[i] = i;
  }
  for (const direction of [1, -1]) {
    const behind = [1, width - 1, width, width + 1].map((step) => -step * direction);
    for (let i = direction > 0 ? 0 : count - 1; i >= 0 && i < count; i += direction) {
      if (squared[i] === 0) continue;
      for (const step of behind) {
        const solid = i + step >= 0 && i + step < count ? nearest[i + step] : -1;
        if (solid < 0) continue;
        const dx = (solid % width) - (i % width);
        const dy = Math.floor(solid / width) - Math.floor(i / width);
        if (dx * dx + dy * dy >= squared[i]) continue;
        squared[i] = dx * dx + dy * dy;
        nearest[i] = solid;
      }
    }
  }
  return squared.map(Math.sqrt);
}

function meanLuma({ data }) {
  let [sum, weight] = [0, 0];
  for (let i = 0; i < data.length; i += 4) {
    sum += lumaAt(data, i) * data[i + 3];
    weight += data[i + 3];
  }
  return sum / Math.max(weight, 1);
}

export const effects = {
  rotate: (bitmap, { degrees }) => Bitmap.from(bitmap.padded(2).image().rotate(degrees, { background: CLEAR })),
  flip: (bitmap, { vertical }) => Bitmap.from(vertical ? bitmap.image().flip() : bitmap.image().flop()),
  hue: (bitmap, { degrees }) => Bitmap.from(bitmap.image().modulate({ hue: Math.round(degrees) })),
  tint: (bitmap, { colour }) => repaint(bitmap, (value, c) => (value * colour[c]) / 255),
  wash: (bitmap, { colour, amount }) => repaint(bitmap, (value, c) => value + (colour[c] - value) * amount),
  saturate: (bitmap, { factor }) => repaint(bitmap, (value, c, luma) => luma + (value - luma) * factor),
  opacity: (bitmap, { factor }) => changeAlpha(bitmap, (alpha) => alpha * factor),

  // The picture's average brightness becomes the colour itself; lighter parts run to white and darker ones to black.
  recolour(bitmap, { colour }) {
    const middle = Math.max(meanLuma(bitmap), 1);
    const headroom = Math.max(255 - middle, 90);
    return repaint(bitmap, (value, c, luma) =>
      luma < middle ? (colour[c] * luma) / middle : colour[c] + ((255 - colour[c]) * (luma - middle)) / headroom,
    );
  },

  blur(bitmap, { radius }, scale) {
    return Bitmap.from(bitmap.padded(radius * scale * BLUR_REACH).image().blur(Math.max(radius * scale, 0.3)));
  },

  outline(bitmap, { colour, width }, scale) {
    const roomy = bitmap.padded(width * scale + 2);
    const distances = distancesToShape(roomy);
    return flat(roomy, colour, (i) => width * scale + 1 - distances[i]).draw(roomy);
  },

  async glow(bitmap, { colour, radius }, scale) {
    const roomy = bitmap.padded(radius * scale * BLUR_REACH);
    return (await softSilhouette(roomy, colour, radius * scale, GLOW_GAIN)).draw(roomy);
  },

  async shadow(bitmap, { x, y, radius, colour }, scale) {
    const roomy = bitmap.padded((radius * BLUR_REACH + Math.max(Math.abs(x), Math.abs(y))) * scale);
    const shade = await softSilhouette(roomy, colour, radius * scale);
    return new Bitmap(roomy.width, roomy.height).draw(shade, x * scale, y * scale).draw(roomy);
  },
};
