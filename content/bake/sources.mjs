import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { listFiles } from './files.mjs';

/** The folder of sources being baked. It collects problems, so that one run reports them all. */
export class Sources {
  problems = [];

  constructor(root) {
    this.root = root;
  }

  /** The files under a folder whose paths match, relative to the root. */
  list(folder, pattern = /./) {
    return listFiles(path.join(this.root, folder))
      .map((file) => `${folder}/${file}`)
      .filter((file) => pattern.test(file));
  }

  has(source) {
    return fs.existsSync(path.join(this.root, source));
  }

  read(source) {
    return fs.readFileSync(path.join(this.root, source));
  }

  report(source, message) {
    this.problems.push(`${source}: ${message}`);
  }

  /** The parsed file, or undefined once its problem has been reported. */
  json(source) {
    try {
      return JSON.parse(this.read(source));
    } catch (error) {
      this.report(source, error.message);
      return undefined;
    }
  }

  /** Calls `toAsset(catalog path, value)` for every entry of the matching modules' default exports. */
  async assetsOfModules(folder, pattern, toAsset) {
    const assets = [];
    for (const source of this.list(folder, pattern)) {
      for (const [name, value] of await this.#entriesOf(source)) {
        try {
          assets.push({ source, ...toAsset(name, value) });
        } catch (error) {
          this.report(source, `"${name}": ${error.message}`);
        }
      }
    }
    return assets;
  }

  async #entriesOf(source) {
    const url = pathToFileURL(path.join(this.root, source)).href;
    try {
      const module = await import(url);
      if (module.default) return Object.entries(module.default);
      this.report(source, 'has no default export');
    } catch (error) {
      const line = error.stack?.split(`${url}:`)[1]?.match(/^\d+/)?.[0];
      const hint = error instanceof SyntaxError ? ' (`node --check FILE` shows where)' : '';
      this.report(line ? `${source}:${line}` : source, error.message + hint);
    }
    return [];
  }
}
