#!/usr/bin/env node
// Sums up what `orvane-levels play` printed: the bot's mean win rate for each tier of the campaign, beside the band
// that the tier is meant to lie in. Levels 1 to 20 are a tier of their own; from 21 on, coin levels (which cannot be
// lost) are left out and the rest go by their difficulty.
//
//   node dev/levels/tiers.mjs [--levels content/levels] RUN.csv...
//
// Several files are read as one sample; a level that comes in more than one adds up its tries.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export const kTiers = [
  { name: 'levels 1 to 20', lowest: 90, highest: 100 },
  { name: 'normal', lowest: 55, highest: 80 },
  { name: 'hard', lowest: 30, highest: 50 },
  { name: 'super hard', lowest: 15, highest: 30 },
];
const kCoinTarget = 17;
const kLastEasyLevel = 20;

/// Rows of { level, difficulty, tries, wins, stalls, faults } from the files, merged by level.
export function ReadRuns(files) {
  const byLevel = new Map();
  for (const file of files) {
    const [header, ...lines] = readFileSync(file, 'utf8').trim().split('\n');
    if (header !== 'level,difficulty,tries,wins,stalls,faults') throw new Error(`${file} is no output of play`);
    for (const line of lines) {
      const [level, difficulty, tries, wins, stalls, faults] = line.split(',').map(Number);
      const row = byLevel.get(level) ?? { level, difficulty, tries: 0, wins: 0, stalls: 0, faults: 0 };
      row.tries += tries;
      row.wins += wins;
      row.stalls += stalls;
      row.faults += faults;
      byLevel.set(level, row);
    }
  }
  return [...byLevel.values()].sort((a, b) => a.level - b.level);
}

export function IsCoinLevel(levels, number) {
  const map = JSON.parse(readFileSync(join(levels, `map${number}.json`), 'utf8'));
  return map.targets.some((target) => target.type === kCoinTarget);
}

/// The tier's index in kTiers, or -1 for a coin level after the first twenty.
export function TierOf(row, isCoin) {
  if (row.level <= kLastEasyLevel) return 0;
  return isCoin ? -1 : 1 + row.difficulty;
}

function Main(args) {
  let levels = 'content/levels';
  if (args[0] === '--levels') [, levels, ...args] = args;
  if (args.length === 0) throw new Error('usage: tiers.mjs [--levels DIR] RUN.csv...');
  const rows = ReadRuns(args);
  const sums = kTiers.map(() => ({ levels: 0, tries: 0, rate: 0 }));
  let coinLevels = 0;
  for (const row of rows) {
    const tier = TierOf(row, IsCoinLevel(levels, row.level));
    if (tier < 0) {
      ++coinLevels;
      continue;
    }
    sums[tier].levels += 1;
    sums[tier].tries += row.tries;
    sums[tier].rate += row.wins / row.tries;
  }
  console.log('tier,levels,tries,mean win %,band,inside');
  kTiers.forEach((tier, index) => {
    const { levels: count, tries, rate } = sums[index];
    const mean = count ? (100 * rate) / count : NaN;
    const inside = mean >= tier.lowest && mean <= tier.highest;
    console.log(`${tier.name},${count},${tries},${mean.toFixed(1)},${tier.lowest}-${tier.highest},${inside ? 'yes' : 'no'}`);
  });
  const never = rows.filter((row) => row.wins === 0).map((row) => row.level);
  const stalls = rows.reduce((sum, row) => sum + row.stalls, 0);
  const faults = rows.reduce((sum, row) => sum + row.faults, 0);
  console.log(`# ${rows.length} levels, ${coinLevels} coin levels left out; ${stalls} stalls, ${faults} faults`);
  console.log(`# never won: ${never.length ? never.join(' ') : 'none'}`);
}

if (import.meta.url === `file://${process.argv[1]}`) Main(process.argv.slice(2));
