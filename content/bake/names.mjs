// Lists the illustrations whose names match any of the patterns, or all: node content/bake/names.mjs [PATTERN...]
import { illustrationNames } from './art/illustrations.mjs';

const pattern = new RegExp(process.argv.slice(2).join('|'), 'i');
console.log(illustrationNames().filter((name) => pattern.test(name)).join(' '));
