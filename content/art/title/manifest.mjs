// The title screen, the loading cover and the stand-in advert's card.
import {
  art, circle, each, ellipse, group, layers, line, linear, palette, path, radial, rays, rect, sparkle, svg, text, times,
} from '#art';

// Backdrops are as wide as the widest screen, 3:4.
const WIDE = 1620;
const TALL = 2160;

// Each letter of the logo: where it stands, its size and its lean. Together they form an arch.
const LETTERS = [
  ['O', 158, 206, 290, -9],
  ['r', 322, 196, 250, -5],
  ['v', 448, 186, 250, -2],
  ['a', 596, 186, 250, 2],
  ['n', 746, 198, 250, 6],
  ['e', 890, 220, 250, 10],
];

const word = (style, drop = 0) =>
  LETTERS.map(([letter, x, y, size, lean]) =>
    group({ transform: `translate(0 ${drop}) rotate(${lean} ${x} ${y})` }, text(letter, x, y, size, style)));
const rim = (colour, width, drop) => word({ fill: colour, stroke: colour, strokeWidth: width }, drop);

const logo = layers(
  [1040, 440],
  svg(
    [1040, 440],
    rim('#fff', 110, 30),
    rim('#fff', 110, 4),
    rim(palette.title.lip, 88, 30),
    rim(palette.title.lip, 88, 17),
    rim('#6c4bcf', 88, 4),
    rim(palette.reward.lip, 13, 15),
    rim(palette.reward.lip, 13, 8),
    rim('#fff6c9', 13, 0),
    word({ fill: linear('#fff08a', [0.45, '#ffcf33'], '#ff9416') }),
    sparkle(226, 116, 36),
    sparkle(946, 186, 24),
    sparkle(560, 286, 18),
  ),
  art('four-leaf-clover', 118).rotate(14).outline('#fff', 7).at(-6, -142),
  art('cherry-blossom', 104).outline('#fff', 7).at(108, -128),
  art('star', 104).rotate(-14).outline('#fff', 7).at(-118, -132),
).shadow({ y: 12, blur: 10, opacity: 0.3 });

const sky = svg(
  [WIDE / 4, TALL / 4],
  rect(0, 0, WIDE / 4, TALL / 4, 0, linear('#3d9bff', [0.42, '#7ccbff'], [0.74, '#d8f3ff'], '#fff3d6')),
);

const MEADOW_HEIGHT = 920;
const hill = (d, top, bottom) => path(`${d}V${MEADOW_HEIGHT}H0Z`, linear(top, bottom));
// Placed by the middle of its foot, measured from the meadow's top left corner.
const plant = (name, size, x, y) => art(name, size).at(x - WIDE / 2, y - size * 0.44 - MEADOW_HEIGHT / 2);
const ground = (...shapes) => svg([WIDE, MEADOW_HEIGHT], ...shapes);
const shade = (x, y, width) => ellipse(x, y, width, width * 0.16, { fill: '#1d6b2c', opacity: 0.28, blur: 8 });

const meadow = layers(
  [WIDE, MEADOW_HEIGHT],
  ground(
    hill('M0 400C200 290 380 300 560 410C760 330 1000 250 1240 350C1380 400 1500 350 1620 310', '#a5e2d2', '#6fc9b0'),
    hill('M0 520C300 470 560 540 800 470C1020 400 1280 400 1620 520', '#a9e873', '#4fb548'),
    shade(1090, 452, 200),
  ),
  plant('evergreen-tree', 190, 1290, 456),
  plant('house-with-garden', 350, 1090, 462),
  plant('evergreen-tree', 150, 1450, 486),
  plant('evergreen-tree', 170, 150, 512),
  ground(
    path('M1090 450C1060 520 900 520 860 600L1060 620C1090 560 1170 520 1140 450Z', linear('#ffeec2', '#f3d191')),
    hill('M0 560C240 500 520 530 780 590C1060 650 1360 620 1620 560', '#8fdd55', '#2f9e3f'),
    shade(400, 590, 130),
  ),
  plant('deciduous-tree', 380, 400, 596),
  plant('deciduous-tree', 300, 1500, 640),
  ground(hill('M0 740C300 660 560 680 810 710C1100 740 1380 680 1620 660', '#5fc544', '#1f8438')),
  plant('tulip', 130, 350, 770),
  plant('blossom', 96, 460, 750),
  plant('mushroom', 96, 1160, 764),
  plant('sunflower', 160, 1262, 764),
  plant('blossom', 130, 140, 790),
  plant('tulip', 140, 1480, 770),
);

// The mascot sits in a gold medallion, as it does above the board.
const medallion = layers(
  560,
  svg(
    560,
    circle(280, 288, 262, palette.reward.lip),
    circle(280, 272, 262, palette.reward),
    circle(280, 272, 226, '#e08a12'),
    circle(280, 276, 220, radial('#f2fbff', [0.6, '#c9efff'], '#8fd4f5')),
    line('M384 52A244 244 0 0 1 500 168', '#fff9', 14),
  ),
  art('fox', 370).shadow().at(0, -2),
);

const PIECES = ['red-apple', 'star', 'droplet', 'four-leaf-clover', 'cherry-blossom'];
const around = (i, radius) => [Math.sin((i * 2 * Math.PI) / PIECES.length) * radius, -Math.cos((i * 2 * Math.PI) / PIECES.length) * radius];

const coverDots = times(12, (row) =>
  times(10, (column) => sparkle(column * 90 + (row % 2) * 45, row * 90 + 45, 13, { fill: '#fff', opacity: 0.07 })));

export default {
  'title/logo': logo,
  'title/sky': sky,
  'title/meadow': meadow,
  'title/cloud': art('cloud', 360).wash('#fff', 0.55),
  'title/rays': svg(800, rays(400, 400, 400, '#fff', 14)),
  'title/mascot': medallion.shadow({ y: 14, blur: 12, opacity: 0.3 }),
  ...each(PIECES, (name, i) => [`title/piece_${i + 1}`, art(name, 200).outline('#fff', 8).shadow()]),
  'title/cover': svg([WIDE / 2, TALL / 2], rect(0, 0, WIDE / 2, TALL / 2, 0, linear('#8a6be0', '#5b3fb5', '#3b2a80')), coverDots),
  'title/wreath': layers(
    760,
    svg(760, circle(380, 380, 300, { fill: 'none', stroke: '#ffffff30', strokeWidth: 22 })),
    ...PIECES.map((name, i) => art(name, 150).rotate(i * 72).outline('#fff', 6).at(...around(i, 300))),
  ),
  'title/advert': art('television', 420).shadow(),
};
