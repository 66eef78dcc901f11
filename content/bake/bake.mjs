// Bakes content/ into the folder that the game reads: node content/bake/bake.mjs [OUTPUT FOLDER]
import fs from 'node:fs';
import path from 'node:path';
import { contentFolder, defaultOutputFolder, hash, listFiles, writeAtomically } from './files.mjs';

const output = path.resolve(process.argv[2] ?? defaultOutputFolder);
const stampFile = path.join(output, '.stamp');

function fingerprint(folder) {
  const lines = listFiles(folder).map((file) => {
    const { size, mtimeMs } = fs.statSync(path.join(folder, file));
    return `${file} ${size} ${mtimeMs}`;
  });
  return hash(lines.join('\n'));
}

// Every build runs this, so the pipeline is not even loaded when no file has been touched.
const sources = fingerprint(contentFolder);
const stamp = () => sources + fingerprint(output);
if (!fs.existsSync(stampFile) || fs.readFileSync(stampFile, 'utf8') !== stamp()) {
  const { bake } = await import('./pipeline.mjs');
  const { written, problems } = await bake(contentFolder, output, (line) => console.log(`content: ${line}`));
  for (const problem of problems) console.error(`content: error: ${problem}`);
  if (problems.length > 0) process.exit(1);
  if (written > 0) console.log(`content: ${written} files updated`);
  writeAtomically(stampFile, stamp());
}
