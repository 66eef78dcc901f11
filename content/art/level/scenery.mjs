// The backgrounds of the levels. The board hides their middle, so the detail is along the top and the bottom.
import { alpha, art, circle, ellipse, halo, layers, line, linear, path, polygon, rays, rect, sparkle, svg, times } from '#art';

const size = [900, 1500];
const [width, height] = size;

// Places an illustration by its centre, measured from the top left corner like the shapes.
const put = (picture, x, y) => picture.at(x - width / 2, y - height / 2);
const sky = (...stops) => svg(size, rect(0, 0, width, height, 0, linear(...stops)));
const ridge = (left, first, second, right, top, bottom) =>
  svg(size, path(`M0 ${left}C300 ${first} 600 ${second} ${width} ${right}V${height}H0Z`, linear(top, bottom)));
// Evenly strewn, and the same on every bake.
const strewn = (count, top, bottom, shape) =>
  svg(size, times(count, (i) => shape(((i * 0.618034) % 1) * width, top + ((i * 0.414214) % 1) * (bottom - top), i)));
const stars = (bottom) => strewn(46, 0, bottom, (x, y, i) => (i % 4 ? circle(x, y, 1.5 + (i % 3), '#fffb') : sparkle(x, y, 10, '#fff6c9')));
const tufts = (colour) => strewn(44, 1260, height, (x, y) => line(`M${x - 8} ${y - 9}L${x} ${y}V${y - 14}M${x} ${y}L${x + 8} ${y - 9}`, colour, 3.5));
const peaks = (y, top, bottom) =>
  svg(size, polygon([[0, y], [130, y - 170], [260, y - 40], [420, y - 230], [590, y - 50], [750, y - 190], [width, y - 30], [width, height], [0, height]], linear(top, [0.4, bottom])));
const clouds = (tint, opacity) => [[130, 345, 230], [610, 290, 130], [850, 420, 200], [40, 760, 170], [800, 60, 150]]
  .map(([x, y, side]) => put(art('cloud', side).wash(tint, 0.45).opacity(opacity), x, y));
const planted = (plants, tint = '#fff') => plants.map(([name, x, y, side]) => put(art(name, side).tint(tint), x, y));

const meadow = layers(size,
  sky('#58b8ff', [0.45, '#b4e6ff'], [0.7, '#f0fbff']),
  put(halo(620, '#fff8c8'), 740, 300),
  clouds('#ffffff', 0.96),
  peaks(1060, '#b9dcf5', '#a6dcc8'),
  ridge(1090, 960, 1180, 1030, '#a8e27c', '#6cc45a'),
  planted([['evergreen-tree', 70, 1040, 130], ['deciduous-tree', 820, 1000, 140]]),
  ridge(1190, 1290, 1110, 1200, '#86d95c', '#45ad45'),
  planted([['deciduous-tree', 120, 1185, 190], ['house-with-garden', 730, 1160, 150], ['evergreen-tree', 850, 1150, 170]]),
  ridge(1310, 1230, 1340, 1270, '#66c94e', '#339a40'),
  tufts('#2f8f3a88'),
  planted([['tulip', 250, 1275, 54], ['blossom', 310, 1284, 42], ['mushroom', 570, 1282, 48], ['sunflower', 650, 1272, 62], ['blossom', 170, 1478, 44], ['tulip', 720, 1476, 50]]));

const canyon = layers(size,
  sky('#8a4fc8', [0.2, '#f0688f'], [0.48, '#ffab66'], [0.7, '#ffe39a']),
  put(halo(760, '#fff0b0'), 640, 340),
  svg(size, circle(640, 340, 78, linear('#fff7cf', '#ffd36a'))),
  clouds('#ffb3a7', 0.75),
  peaks(1060, '#d9739a', '#e88a6e'),
  ridge(1100, 1180, 980, 1060, '#f2a25c', '#d9743f'),
  ridge(1210, 1110, 1280, 1170, '#f7b865', '#d67a3c'),
  planted([['cactus', 120, 1165, 170], ['palm-tree', 800, 1130, 210], ['cactus', 660, 1215, 80]], '#ffe2c4'),
  ridge(1290, 1350, 1230, 1300, '#e8944a', '#b4562f'),
  strewn(26, 1320, height, (x, y, i) => ellipse(x, y, 9 + (i % 3) * 5, 5, '#8f3f2455')),
  planted([['rock', 270, 1290, 62], ['hibiscus', 330, 1298, 40]], '#ffd9b8'));

const night = layers(size,
  sky('#17124d', [0.4, '#4a2c96'], [0.7, '#b257b8']),
  stars(1000),
  put(halo(420, '#b9a6ff'), 690, 310),
  put(art('crescent-moon', 130), 690, 310),
  clouds('#7a5fd0', 0.4),
  peaks(1060, '#5a3aa6', '#3d2c8a'),
  ridge(1120, 1000, 1200, 1060, '#3f4aa6', '#27307c'),
  planted([['castle', 750, 1150, 200], ['evergreen-tree', 80, 1150, 200], ['evergreen-tree', 190, 1195, 130]], '#9aa0ff'),
  ridge(1270, 1200, 1300, 1230, '#2f6aa0', '#1a2a66'),
  tufts('#7fd8ff44'),
  planted([['mushroom', 300, 1262, 56], ['mushroom', 590, 1272, 42]], '#d9b8ff'),
  strewn(18, 1120, height, (x, y) => [circle(x, y, 9, { fill: '#fff3a0', opacity: 0.5, blur: 4 }), circle(x, y, 3, '#fffbd8')]));

const bunting = (y) => svg(size, times(13, (i) => {
  const x = i * 72;
  const sag = y + Math.sin((i / 12) * Math.PI) * 46;
  return polygon([[x - 10, sag], [x + 46, sag], [x + 18, sag + 52]], ['#ffdd55', '#ff7b7b', '#4fd6d0'][i % 3]);
}));

// The champions' arena. Behind a board its podium and trophies stand below the board; behind the ranking, whose rows
// cover the middle from the cup down, they would only peek out at the sides, so that one has the floor alone.
const arena = (podium) => layers(size,
  sky('#1d2a8f', [0.45, '#3f6fe0'], [0.75, '#9fd0ff']),
  svg(size, rays(450, 620, 1000, alpha('#fff', 0.3), 14)),
  stars(700),
  bunting(232),
  podium && ridge(1200, 1120, 1120, 1200, '#ffe27a', '#d98a1c'),
  ridge(1222, 1142, 1142, 1222, '#e0506e', '#8f1f48'),
  podium && planted([['trophy', 130, 1190, 160], ['trophy', 770, 1190, 160]]),
  strewn(40, 1240, height, (x, y, i) => circle(x, y, 4, ['#ffdd55', '#ffffff88', '#4fd6d0'][i % 3])));

export const scenery = {
  'bgs/bg1': meadow, 'bgs/bg2': canyon, 'bgs/bg3': night, 'UI/champion/bg': arena(true), 'UI/champion/rank_bg': arena(false),
};
