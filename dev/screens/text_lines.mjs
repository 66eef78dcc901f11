#!/usr/bin/env node
// Opens every registered screen in one language and window size, and writes the lines that each visible text is laid
// out in, one text a row: the screen, the label's name, its width in pixels, the share of its size that its type keeps
// once shrunk to fit, then its lines, all parted by tabs.
//
//   node dev/screens/text_lines.mjs --language zh-Hans --screen 720x1440 [--out FILE] [--only PATTERN]
//
// The levels that open with a tutorial follow the screens, as "level N". Run from the top of the tree after building
// orvane-drive. Only texts of more than one line are written, unless `--all 1` is given.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const args = { language: 'en', screen: '720x1440', out: '', only: '', all: '' };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const out = args.out || path.join(root, 'build/screens', `lines-${args.language}-${args.screen}.txt`);
mkdirSync(path.dirname(out), { recursive: true });
const drive = path.join(root, 'build/release/bin/orvane-drive');
const env = { ...process.env, SDL_VIDEODRIVER: 'dummy' };

function runDriver(script) {
  return spawnSync(drive, ['--offline', '--screen', args.screen], { input: script, env, encoding: 'utf8', maxBuffer: 1 << 28 });
}

// The registered screens, then each level that opens with a tutorial, whose hint is laid out on the board.
const tutorials = readdirSync(path.join(root, 'content/tables/guide'))
  .map((file) => file.match(/^level(\d+)\.json$/)?.[1])
  .filter(Boolean)
  .sort((a, b) => a - b)
  .map((level) => `level ${level}`);
let screens = [...runDriver('screens\n').stdout.split('\n').filter(Boolean), ...tutorials];
if (args.only) screens = screens.filter((s) => s.match(new RegExp(args.only, 'i')));

// One driver run takes the screens in turn; a screen that fails is noted and the rest go on in a fresh run. A heading
// that no label's name can be starts each screen's lines.
const HEADING = '@screen:';
const rows = [];
const failures = [];
let next = 0;
while (next < screens.length) {
  const lines = [`language ${args.language}`];
  for (const screen of screens.slice(next)) {
    lines.push(screen.startsWith('level ') ? screen : `open "${screen}"`, 'rest 2', `lines "${HEADING}${screen}"`);
  }
  const result = runDriver(lines.join('\n') + '\n');
  let screen = '';
  for (const line of result.stdout.split('\n').filter(Boolean)) {
    if (line.startsWith(HEADING)) screen = line.slice(HEADING.length);
    else if (screen && (args.all || line.split('\t').length > 4)) rows.push(`${screen}\t${line}`);
  }
  if (result.status === 0) break;
  const failed = result.stderr.match(/line (\d+)/);
  const index = next + Math.max(0, Math.floor(((failed ? Number(failed[1]) : 2) - 2) / 3));
  failures.push(`${screens[index]}: ${(result.stderr.trim().split('\n').pop() || '').slice(0, 300)}`);
  if (!failed) break;
  next = index + 1;
}

writeFileSync(out, rows.join('\n') + '\n');
console.log(`${rows.length} texts from ${screens.length} screens in ${out}`);
for (const failure of failures) console.log(`failed: ${failure}`);
