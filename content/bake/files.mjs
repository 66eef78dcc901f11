// File helpers, and the cache that every checkout on a machine shares.
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentFolder = fileURLToPath(new URL('..', import.meta.url));
export const defaultOutputFolder = path.join(contentFolder, '../build/content');

/** The path of a file inside one of our npm packages. */
export const packageFile = (file) => path.join(contentFolder, 'node_modules', file);
export const packageVersion = (name) => JSON.parse(fs.readFileSync(packageFile(`${name}/package.json`))).version;
export const mainFontFile = packageFile('@expo-google-fonts/nunito/900Black/Nunito_900Black.ttf');

export function hash(...parts) {
  const digest = createHash('sha256');
  for (const part of parts) digest.update(part).update('\0');
  return digest.digest('hex').slice(0, 32);
}

/** A hash of some of the baker's own files, so that a change to them bakes their results again. */
export const hashOfCode = (base, ...files) => hash(...files.map((file) => fs.readFileSync(new URL(file, base))));

/** The files under a folder as sorted relative paths, less hidden ones and npm's. A missing folder has none. */
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter(({ name }) => !name.startsWith('.') && name !== 'node_modules')
    .flatMap((entry) =>
      entry.isDirectory() ? listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`) : entry.name,
    )
    .sort();
}

/** Writes by rename, so that a concurrent build or a running game never reads half a file. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = path.join(path.dirname(file), `.${randomUUID()}`);
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

export function cacheFile(name) {
  return path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'orvane', name);
}

/** The bytes cached under a key; `make` supplies them the first time. */
export async function cached(key, make) {
  const file = cacheFile(`${key.slice(0, 2)}/${key}`);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const data = await make();
  writeAtomically(file, data);
  return data;
}

/** Runs `work` on every item, as many at a time as there are cores. */
export async function inParallel(items, work) {
  const queue = items.entries();
  const worker = async () => {
    for (const [index, item] of queue) await work(item, index);
  };
  await Promise.all(Array.from({ length: os.availableParallelism() }, worker));
}
