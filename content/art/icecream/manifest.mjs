// The ice-cream board: thirteen ice creams that grow in scoops and toppings, the special items, clouds and locks.
import {
  art, badge, circle, each, ellipse, glossy, group, halo, layers, linear, mix, palette, path, polygon, radial, rect,
  shaded, shine, sparkle, star, svg, theme, tile, times,
} from '#art';

const FLAVOURS = {
  vanilla: theme('#fff3cf'), strawberry: theme('#ff9ec4'), chocolate: theme('#a8663f'), mint: theme('#9ef0c8'),
  blueberry: theme('#a9b4ff'), mango: theme('#ffc45c'), grape: theme('#d39cff'),
};
const SPRINKLES = ['#ff5d8f', '#ffd23f', '#5bc8ff', '#7be05a', '#ffffff'];

const cone = (cx, top, width, height) => group({},
  polygon([[cx - width / 2, top], [cx + width / 2, top], [cx, top + height]], linear('#f5b965', '#c97a2e')),
  times(3, (i) => path(`M${cx - width / 2 + (i + 1) * width / 4} ${top}L${cx - width / 8 + i * width / 8} ${top + height * 0.8}`,
    { fill: 'none', stroke: '#b0662488', strokeWidth: 3 })),
  times(3, (i) => path(`M${cx + width / 2 - (i + 1) * width / 4} ${top}L${cx + width / 8 - i * width / 8} ${top + height * 0.8}`,
    { fill: 'none', stroke: '#b0662488', strokeWidth: 3 })),
  rect(cx - width / 2 - 4, top - 6, width + 8, 14, 7, linear('#ffd089', '#d98c3a')));

const cup = (cx, top, width, height, colour) => group({},
  path(`M${cx - width / 2} ${top}H${cx + width / 2}L${cx + width * 0.36} ${top + height}H${cx - width * 0.36}Z`, linear(colour.top, colour.bottom)),
  rect(cx - width / 2 - 5, top - 6, width + 10, 16, 8, colour.lip),
  rect(cx - width * 0.3, top + height * 0.3, width * 0.6, 10, 5, '#ffffff66'));

const scoop = (cx, cy, r, flavour) => group({},
  circle(cx, cy, r, shaded(flavour)),
  path(`M${cx - r} ${cy + r * 0.25}q${r * 0.25} ${r * 0.55} ${r * 0.5} 0t${r * 0.5} 0t${r * 0.5} 0t${r * 0.5} 0`,
    { fill: flavour.bottom }),
  shine(cx, cy, r));

const sprinkles = (cx, cy, r, count) => times(count, (i) => {
  const a = (i * 137.5) % 360;
  const d = r * (0.25 + ((i * 37) % 60) / 100);
  const x = cx + d * Math.cos((a * Math.PI) / 180);
  const y = cy - r * 0.2 + d * 0.6 * Math.sin((a * Math.PI) / 180);
  return rect(x - 6, y - 2, 12, 4, 2, { fill: SPRINKLES[i % SPRINKLES.length], transform: `rotate(${a} ${x} ${y})` });
});

const cherry = (cx, cy) => group({},
  path(`M${cx} ${cy - 8}q6 -20 18 -26`, { fill: 'none', stroke: '#6b8e23', strokeWidth: 4, strokeLinecap: 'round' }),
  circle(cx, cy, 13, shaded(palette.red)), shine(cx, cy, 13));

const wafer = (x, y, angle) => rect(x - 6, y - 34, 12, 60, 5,
  { fill: linear('#ffe0a3', '#d99a4a'), transform: `rotate(${angle} ${x} ${y})` });

const sauce = (cx, cy, r) => path(
  `M${cx - r} ${cy}q${r / 2} -${r * 0.5} ${r} 0t${r} 0v10q-8 16 -14 0q-8 20 -16 0q-10 14 -18 0q-8 18 -14 0Z`,
  { fill: '#6b3a1e' });

/// Scoops bottom up; `extras` draws over them. Sizes grow with the level so the chain reads at a glance.
const cream = ({ base = 'cone', flavours, r, extras = () => [], glow = null }) => {
  const cx = 80;
  const baseTop = 100;
  const parts = [];
  if (base === 'cone') parts.push(cone(cx, baseTop, r * 1.7, 54));
  else parts.push(cup(cx, baseTop, r * 2.1, 42, base === 'glass' ? theme('#bfe8ff') : palette.pink));
  const centres = flavours.map((_, i) => [cx + (i % 2 ? 5 : -3) * (i > 0), baseTop - r * 0.55 - i * r * 1.05]);
  const scoops = flavours.map((f, i) => scoop(centres[i][0], centres[i][1], r - i * 1.5, FLAVOURS[f]));
  const top = centres[centres.length - 1];
  const drawing = svg(160, parts, scoops.reverse().reverse(), extras(top, r));
  const tall = layers(160, drawing.tight());
  return (glow ? layers(180, halo(180, glow), tall.size(150, 150)) : tall).shadow({ y: 3, blur: 4, opacity: 0.3 });
};

const CREAMS = [
  cream({ base: 'cup', flavours: ['vanilla'], r: 24 }),
  cream({ flavours: ['strawberry'], r: 27 }),
  cream({ flavours: ['chocolate'], r: 28, extras: ([x, y], r) => sauce(x, y - r * 0.3, r * 0.7) }),
  cream({ flavours: ['vanilla', 'strawberry'], r: 26 }),
  cream({ flavours: ['mint', 'strawberry'], r: 27, extras: ([x, y], r) => sprinkles(x, y, r, 10) }),
  cream({ flavours: ['chocolate', 'mint', 'vanilla'], r: 24 }),
  cream({ flavours: ['strawberry', 'vanilla', 'chocolate'], r: 25, extras: ([x, y], r) => cherry(x + 2, y - r + 2) }),
  cream({ base: 'cup', flavours: ['blueberry', 'vanilla', 'strawberry'], r: 25,
    extras: ([x, y], r) => [sprinkles(x, y, r, 8), cherry(x, y - r + 2)] }),
  cream({ base: 'cup', flavours: ['mango', 'strawberry', 'vanilla'], r: 26,
    extras: ([x, y], r) => [wafer(x - 20, y - 8, -25), wafer(x + 22, y - 6, 22), cherry(x, y - r + 2)] }),
  cream({ flavours: ['grape', 'mint', 'strawberry', 'vanilla'], r: 23,
    extras: ([x, y], r) => [sprinkles(x, y, r, 12), cherry(x, y - r + 2)], glow: '#fff3b0' }),
  cream({ flavours: ['chocolate', 'mango', 'strawberry', 'vanilla'], r: 23,
    extras: ([x, y], r) => [sauce(x, y - r * 0.2, r * 0.7), wafer(x + 22, y, 22), cherry(x - 2, y - r + 2)], glow: '#ffd6ec' }),
  cream({ base: 'glass', flavours: ['blueberry', 'strawberry', 'mint', 'vanilla'], r: 23,
    extras: ([x, y], r) => [wafer(x - 22, y, -22), wafer(x + 22, y, 22), sprinkles(x, y, r, 10), cherry(x, y - r + 2)],
    glow: '#d9f2ff' }),
  cream({ flavours: ['grape', 'blueberry', 'mint', 'mango', 'strawberry'], r: 20,
    extras: ([x, y], r) => [sprinkles(x, y, r, 12), star(x, y - r - 6, 16, palette.reward)], glow: '#ffe27a' }),
];

const special = (name, size, colour) => layers(160, halo(160, colour), art(name, size).shadow());
const count = (picture, n, colour) => layers(160, picture, badge(n, 52, colour).at(52, 52));

const cloud = (body) => svg([184, 170],
  circle(60, 100, 46, body), circle(104, 74, 56, body), circle(140, 106, 40, body), circle(92, 118, 44, body),
  ellipse(78, 70, 24, 12, { fill: '#ffffffaa', blur: 3 }));

const ice = (opacity, frost) => svg(143,
  rect(6, 6, 131, 131, 26, { fill: linear(alpha('#e8f8ff', opacity), alpha('#8fd3f5', opacity)), stroke: '#ffffffcc', strokeWidth: 6 }),
  path('M22 40L48 18M22 66L74 18M96 124L124 96', { fill: 'none', stroke: '#ffffffbb', strokeWidth: 6, strokeLinecap: 'round' }),
  frost);

function alpha(hex, a) {
  return hex + Math.round(a * 255).toString(16).padStart(2, '0');
}

const cell = (colour) => tile([250, 176], colour, { radius: 34 });

export default {
  ...each(13, (n) => [`icecream/cream_${n}`, CREAMS[n - 1]]),
  'UI/icecream_merge/seed': layers(160, halo(160, '#fff6c2'), art('glass-of-milk', 118).shadow(),
    sparkle(124, 34, 16, '#ffffff'), badge('+1', 56, palette.go).at(44, 46)),
  ...each(3, (n) => [`icecream/box_${n}`,
    special('wrapped-gift', 96 + n * 12, ['#ffd6ec', '#d6ecff', '#fff1a8'][n - 1]).hue([0, 160, 40][n - 1])]),
  ...each(3, (n) => [`icecream/pig_${n}`, count(special('pig', 100 + n * 10, '#ffe0ef'), n, palette.pink)]),
  'icecream/tool_1': special('wrench', 110, '#e6f1ff'),
  'icecream/tool_2': special('hammer-and-wrench', 118, '#e6f1ff'),
  'icecream/tool_3': special('toolbox', 130, '#fff1a8'),
  'icecream/coin_1': special('coin', 96, '#fff6c2'),
  'icecream/coin_2': layers(160, halo(160, '#fff6c2'), art('coin', 92).at(-16, 10).shadow(), art('coin', 92).at(16, -10).shadow()),
  'icecream/coin_3': layers(160, halo(160, '#ffe27a'), art('coin', 84).at(-24, 16).shadow(), art('coin', 84).at(24, 16).shadow(),
    art('coin', 92).at(0, -16).shadow()),
  'icecream/lock_1': ice(0.45, []),
  'icecream/lock_2': layers(143, ice(0.72, []), art('chains', 118).rotate(-20).opacity(0.6)),
  'icecream/cloud': cloud(radial('#ffffff', '#e9f0ff')).shadow({ y: 4, blur: 6, opacity: 0.25 }),
  'icecream/cloud_wait': cloud(radial('#e3dcf7', '#b9b0da')),
  'icecream/lock': layers(140, halo(140, '#fff3b0'), art('locked', 96).shadow()),
  'icecream/key': art('old-key', 80).rotate(-30).shadow(),
  'icecream/select': svg(150, rect(6, 6, 138, 138, 30, { fill: 'none', stroke: '#ffe27a', strokeWidth: 10 }),
    rect(6, 6, 138, 138, 30, { fill: '#fff6c233' })),
  'icecream/star': svg(64, star(32, 34, 28, palette.reward)).shadow(),
  'icecream/board_cells': svg([1001, 2145], times(105, (i) => {
    const row = i % 7;
    const col = Math.floor(i / 7);
    return rect(row * 143 + 4, col * 143 + 4, 135, 135, 24, (row + col) % 2 ? '#fff1f7' : '#ffe1ee');
  })),
  'icecream/bg': svg([1080, 2160], rect(0, 0, 1080, 2160, 0, linear('#ffd3e8', '#c9e8ff')),
    times(40, (i) => circle((i * 263) % 1080, (i * 541) % 2160, 10 + (i % 4) * 6, '#ffffff44'))),
  'icecream/milk': layers(180, art('glass-of-milk', 150).shadow()),
  'icecream/auto': art('magic-wand', 110).shadow(),
  'icecream/waiting': art('inbox-tray', 110).shadow(),
  'icecream/track': layers(200, halo(200, '#ffe6f3'), art('admission-tickets', 150).shadow()),
  'icecream/prize': layers(180, halo(180, '#fff3b0'), art('trophy', 130).shadow(), art('soft-ice-cream', 70).at(40, 40)),
  'icecream/home_button': art('soft-ice-cream', 120).shadow(),
  'icecream/bubble': svg(64, circle(32, 32, 28, { fill: '#ffffff55', stroke: '#ffffffcc', strokeWidth: 3 }), shine(32, 32, 28)),
  'icecream/strip_cell': tile([150, 170], palette.paper, { radius: 30 }),
  'icecream/cell_locked': cell(theme('#e4def0')),
  'icecream/cell_claimable': cell(palette.go),
  'icecream/cell_claimed': cell(theme('#f3e6c8')),
};
