import { hash } from '../files.mjs';

/** A table that a manifest works out together with its pictures, so that the two cannot disagree. */
export class Table {
  constructor(value) {
    this.json = JSON.stringify(value);
  }

  asset(name) {
    return { file: `${name}.json`, key: hash(this.json), make: () => Buffer.from(this.json) };
  }
}

export const table = (value) => new Table(value);
