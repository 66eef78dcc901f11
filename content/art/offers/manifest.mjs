// The offers: header pictures, button icons, heaps of treasure, gift boxes, the pig and the scratch card's foil.
import { across, alpha, art, circle, each, ellipse, glossy, group, layers, lettering, line, linear, palette, path, polygon, radial, rect, sparkle, star, svg, text, theme, times } from '#art';
import icons from '../icons/manifest.mjs';
import rewards from '../rewards/manifest.mjs';

const put = (picture, size, x, y, degrees = 0) => picture.size(size).rotate(degrees).shadow().at(x, y);
const thing = (name, ...place) => put(art(name), ...place);
const coin = (...place) => put(icons['icons/coin'], ...place);
const tool = (type, ...place) => put(rewards[`Reward/tool${type}`], ...place);
const chest = (kind, ...place) => put(rewards[`Reward/box_${kind}_small`], ...place);

// Rows of coins, the shortest at the back, whose lowest row is centred on `base`.
const heap = (rows, size, base) =>
  times(rows.length, (row) =>
    times(rows[row], (i) => coin(size, (i - (rows[row] - 1) / 2) * size * 0.62, base - (rows.length - 1 - row) * size * 0.36 + (i % 2) * 6, ((i * 37 + row * 23) % 50) - 25)),
  ).flat();

const piles = [
  [heap([1, 2], 150, 50)],
  [heap([1, 2, 3], 128, 70)],
  [thing('purse', 230, 0, -34), heap([4], 100, 92)],
  [thing('money-bag', 270, 0, -20), heap([4], 96, 104)],
  [thing('money-bag', 210, -62, -20, -10), thing('money-bag', 240, 44, -22, 8), heap([4], 100, 100)],
  [chest(3, 270, 0, -26), heap([4], 96, 106)],
  [chest(5, 270, 0, -26), heap([4], 96, 106), thing('gem-stone', 96, 100, 60, 15)],
  [chest(6, 260, 0, -4), thing('crown', 130, 0, -100, -8), heap([4], 96, 108), thing('gem-stone', 90, -106, 62, -15), thing('gem-stone', 90, 106, 62, 15)],
];

function giftBox(colour, ribbon, open) {
  const bow = [-1, 1].map((side) =>
    path('M0 0C14-58 78-62 72-22C68 2 24 4 0 0Z', { fill: ribbon, stroke: ribbon.lip, strokeWidth: 4, transform: `translate(128 76) scale(${side} 1)` }));
  const lid = [bow, glossy(24, 72, 208, 56, colour, { radius: 16, lip: 8 }), rect(106, 72, 44, 56, 4, ribbon), circle(128, 70, 17, ribbon)];
  return svg(256,
    open ? [ellipse(128, 122, 86, 60, radial('#fff8c0', alpha('#ffe27a', 0))), rect(46, 118, 164, 30, 10, colour.lip)] : [],
    rect(40, open ? 134 : 116, 176, open ? 108 : 126, 18, linear(colour.bottom, colour.lip)),
    times(6, (i) => star([64, 86, 62, 192, 170, 194][i], 156 + (i % 3) * 30, 10, alpha('#fff', 0.45))),
    rect(108, open ? 134 : 116, 40, open ? 108 : 126, 0, ribbon),
    open ? group({ transform: 'translate(52 18) rotate(-16 128 100) scale(0.74)' }, lid) : lid).shadow();
}
const boxColours = [[palette.red, palette.reward], [palette.blue, palette.reward], [palette.purple, palette.pink]];
const gift = (n) => giftBox(...boxColours[n - 1], false);

const pink = theme('#ff8fb8');
const pig = svg([480, 400],
  line('M424 196c40-6 46-48 22-48s-14 40 22 30', pink.bottom, 13),
  [170, 330].map((x) => rect(x, 300, 54, 86, 22, pink.lip)),
  path('M160 110Q150 40 196 22Q232 50 236 92Z', pink.lip),
  [120, 280].map((x) => rect(x, 306, 62, 90, 26, linear(pink.bottom, '#e5679a'))),
  ellipse(246, 214, 190, 146, radial('#ffd0e2', [0.55, '#ffa3c6'], '#f277a8')),
  ellipse(320, 124, 56, 20, { fill: alpha('#fff', 0.5), transform: 'rotate(24 320 124)', blur: 4 }),
  rect(214, 82, 104, 18, 9, '#8f2f5c'),
  path('M92 136Q62 70 96 40Q150 56 174 108Z', { fill: pink, stroke: pink.bottom, strokeWidth: 8, strokeLinejoin: 'round' }),
  path('M106 112Q92 80 102 64Q132 76 146 102Z', '#e5679a'),
  ellipse(196, 252, 30, 20, { fill: alpha('#ff4f8b', 0.5), blur: 5 }),
  ellipse(84, 240, 62, 50, linear('#ff9cc2', '#e85c96')),
  [62, 104].map((x) => ellipse(x, 240, 10, 17, '#8f2f5c')),
  [96, 172].map((x) => [ellipse(x, 168, 15, 21, palette.ink), circle(x + 5, 160, 6, '#fff')]),
  line('M122 302q28 8 48-14', '#b5437a', 7),
  star(326, 226, 48, palette.reward)).shadow();

const note = svg(160,
  path('M58 30L136 12V104H120V52L74 63V122H58Z', { fill: palette.reward, strokeLinejoin: 'round' }),
  ellipse(46, 122, 28, 23, palette.reward), ellipse(108, 104, 28, 23, palette.reward)).outline(palette.reward.lip, 5).shadow();

const noAds = layers(256,
  svg(256, circle(128, 128, 112, palette.paper)),
  lettering('ADS', 82),
  svg(256, circle(128, 128, 108, { fill: 'none', stroke: palette.alert.bottom, strokeWidth: 26 }), line('M56 56L200 200', alpha(palette.alert.bottom, 0.9), 20))).shadow();

const medal = svg(330,
  star(165, 165, 160, linear(palette.reward.bottom, palette.reward.lip), { points: 16, inner: 0.86 }),
  circle(165, 165, 132, palette.reward), circle(165, 165, 116, palette.title));

const waves = svg([760, 380], [[300, '#7fd8ff'], [326, '#3fa6f0']].map(([y, colour], row) =>
  path(`M${20 + row * 30} 380V${y + 20}${'q45-56 90 0'.repeat(8 - row)}V380Z`, linear(colour, '#2f86e8'))));

// The title plate covers the middle of a header's lowest 100 units.
const headers = {
  big_catch: [thing('fishing-pole', 230, 250, 0, 8), thing('spouting-whale', 320, 0, -28), thing('tropical-fish', 150, -255, 10, 20), coin(84, -170, -100, -20), coin(70, 160, -130, 15), coin(60, -290, -100), waves],
  weekend: [thing('sun-with-face', 290, 0, -40), thing('palm-tree', 310, -235, 20, -8), thing('umbrella-on-ground', 250, 240, 30), thing('tropical-drink', 150, 130, 30, 8), coin(90, -120, 56)],
  choose_one: [thing('balloon', 190, -300, -70, -22), put(art('balloon').hue(200), 190, 300, -70, 6), put(gift(1), 220, -190, 20, -12), put(gift(3), 220, 190, 20, 12), put(gift(2), 290, 0, -36)],
  remove_ads: [thing('television', 230, -210, 0, -12), put(layers(320, piles[3].flat()), 240, 215, 6, 8), put(noAds, 290, 0, -40)],
  hard_level: [thing('fire', 240, -170, -20, -14), thing('fire', 240, 170, -20, 14), thing('dragon-face', 300, 0, -38), tool(1, 160, -290, 40, -70), tool(2, 160, 290, 40, 10)],
  second_chance: [tool(1, 200, -220, 10, -70), tool(3, 190, 220, 16), thing('ring-buoy', 300, 0, -36), put(icons['icons/heart'], 140, 0, -32)],
  hundred: [put(art('party-popper').flip(), 230, -240, 0), thing('party-popper', 230, 240, 0), put(medal, 290, 0, -42)],
  chain: [thing('saxophone', 250, -210, 0, -8), thing('guitar', 270, 220, -10), thing('drum', 250, 0, -16), put(note, 100, -110, -130, -14), put(note, 84, 120, -140, 14), put(note, 76, -320, -100, -20)],
  three_day: [put(gift(2), 210, -210, 16, -12), put(gift(3), 210, 210, 16, 12), put(svg(240, glossy(10, 14, 220, 216, palette.paper, { radius: 36, gloss: 0 }), glossy(10, 14, 220, 70, palette.alert, { radius: 30, lip: 0 }), [70, 156].map((x) => rect(x, 2, 16, 40, 8, palette.steel)), text('3', 120, 150, 140, { fill: palette.ink })), 270, 0, -48)],
  fund: [thing('potted-plant', 200, -240, 10), thing('artist-palette', 190, 240, 10, 12), thing('couch-and-lamp', 280, 0, -56), coin(80, -140, -110, -15), coin(64, 190, -130, 15)],
  coupon: [thing('admission-tickets', 260, -150, -10, -22), thing('ticket', 280, 140, -14, 18), thing('four-leaf-clover', 220, 0, -40), coin(90, -300, 40), coin(90, 310, 50)],
};

const buttonIcons = {
  big_catch: art('spouting-whale'),
  weekend: art('sun-with-face'),
  choose_one: gift(1),
  piggy: pig,
  chain: art('saxophone'),
  remove_ads: noAds,
  three_day: gift(3),
  fund: art('couch-and-lamp'),
  coupon: art('ticket').rotate(-15),
};

const foil = svg([680, 420],
  rect(0, 0, 680, 420, 0, across('#aab2c8', '#e9edf7', '#b4bcd2', '#dfe4f1', '#a2abc4')),
  times(40, (i) => star(42 + (i % 8) * 85 + (Math.floor(i / 8) % 2) * 42 - 20, 42 + Math.floor(i / 8) * 84, 20, alpha('#7f89a8', 0.3))),
  circle(340, 210, 120, alpha('#fff', 0.55)), text('?', 340, 210, 190, { fill: '#7f89a8' }),
  sparkle(90, 70, 34), sparkle(600, 340, 40));

export default {
  ...each(Object.keys(headers), (name) => [`offers/header_${name}`, layers([760, 380], headers[name])]),
  ...each(Object.keys(buttonIcons), (name) => [`offers/icon_${name}`, layers(160, buttonIcons[name].size(152).shadow())]),
  ...each(piles.length, (n) => [`offers/pile_${n}`, layers(320, piles[n - 1].flat())]),
  ...each(3, (n) => [`offers/gift_${n}`, gift(n)]),
  ...each(3, (n) => [`offers/gift_${n}_open`, giftBox(...boxColours[n - 1], true)]),
  'offers/page_gold_offer': layers(300, thing('ticket', 270, 0, 36, -12), thing('crown', 170, -14, -62, -12)),
  'offers/page_big_catch': layers(300, thing('spouting-whale', 260, 0, -16), heap([4], 84, 100)),
  'offers/page_race_offer': layers(300, thing('trophy', 170, 60, 56, 8), thing('small-airplane', 230, -26, -28)),
  'offers/pig': pig,
  'offers/pig_heap': layers([760, 260], heap([7, 9, 10], 110, 64)),
  'offers/note': note,
  'offers/no_ads': noAds,
  'offers/sticker': svg(180, star(90, 90, 88, palette.alert, { points: 14, inner: 0.84 }), circle(90, 90, 66, { fill: 'none', stroke: alpha('#fff', 0.5), strokeWidth: 3 })).shadow(),
  'offers/chain_arrow': svg(56, polygon([[12, 8], [48, 28], [12, 48]], { fill: palette.title, stroke: palette.title.bottom, strokeWidth: 8, strokeLinejoin: 'round' })),
  'offers/scratch_cover': foil,
};
