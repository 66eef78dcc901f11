import { art, each, ellipse, layers, linear, palette, rect, svg, theme, tile } from '#art';

const token = (colour, name) => layers(200, tile(200, colour, { radius: 42 }), art(name, 140).shadow().at(0, -6));
const clover = token(palette.reward, 'four-leaf-clover');
const blank = tile(200, palette.paper, { radius: 42, gloss: 0 });
const ticket = (colour) => layers([150, 200], tile([150, 200], colour, { radius: 26 }), art('four-leaf-clover', 104).outline('#fff', 5).at(0, -4));

const meadow = (sky, grass, flower) => layers([810, 1080],
  svg([810, 1080],
    rect(0, 0, 810, 1080, 0, linear(...sky)),
    ellipse(170, 760, 520, 300, theme(grass)),
    ellipse(700, 860, 560, 300, theme(grass)),
    ellipse(400, 1120, 700, 260, theme(grass).lip)),
  art('rainbow', 420).opacity(0.55).at(150, -270), art('cloud', 200).at(-210, -330), art('cloud', 150).at(260, -190),
  ...[-330, -230, -110, 20, 140, 240, 340].map((x, i) => art(i % 2 ? flower : 'four-leaf-clover', 64).rotate(i * 17 - 40).at(x, 500 - (i % 3) * 14)));

const gift = (n) => art('wrapped-gift', 256).hue([150, 250, 0][n - 1]);

export default {
  'bingo/cell': blank,
  'bingo/token': clover,
  'bingo/token_red': token(palette.pink, 'lady-beetle'),
  'bingo/cards': layers(320, ticket(palette.blue).rotate(-18).at(-62, 8), ticket(palette.pink).rotate(16).at(62, 8), ticket(palette.reward).at(0, -12)).shadow(),
  'bingo/line': layers(330, ...[0, 1, 2, 3, 4, 5, 6, 7, 8].map((i) => (i % 4 ? blank : clover).size(104).at(((i % 3) - 1) * 110, (Math.floor(i / 3) - 1) * 110))),
  'bingo/meadow': meadow(['#6fc8ff', '#dff6ff'], '#5cc24a', 'blossom'),
  'bingo/meadow_red': meadow(['#ff9c8a', '#ffe9c4'], '#d98a3a', 'tulip'),
  ...each(3, (n) => [`bingo/gift_${n}`, gift(n).shadow()]),
  ...each(3, (n) => [`bingo/gift_${n}_open`, layers(256, gift(n).saturate(0.5), art('check-mark-button', 110).at(66, 66))]),
};
