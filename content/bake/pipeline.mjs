// Gathers the assets of every kind of source and brings the output folder up to date.
//
// An asset is {file, source, key, make, columns?}: its path in the output, the source file to blame, a hash that changes
// whenever its bytes would, a function giving those bytes, and what follows its path in the index.
import fs from 'node:fs';
import path from 'node:path';
import { pictureAssets } from './art/assets.mjs';
import { copiedAssets } from './copies.mjs';
import { inParallel, listFiles, writeAtomically } from './files.mjs';
import { languageAssets } from './languages.mjs';
import { soundAssets } from './sound/assets.mjs';
import { Sources } from './sources.mjs';

const INDEX_FILE = 'index.tsv';
const KEYS_FILE = '.keys.json';
const PROGRESS_EVERY = 200;

/** The catalog ignores case and extension, so two assets of one kind must differ in more than that. */
function checkPaths(assets, sources) {
  const seen = new Map();
  for (const asset of assets) {
    if (/[\t\n\\]/.test(asset.file) || asset.file.split('/').some((part) => part === '' || part.startsWith('.'))) {
      sources.report(asset.source, `"${asset.file}" is not a catalog path`);
    }
    const identity = asset.file.toLowerCase().replace(/\.(json|txt|csv|tsv)$/, '.table');
    const first = seen.get(identity);
    if (first) sources.report(asset.source, `"${asset.file}" is already defined by ${first.source}`);
    else seen.set(identity, asset);
  }
}

function readKeys(output) {
  try {
    return JSON.parse(fs.readFileSync(path.join(output, KEYS_FILE)));
  } catch {
    return {};
  }
}

async function writeChanged(assets, output, sources, progress) {
  const keys = readKeys(output);
  const changed = assets.filter(({ file, key }) => keys[file] !== key || !fs.existsSync(path.join(output, file)));
  // Should this run be interrupted, no key may vouch for a file that it has replaced.
  for (const { file } of changed) delete keys[file];
  writeAtomically(path.join(output, KEYS_FILE), JSON.stringify(keys));

  let written = 0;
  await inParallel(changed, async ({ file, source, key, make }) => {
    try {
      writeAtomically(path.join(output, file), await make());
      keys[file] = key;
      if (++written % PROGRESS_EVERY === 0) progress(`${written} of ${changed.length}`);
    } catch (error) {
      sources.report(source, `"${file}": ${error.message}`);
    }
  });
  writeAtomically(path.join(output, KEYS_FILE), JSON.stringify(keys));
  return written;
}

function writeIndex(assets, output) {
  const lines = assets.map(({ file, columns = [] }) => `${[file, ...columns].join('\t')}\n`);
  writeAtomically(path.join(output, INDEX_FILE), lines.sort().join(''));
}

function removeStale(assets, output) {
  const wanted = new Set([INDEX_FILE, ...assets.map(({ file }) => file)]);
  for (const file of listFiles(output)) {
    if (!wanted.has(file)) fs.rmSync(path.join(output, file));
  }
}

/** Bakes the sources under `root` into `output`. Gives the number of files written and every problem found. */
export async function bake(root, output, progress = () => {}) {
  const sources = new Sources(root);
  const { problems } = sources;
  if (listFiles(output).length > 0 && !fs.existsSync(path.join(output, KEYS_FILE))) {
    return { written: 0, problems: [`${output} holds files that were not baked, and baking would remove them`] };
  }

  const assets = [
    ...(await pictureAssets(sources)),
    ...(await soundAssets(sources)),
    ...languageAssets(sources),
    ...copiedAssets(sources),
  ];
  checkPaths(assets, sources);
  if (problems.length > 0) return { written: 0, problems };

  const written = await writeChanged(assets, output, sources, progress);
  if (problems.length === 0) {
    writeIndex(assets, output);
    removeStale(assets, output);
  }
  return { written, problems };
}
