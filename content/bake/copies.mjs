// The assets that ship as they are written: tables, levels, settings and the font.
import fs from 'node:fs';
import { hash, mainFontFile } from './files.mjs';

export const assetOfBytes = (file, source, data) => ({ file, source, key: hash(data), make: () => data });

export function copiedAssets(sources) {
  const copy = (source, file) => {
    if (source.endsWith('.json')) sources.json(source);
    return assetOfBytes(file, source, sources.read(source));
  };
  return [
    ...sources.list('tables').map((source) => copy(source, source.replace('tables/', ''))),
    ...sources.list('levels', /^levels\/map[^/]*\.json$/).map((source) => copy(source, source.replace('levels', 'maps'))),
    ...(sources.has('settings.json') ? [copy('settings.json', 'settings.json')] : []),
    assetOfBytes('fonts/main.ttf', 'package.json', fs.readFileSync(mainFontFile)),
  ];
}
