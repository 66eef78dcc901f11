import { cached, hash, hashOfCode } from '../files.mjs';
import { renderOgg } from './render.mjs';
import { sound } from './score.mjs';

/** An asset for every score. A bare string is a sound with the default settings. */
export function soundAssets(sources) {
  const renderer = hashOfCode(import.meta.url, 'render.mjs', 'midi.mjs', 'mastering.mjs');
  return sources.assetsOfModules('sounds', /\.mjs$/, (name, written) => {
    const score = typeof written === 'string' ? sound(written) : written;
    if (!score?.voices) throw new Error('is not a score');
    const key = hash(renderer, JSON.stringify(score));
    return { file: `${name}.ogg`, key, make: () => cached(key, () => renderOgg(score)) };
  });
}
