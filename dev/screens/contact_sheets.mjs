#!/usr/bin/env node
// Opens every registered screen in one language and window size, and lays the pictures out as contact sheets.
//
//   node dev/screens/contact_sheets.mjs --language de --screen 1080x1920 [--out DIR] [--only PATTERN] [--per-sheet 12]
//
// Run from the top of the tree after building orvane-drive. Each screen's own picture stays in DIR/shots.
import { spawnSync } from 'node:child_process';
import { mkdirSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const sharp = createRequire(path.join(root, 'content/package.json'))('sharp');

const args = { language: 'en', screen: '1080x2160', out: '', only: '', 'per-sheet': '12' };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const out = args.out || path.join(root, 'build/screens', `${args.language}-${args.screen}`);
const shots = path.join(out, 'shots');
mkdirSync(shots, { recursive: true });
const drive = path.join(root, 'build/release/bin/orvane-drive');
const env = { ...process.env, SDL_VIDEODRIVER: 'dummy' };

function runDriver(script) {
  return spawnSync(drive, ['--offline', '--screen', args.screen], { input: script, env, encoding: 'utf8', maxBuffer: 1 << 26 });
}

let screens = runDriver('screens\n').stdout.split('\n').filter(Boolean);
if (args.only) screens = screens.filter((s) => s.match(new RegExp(args.only, 'i')));
const fileOf = (screen) => path.join(shots, screen.replace(/[^A-Za-z0-9]+/g, '_') + '.png');

// One driver run takes the screens in turn; a screen that fails is noted and the rest go on in a fresh run.
const failures = {};
let next = 0;
while (next < screens.length) {
  const lines = [`language ${args.language}`];
  // Shot once it has come to rest, not in the middle of its opening.
  for (const screen of screens.slice(next)) lines.push(`open "${screen}"`, 'rest 4', `shot "${fileOf(screen)}"`);
  const result = runDriver(lines.join('\n') + '\n');
  if (result.status === 0) break;
  const failed = result.stderr.match(/line (\d+)/);
  const line = failed ? Number(failed[1]) : 0;
  const index = next + Math.max(0, Math.floor((line - 2) / 3));
  failures[screens[index]] = (result.stderr.trim().split('\n').pop() || '').slice(0, 300);
  if (!failed) break;
  next = index + 1;
}

const cell = 360;
const [w, h] = args.screen.split('x').map(Number);
const cellH = Math.round((cell * h) / w);
const perSheet = Number(args['per-sheet']);
const columns = 6;
const caption = 40;
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
for (let sheet = 0; sheet * perSheet < screens.length; ++sheet) {
  const group = screens.slice(sheet * perSheet, (sheet + 1) * perSheet);
  const rows = Math.ceil(group.length / columns);
  const composites = [];
  for (const [i, screen] of group.entries()) {
    const left = (i % columns) * (cell + 8);
    const top = Math.floor(i / columns) * (cellH + caption + 8);
    const label = `<svg width="${cell}" height="${caption}"><rect width="100%" height="100%" fill="#222"/>` +
      `<text x="4" y="27" font-size="20" fill="${failures[screen] ? '#f66' : '#fff'}" font-family="sans-serif">${escape(screen)}</text></svg>`;
    composites.push({ input: Buffer.from(label), left, top });
    if (existsSync(fileOf(screen))) {
      composites.push({ input: await sharp(fileOf(screen)).resize(cell, cellH, { fit: 'fill' }).toBuffer(), left, top: top + caption });
    }
  }
  const file = path.join(out, `sheet-${String(sheet + 1).padStart(2, '0')}.png`);
  await sharp({ create: { width: columns * (cell + 8), height: rows * (cellH + caption + 8), channels: 3, background: '#444' } })
    .composite(composites).png().toFile(file);
  console.log(file);
}
for (const [screen, why] of Object.entries(failures)) console.log(`FAILED ${screen}: ${why}`);
