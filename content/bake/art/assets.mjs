import { cached, hash, hashOfCode, packageVersion } from '../files.mjs';
import { ILLUSTRATION_PACKAGE, requireIllustration } from './illustrations.mjs';
import { Picture } from './picture.mjs';
import { Table } from './table.mjs';

const NO_BORDER = [0, 0, 0, 0];

function checkIllustrations({ illustration, layers = [], steps }) {
  if (illustration) requireIllustration(illustration);
  for (const inner of [...layers, ...steps.flatMap(({ mask }) => mask ?? [])]) checkIllustrations(inner);
}

/** An asset for every picture and table of every manifest. */
export function pictureAssets(sources) {
  const renderer = hash(
    hashOfCode(import.meta.url, 'render.mjs', 'bitmap.mjs', 'effects.mjs'),
    packageVersion('sharp'),
    packageVersion(ILLUSTRATION_PACKAGE),
  );
  return sources.assetsOfModules('art', /\/manifest\.mjs$/, (name, picture) => {
    if (picture instanceof Table) return picture.asset(name);
    if (!(picture instanceof Picture)) throw new Error('is not a picture; wrap SVG shapes in svg(size, ...)');
    const { border = NO_BORDER, ...recipe } = picture.recipe;
    const { width, height } = recipe;
    const [left, bottom, right, top] = border;
    if (left + right > width || bottom + top > height) throw new Error('its nine-slice border is larger than it is');
    checkIllustrations(recipe);

    const key = hash(renderer, JSON.stringify(recipe));
    const make = () => cached(key, async () => (await import('./render.mjs')).renderPng(recipe));
    return { file: `${name}.png`, key, make, columns: [width, height, ...border] };
  });
}
