import {
  alpha, art, circle, each, ellipse, glossy, group, halo, layers, linear, palette, path, polar, polygon, radial, rays, rect, shaded,
  sparkle, star, svg, text, theme, times,
} from '#art';
import sets from './sets.mjs';

const CARD = [300, 380];
const accent = theme('#c8479b');
const gold = linear('#fff3a0', '#ffc21f', '#ffe680', '#e8920c');

const scene = ({ sky, scenery }, w, h, n) => [rect(0, 0, w, h, 0, linear(...sky)), scenery(w, h, n)].flat(9);
const blank = (fill = '#fffaf0', lip = '#d9bf99') => [rect(0, 6, 300, 374, 30, lip), rect(0, 0, 300, 373, 30, fill)];
const inWindow = (...shapes) => group({ clip: rect(13, 13, 274, 347, 20, '#000') }, ...shapes);

const card = (set, n) =>
  layers(CARD,
    svg(CARD, blank(), inWindow(...scene(set, 300, 380, n), rays(150, 170, 210, '#ffffff55', 10 + n), circle(150, 170, 130, radial('#fff8', '#fff0')))),
    art(set.cards[n], 236).outline('#fff', 5).shadow().at(0, -16));

const cardBack = svg(CARD, blank(), inWindow(
  rect(0, 0, 300, 380, 0, palette.title),
  times(42, (i) => sparkle((i % 6) * 56 + (Math.floor(i / 6) % 2) * 28, Math.floor(i / 6) * 56 + 20, 10, '#fff3')),
  circle(150, 187, 88, { fill: accent, stroke: '#ffdd55', strokeWidth: 8 }),
  star(150, 190, 60, palette.reward)));

const emptyPlace = svg(CARD,
  rect(0, 0, 300, 378, 30, linear('#e9cfa2', '#f3dfba')),
  rect(14, 14, 272, 350, 20, { fill: 'none', stroke: '#d2b07a', strokeWidth: 4, strokeDasharray: '14 12' }),
  circle(150, 160, 72, '#fff5'),
  text('?', 150, 160, 110, '#d2b07a'));

const goldFrame = svg([312, 392],
  rect(13, 13, 286, 364, 26, { fill: 'none', stroke: '#b8700a', strokeWidth: 24 }),
  rect(13, 12, 286, 364, 26, { fill: 'none', stroke: gold, strokeWidth: 18 }),
  [[22, 22, 20], [292, 70, 14], [14, 250, 13]].map(([x, y, r]) => sparkle(x, y, r, '#fff')));

const starRow = (count, fill, stroke) =>
  svg([count * 48 + 20, 68], times(count, (i) => [
    star(34 + i * 48, 36, 27, { fill: stroke, stroke, strokeWidth: 7, strokeLinejoin: 'round' }),
    star(34 + i * 48, 35, 25, fill),
  ]));

const ribbon = (colour) =>
  svg([312, 76],
    polygon([[0, 20], [312, 20], [298, 46], [312, 72], [0, 72], [14, 46]], colour.lip),
    glossy(24, 2, 264, 68, colour, { radius: 18, lip: 6 }));

const medal = (set) =>
  layers(300,
    svg(300, circle(150, 154, 144, '#c46a0c'), circle(150, 147, 144, gold),
      group({ clip: circle(150, 147, 126, '#000') }, ...scene(set, 300, 300, 2), circle(150, 147, 120, radial('#fff9', '#fff0')))),
    art(set.emblem, 190).shadow().at(0, -4));

// A plate in the set's colour, with its cards faintly strewn over it.
const plate = (set, [w, h], radius) =>
  layers([w, h],
    svg([w, h], glossy(0, 0, w, h, set.colour, { radius, lip: 10, gloss: 0.12 })),
    ...times(Math.floor(w / 160), (i) =>
      art(set.cards[i], h * 0.42).rotate(i % 2 ? 16 : -16).wash('#fff', 1).opacity(0.16).at(w / 2 - 80 - i * 160, (i % 2 ? 0.16 : -0.2) * h)));

const header = (set) =>
  svg([984, 356], group({ clip: rect(0, 0, 984, 356, 52, '#000') }, ...scene(set, 984, 356, 1), rays(172, 178, 330, '#ffffff66', 14)));

// The wrapper of a pack tears along the seam between its body and its lid.
const packColours = [palette.green, palette.blue, palette.orange, palette.pink, palette.purple, palette.reward];
const crimp = (y, way) => times(23, (i) => [10 + i * 20, y + (i % 2) * 14 * way]);
const packBody = (colour, rank) => {
  const leaf = (degrees, fill) => rect(150, 90, 160, 216, 22, { fill, stroke: colour.lip, strokeWidth: 6, transform: `rotate(${degrees} 230 380)` });
  return svg([460, 540],
    polygon([[10, 440], [450, 440], ...crimp(536, -1).reverse()], linear(colour.bottom, colour.lip)),
    rect(4, 0, 452, 474, 14, colour),
    path('M290 0H410L70 474H4V400Z', alpha('#fff', 0.2)),
    leaf(-17, '#ffeccb'), leaf(17, '#ffeccb'), leaf(0, '#fff'),
    star(230, 200, 62, colour),
    rect(26, 356, 408, 84, 42, alpha(colour.lip, 0.75)),
    times(rank, (i) => star(230 + (i - (rank - 1) / 2) * 62, 400, 30, palette.yellow)),
    sparkle(404, 62, 34), sparkle(54, 290, 20));
};
const packLid = (colour) =>
  svg([460, 80],
    polygon([...crimp(2, 1), [450, 80], [10, 80]], linear(colour.top, colour.bottom)),
    rect(4, 52, 452, 28, 8, colour.top),
    times(14, (i) => rect(22 + i * 31, 68, 16, 5, 2, alpha(colour.lip, 0.6))));

const fanned = (set, n, turn) => card(sets[set], n).size(210, 266).rotate(turn * 13).shadow().at(turn * 128, 4 + turn * turn * 11);

const recycleBox = layers(360,
  cardBack.size(120, 152).rotate(-16).at(-62, -76),
  card(sets[0], 4).size(124, 157).rotate(12).at(56, -82),
  svg(360, glossy(58, 160, 244, 184, palette.green, { radius: 36 }), glossy(38, 130, 284, 62, palette.green, { radius: 26 })),
  art('recycling-symbol', 120).wash('#fff', 1).at(0, 82));

const chest = (open) =>
  svg(256,
    open ? [rect(38, 44, 180, 90, 26, accent.lip), rect(52, 58, 152, 70, 16, '#4a1440')] : [],
    glossy(26, 122, 204, 112, accent, { radius: 24 }),
    open ? rect(20, 112, 216, 26, 12, gold) : [glossy(20, 44, 216, 92, accent, { radius: 42 }), rect(18, 116, 220, 24, 12, gold)],
    [54, 180].map((x) => rect(x, open ? 122 : 46, 22, open ? 106 : 182, 8, gold)),
    circle(128, 140, 36, { fill: gold, stroke: '#c46a0c', strokeWidth: 4 }),
    star(128, 141, 23, accent)).shadow();

export default {
  ...Object.fromEntries(sets.flatMap((set, s) => [
    ...set.cards.map((_, n) => [`album/cards/${s + 1}_${n + 1}`, card(set, n)]),
    [`album/icon_${s + 1}`, medal(set)],
    [`album/ribbon_${s + 1}`, ribbon(set.colour)],
    [`album/header_${s + 1}`, header(set)],
    [`album/tile_${s + 1}`, plate(set, [500, 236], 48)],
    [`album/strip_${s + 1}`, plate(set, [810, 150], 36)],
  ])),
  'album/card_back': cardBack,
  'album/card_empty': emptyPlace,
  'album/gold_frame': goldFrame,
  ...each(5, (n) => [`album/star_${n}`, starRow(n, palette.reward, '#a8560a')]),
  ...each(5, (n) => [`album/star_grey_${n}`, starRow(n, linear('#e6e2ee', '#b5aec8'), '#8d86a6')]),

  ...each(packColours, (colour, i) => [`album/pack_body_${i + 1}`, packBody(colour, i + 1)]),
  ...each(packColours, (colour, i) => [`album/pack_lid_${i + 1}`, packLid(colour)]),
  ...each(packColours, (colour, i) => [`album/pack_inside_${i + 1}`, svg([452, 60], ellipse(226, 30, 226, 28, colour.lip))]),

  'album/fan': layers([760, 380], fanned(3, 7, -2), fanned(9, 7, 2), fanned(0, 4, -1), fanned(8, 5, 1), fanned(6, 8, 0)),
  'album/recycle': recycleBox.shadow(),
  'album/recycle_header': layers([760, 380], halo(380, '#fff3b0'),
    ...[[-250, 50, 130], [-170, -80, 84], [250, 40, 140], [180, -96, 76]].map(([x, y, size]) => art('star', size).rotate(x / 12).at(x, y)),
    recycleBox.size(310).at(0, -34)),
  'album/box_closed': chest(false),
  'album/box_open': chest(true),
  'album/wreath': svg(200, circle(100, 100, 84, radial('#fff3b0', '#ffc21f')),
    times(12, (i) => star(...polar(100, 100, 84, i * 30), i % 2 ? 11 : 16, i % 2 ? shaded(accent) : palette.reward))),
  'album/page': svg([540, 700],
    rect(0, 0, 540, 700, 0, linear('#8a3fb0', '#4a2a8c', '#2c1d63')),
    times(130, (i) => {
      const [x, y] = [(i % 10) * 60 + (Math.floor(i / 10) % 2) * 30 - 15, Math.floor(i / 10) * 56 + 10];
      return i % 2 ? sparkle(x, y, 7, '#fff2') : rect(x - 9, y - 12, 18, 24, 4, { fill: '#ffffff12', transform: `rotate(${(i % 4) * 14 - 14} ${x} ${y})` });
    })),
};
