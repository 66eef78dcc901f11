import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { listFiles, writeAtomically } from '../files.mjs';
import { bake } from '../pipeline.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-bake-test-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));
// With a warm cache the renderers under test would never run.
process.env.XDG_CACHE_HOME = path.join(scratch, 'cache');

const ART_MODULE = new URL('../art/index.mjs', import.meta.url);
export const manifest = (entries) => `import * as a from '${ART_MODULE}';\nexport default {${entries}};`;

/** A temporary folder of sources, given as {path: text or JSON value}, and its output. */
export function project(files) {
  const root = fs.mkdtempSync(path.join(scratch, 'project-'));
  const output = path.join(root, 'output');
  const write = (file, data) =>
    writeAtomically(path.join(root, file), typeof data === 'string' ? data : JSON.stringify(data));
  for (const [file, data] of Object.entries(files)) write(file, data);
  return {
    write,
    remove: (file) => fs.rmSync(path.join(root, file)),
    bake: () => bake(root, output),
    outputs: () => listFiles(output),
    read: (file) => fs.readFileSync(path.join(output, file)),
  };
}
