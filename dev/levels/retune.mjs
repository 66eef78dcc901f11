#!/usr/bin/env node
// Moves the move limits of the measured levels of one difficulty towards a win rate, from what
// `orvane-levels play` printed for them. `orvane-levels make` sets each limit from a few tries; this corrects the
// limits of a whole tier once it has been measured with more.
//
//   node dev/levels/retune.mjs --difficulty 2 --goal 22 [--slope 0.3] [--most 6] [--down-only] [--levels content/levels]
//        RUN.csv...
//
// The win rate is taken to change along a logistic curve, by `slope` in log-odds for each move: so a level far off
// its goal moves more, and one at 0 or all wins is pulled in by at most `most` moves. The limit stays within 15 to 40.
// With --down-only it only takes moves away, for a tier that is too easy. Coin levels and levels 1 to 20 are never
// touched. It prints a line for each level that it changes.

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { IsCoinLevel, ReadRuns } from './tiers.mjs';

const kFewestMoves = 15;
const kMostMoves = 40;
const kLastEasyLevel = 20;

const Logit = (p) => Math.log(p / (1 - p));

/// The change of the limit that should bring a level from its measured wins to the goal.
export function MoveChange({ tries, wins }, goal, slope, most) {
  // Half a win either way, so that no or all wins give a finite estimate.
  const rate = (wins + 0.5) / (tries + 1);
  const change = Math.round((Logit(goal / 100) - Logit(rate)) / slope);
  return Math.max(-most, Math.min(most, change));
}

function Main() {
  const { values, positionals } = parseArgs({
    options: {
      difficulty: { type: 'string' },
      goal: { type: 'string' },
      slope: { type: 'string', default: '0.3' },
      most: { type: 'string', default: '6' },
      'down-only': { type: 'boolean', default: false },
      levels: { type: 'string', default: 'content/levels' },
    },
    allowPositionals: true,
  });
  if (values.difficulty === undefined || values.goal === undefined || positionals.length === 0) {
    throw new Error('usage: retune.mjs --difficulty D --goal PERCENT [--slope S] [--most M] RUN.csv...');
  }
  const difficulty = Number(values.difficulty);
  const [goal, slope, most] = [values.goal, values.slope, values.most].map(Number);

  for (const row of ReadRuns(positionals)) {
    if (row.difficulty !== difficulty || row.level <= kLastEasyLevel || IsCoinLevel(values.levels, row.level)) continue;
    const file = join(values.levels, `map${row.level}.json`);
    const map = JSON.parse(readFileSync(file, 'utf8'));
    const change = MoveChange(row, goal, slope, most);
    if (values['down-only'] && change > 0) continue;
    const move = Math.max(kFewestMoves, Math.min(kMostMoves, map.move + change));
    if (move === map.move) continue;
    console.log(`map${row.level}: ${row.wins}/${row.tries} won, move ${map.move} -> ${move}`);
    map.move = move;
    writeFileSync(file, `${JSON.stringify(map)}\n`);
  }
}

if (import.meta.url === `file://${process.argv[1]}`) Main();
