// The set of shaded illustrations. It comes as 100 MB of JSON, so it is unpacked once into a cache file read by offset.
import fs from 'node:fs';
import { cacheFile, packageFile, packageVersion, writeAtomically } from '../files.mjs';

export const ILLUSTRATION_PACKAGE = '@iconify-json/fluent-emoji';
const SUGGESTIONS = 8;

const packFile = () => cacheFile(`illustrations-${packageVersion(ILLUSTRATION_PACKAGE)}`);
let places;

function unpack(file) {
  const set = JSON.parse(fs.readFileSync(packageFile(`${ILLUSTRATION_PACKAGE}/icons.json`)));
  const documents = [];
  const index = {};
  let offset = 0;
  for (const [name, { body, width = set.width, height = set.height }] of Object.entries(set.icons)) {
    const document = Buffer.from(`<svg viewBox="0 0 ${width} ${height}">${body}</svg>`);
    documents.push(document);
    index[name] = [offset, document.length];
    offset += document.length;
  }
  writeAtomically(file, Buffer.concat(documents));
  writeAtomically(`${file}.json`, JSON.stringify(index));
}

function placesInPack() {
  if (!places) {
    const file = packFile();
    if (!fs.existsSync(`${file}.json`) || !fs.existsSync(file)) unpack(file);
    places = new Map(Object.entries(JSON.parse(fs.readFileSync(`${file}.json`))));
  }
  return places;
}

/** Every name, less the skin-tone variants (NAME-light, NAME-medium-dark and so on), which can still be used. */
export function illustrationNames() {
  return [...placesInPack().keys()].filter((name) => !/-(light|medium|dark)$/.test(name));
}

const letterPairs = (name) => new Set(Array.from({ length: name.length + 1 }, (_, i) => `-${name}-`.slice(i, i + 2)));

function similarNames(wanted) {
  const pairs = letterPairs(wanted);
  const words = wanted.split('-');
  const likeness = (name) => {
    const own = letterPairs(name);
    const shared = [...own].filter((pair) => pairs.has(pair)).length;
    const sharedWords = name.split('-').filter((word) => words.includes(word)).length;
    return (2 * shared) / (own.size + pairs.size) + sharedWords / 4;
  };
  const ranked = illustrationNames().map((name) => ({ name, likeness: likeness(name) }));
  ranked.sort((a, b) => b.likeness - a.likeness);
  return ranked.slice(0, SUGGESTIONS).map(({ name }) => name);
}

export function requireIllustration(name) {
  if (!placesInPack().has(name)) throw new Error(`no illustration "${name}"; try ${similarNames(name).join(', ')}`);
}

export function illustrationSvg(name) {
  requireIllustration(name);
  const [position, length] = placesInPack().get(name);
  const document = Buffer.alloc(length);
  const pack = fs.openSync(packFile());
  fs.readSync(pack, document, { position });
  fs.closeSync(pack);
  return document.toString();
}
