// The merge event: six chains of items on frosty tiles, boxes, and the board's buttons.
import { art, badge, circle, each, halo, layers, linear, palette, path, radial, rect, shine, sparkle, star, svg, theme, tile } from '#art';

const frost = theme('#5aa9f0');

// Each chain climbs from a small plain thing to a grand one.
const chains = {
  1: ['droplet', 'snowflake', 'ice', 'shaved-ice', 'soft-ice-cream', 'ice-cream', 'cloud-with-snow', 'snow-capped-mountain'],
  2: ['egg', 'nest-with-eggs', 'hatching-chick', 'baby-chick', 'front-facing-baby-chick', 'chicken', 'rooster', 'peacock'],
  3: ['nut-and-bolt', 'gear', 'screwdriver', 'hammer', 'wrench', 'hammer-and-wrench', 'carpentry-saw', 'toolbox'],
  4: ['beans', 'teacup-without-handle', 'hot-beverage', 'bubble-tea', 'doughnut', 'cupcake', 'shortcake', 'birthday-cake'],
  5: ['skis', 'sled', 'ice-skate', 'snowman-without-snow', 'snowman', 'christmas-tree', 'hut', 'castle'],
  6: ['thread', 'yarn', 'knot', 'socks', 'scarf', 'coat'],
};

// The disc behind an item warms from ice blue to gold as the level rises.
const discs = ['#e3f3ff', '#cdeaff', '#c9f2d6', '#a9e8bb', '#ffe7b0', '#ffd27a', '#ffc94d', '#ffb21f'];
const disc = (level) => svg(160,
  circle(80, 84, 70, '#00000018'),
  circle(80, 80, 70, radial('#ffffff', discs[level - 1])),
  circle(80, 80, 68, { fill: 'none', stroke: '#ffffffcc', strokeWidth: 4 }));

const item = (name, level, top) => layers(160,
  ...(level === top ? [halo(160, '#fff3b0')] : []),
  disc(level),
  art(name, 84 + level * 7).shadow({ opacity: 0.25 }),
  ...(level === top ? [svg(160, sparkle(130, 30, 16, '#fff'), sparkle(28, 120, 11, '#fff'))] : []),
  badge(level, 44, level === top ? palette.reward : frost).at(52, 52));

const pictures = {};
for (const [kind, names] of Object.entries(chains)) {
  names.forEach((name, i) => { pictures[`UI/merge/item/${kind}_${i + 1}`] = item(name, i + 1, names.length); });
}

const bubble = svg(160,
  circle(80, 80, 72, radial('#ffffff66', '#9fd8ff88')),
  circle(80, 80, 72, { fill: 'none', stroke: '#ffffffdd', strokeWidth: 5 }),
  shine(80, 80, 72));

export default {
  ...pictures,
  'UI/merge/bg': layers([1080, 2160],
    svg([1080, 2160], rect(0, 0, 1080, 2160, 0, linear('#bfe6ff', '#6fb6ef', '#4f86d8')),
      ...[[120, 300, 40], [900, 520, 28], [180, 1500, 34], [980, 1800, 44], [560, 140, 22]].map(([x, y, r]) => sparkle(x, y, r, '#ffffffaa')))),
  'Reward/box_7_small': layers(200, art('wrapped-gift', 168).shadow()),
  'UI/merge/Bubble box': layers(160, art('package', 118), bubble),
  'UI/merge/reward2': layers(200, halo(200, '#fff3b0'), art('crown', 96).at(0, -52), art('wrapped-gift', 150).at(0, 18).shadow()),
  'UI/merge/box_button': layers(220, halo(220, '#ffffffaa'), art('package', 180).shadow()),
  'UI/merge/energy': layers(96, art('high-voltage', 88).shadow()),
  'UI/merge/auto': layers(128, art('magic-wand', 110).shadow()),
  'UI/merge/shop': layers(128, art('shopping-cart', 110).shadow()),
  'UI/merge/home_icon': layers(200, halo(200, '#dff3ff'), art('snowman', 120).at(-24, 10), art('package', 96).at(40, 40).shadow()),
  'UI/merge/unknown': svg(160, circle(80, 80, 66, '#d7dff0')),
  'UI/merge/select': svg(160, rect(6, 6, 148, 148, 30, { fill: 'none', stroke: palette.reward.top, strokeWidth: 10 }),
    rect(6, 6, 148, 148, 30, { fill: 'none', stroke: '#ffffff', strokeWidth: 3 })),
};
