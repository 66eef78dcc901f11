#!/usr/bin/env node
// Draws the campaign's difficulty curve as an SVG: the bot's win rate of every measured level, coloured by tier,
// with each tier's mean over stretches of the campaign and the band that the tier is meant to lie in.
//
//   node dev/levels/curve.mjs [--levels content/levels] [--title TEXT] RUN.csv... > docs/campaign-curve.svg

import { kTiers, IsCoinLevel, ReadRuns, TierOf } from './tiers.mjs';

const kWidth = 1040;
const kHeight = 520;
const kMargin = { left: 56, right: 220, top: 40, bottom: 44 };
const kLastLevel = 3000;
const kStretch = 250;
const kColors = ['#43b52b', '#1a9fb0', '#ffa21f', '#e63950'];
const kInk = '#3b2a5a';

const X = (level) => kMargin.left + ((level - 1) / (kLastLevel - 1)) * (kWidth - kMargin.left - kMargin.right);
const Y = (percent) => kMargin.top + (1 - percent / 100) * (kHeight - kMargin.top - kMargin.bottom);
const Fixed = (value) => value.toFixed(1);

function Escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/// The tier's mean win rate over each stretch of levels that has a measured level of it.
function Means(rows) {
  const stretches = new Map();
  for (const row of rows) {
    const start = Math.floor((row.level - 1) / kStretch) * kStretch + 1;
    const sum = stretches.get(start) ?? { rate: 0, count: 0 };
    sum.rate += row.wins / row.tries;
    sum.count += 1;
    stretches.set(start, sum);
  }
  return [...stretches]
    .sort(([a], [b]) => a - b)
    .map(([start, { rate, count }]) => ({ level: Math.min(start + kStretch / 2, kLastLevel), percent: (100 * rate) / count }));
}

function Draw(rows, title) {
  const out = [];
  const plotRight = kWidth - kMargin.right;
  out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${kWidth}" height="${kHeight}" viewBox="0 0 ${kWidth} ${kHeight}"`);
  out.push(`     font-family="sans-serif" font-size="12" fill="${kInk}">`);
  out.push(`<rect width="${kWidth}" height="${kHeight}" fill="#fffaf0"/>`);
  out.push(`<text x="${kMargin.left}" y="24" font-size="15" font-weight="bold">${Escape(title)}</text>`);

  // The bands, behind everything. Levels 1 to 20 are too narrow a stretch to show one.
  kTiers.slice(1).forEach((tier, index) => {
    const top = Y(tier.highest);
    out.push(`<rect x="${Fixed(X(21))}" y="${Fixed(top)}" width="${Fixed(plotRight - X(21))}" ` +
      `height="${Fixed(Y(tier.lowest) - top)}" fill="${kColors[index + 1]}" opacity="0.12"/>`);
  });
  for (let percent = 0; percent <= 100; percent += 20) {
    out.push(`<line x1="${kMargin.left}" x2="${plotRight}" y1="${Fixed(Y(percent))}" y2="${Fixed(Y(percent))}" ` +
      `stroke="${kInk}" stroke-opacity="0.15"/>`);
    out.push(`<text x="${kMargin.left - 8}" y="${Fixed(Y(percent) + 4)}" text-anchor="end">${percent}%</text>`);
  }
  for (let level = 1; level <= kLastLevel; level += level === 1 ? 499 : 500) {
    out.push(`<text x="${Fixed(X(level))}" y="${kHeight - kMargin.bottom + 18}" text-anchor="middle">${level}</text>`);
  }
  out.push(`<text x="${(kMargin.left + plotRight) / 2}" y="${kHeight - 8}" text-anchor="middle">level</text>`);

  kTiers.forEach((tier, index) => {
    const own = rows.filter((row) => row.tier === index);
    for (const row of own) {
      out.push(`<circle cx="${Fixed(X(row.level))}" cy="${Fixed(Y((100 * row.wins) / row.tries))}" r="2.2" ` +
        `fill="${kColors[index]}" opacity="0.55"/>`);
    }
    if (index > 0 && own.length > 0) {
      const points = Means(own).map((mean) => `${Fixed(X(mean.level))},${Fixed(Y(mean.percent))}`);
      out.push(`<polyline points="${points.join(' ')}" fill="none" stroke="${kColors[index]}" stroke-width="2.5"/>`);
    }
    const mean = own.length ? (100 * own.reduce((sum, row) => sum + row.wins / row.tries, 0)) / own.length : NaN;
    const y = kMargin.top + 20 + index * 44;
    out.push(`<circle cx="${plotRight + 18}" cy="${y - 4}" r="5" fill="${kColors[index]}"/>`);
    out.push(`<text x="${plotRight + 28}" y="${y}">${Escape(tier.name)}</text>`);
    out.push(`<text x="${plotRight + 28}" y="${y + 16}" opacity="0.8">mean ${Fixed(mean)}%, ` +
      `band ${tier.lowest}–${tier.highest}</text>`);
  });
  out.push(`<text x="${plotRight + 10}" y="${kMargin.top + 20 + 4 * 44}" opacity="0.8">lines: means over</text>`);
  out.push(`<text x="${plotRight + 10}" y="${kMargin.top + 36 + 4 * 44}" opacity="0.8">${kStretch} levels</text>`);
  out.push('</svg>');
  return `${out.join('\n')}\n`;
}

function Main(args) {
  let levels = 'content/levels';
  let title = 'Win rate of the bot by level';
  for (;;) {
    if (args[0] === '--levels') [, levels, ...args] = args;
    else if (args[0] === '--title') [, title, ...args] = args;
    else break;
  }
  if (args.length === 0) throw new Error('usage: curve.mjs [--levels DIR] [--title TEXT] RUN.csv...');
  const rows = ReadRuns(args)
    .map((row) => ({ ...row, tier: TierOf(row, IsCoinLevel(levels, row.level)) }))
    .filter((row) => row.tier >= 0);
  process.stdout.write(Draw(rows, title));
}

Main(process.argv.slice(2));
