// Reward icons, chests, and the titles of the reward popups.
import { alpha, art, badge, each, group, layers, lettering, line, linear, palette, path, polygon, rect, sparkle, star, svg, times } from '#art';
import icons from '../icons/manifest.mjs';
import { cannon, colourBall } from './boosters.mjs';
import { chests } from './chests.mjs';

const coin = (x, y, size) => icons['icons/coin'].size(size).shadow().at(x, y);
const coins = layers(256, coin(-52, -8, 140), coin(50, -40, 140), coin(12, 36, 172));
const doubled = (picture) => layers(256, picture.at(-8, -10), badge('x2', 112, palette.go).at(68, -66));

const tools = [
  art('rocket'),
  art('firecracker'),
  colourBall,
  art('hammer'),
  art('gloves').recolour('#a94fe0'),
  cannon,
  art('game-die'),
  coins,
  layers(256, art('red-heart'), icons['icons/infinity'].size(150).at(0, -6)),
  doubled(art('wrapped-gift', 230)),
  doubled(art('books', 230)),
].map((picture) => picture.shadow());

// A foil pack with crimped ends, whose stars tell its rank.
function cardPack(colour, rank) {
  const crimp = (y, way) => times(13, (i) => [48 + (i * 160) / 12, y + (i % 2) * 8 * way]);
  const foil = polygon([...crimp(16, 1), ...crimp(240, -1).reverse()], linear(colour.bottom, colour.lip));
  const card = (degrees, fill) => rect(96, 66, 64, 88, 10, { fill, stroke: colour.lip, strokeWidth: 3, transform: `rotate(${degrees} 128 180)` });
  const pitch = Math.min(34, 144 / rank);
  return svg(256,
    foil,
    rect(44, 38, 168, 180, 14, colour),
    path('M150 38H196L70 218H48V184Z', alpha('#fff', 0.2)),
    card(-17, '#ffeccb'), card(17, '#ffeccb'), card(0, '#fff'),
    star(128, 111, 25, colour),
    rect(48, 172, 160, 36, 18, alpha(colour.lip, 0.75)),
    times(rank, (i) => star(128 + (i - (rank - 1) / 2) * pitch, 191, 14, palette.yellow)),
    sparkle(194, 58, 16)).rotate(8).shadow();
}

// A ribbon under an emblem. The popup writes its words on it.
function title(emblem, colour) {
  const tail = [path('M150 262H14L62 330L14 398H190Z', linear(colour.bottom, colour.lip)), path('M110 366L190 398V350Z', colour.lip)];
  const band = 'M110 226Q450 186 790 226V366Q450 330 110 366Z';
  return layers([900, 410],
    [-1, 1].map((side) => svg(110, star(55, 57, 50, palette.reward)).rotate(side * 20).at(side * 175, -38)),
    emblem.shadow().at(0, -84),
    svg([900, 410],
      tail,
      group({ transform: 'translate(900) scale(-1 1)' }, tail),
      path(band, { fill: colour, stroke: colour.lip, strokeWidth: 5 }),
      line('M116 238Q450 199 784 238', palette.reward.top, 7),
      line('M116 353Q450 318 784 353', palette.reward.top, 7)));
}

// In the order of RewardTitleType.
const titles = [
  ['wrapped-gift', palette.title], ['small-airplane', palette.blue], ['dog-face', palette.green], ['puzzle-piece', palette.pink],
  ['crown', palette.purple], ['framed-picture', palette.frame], ['tropical-fish', palette.blue], ['boxing-glove', palette.red],
];

// Rewards with their count painted in.
const counted = (picture, words) => layers(256, picture.size(230).at(0, -12), lettering(words, 64).at(0, 82));
const span = (minutes) => (minutes < 60 ? `${minutes}m` : `${minutes / 60}h`);
const paintedRewards = (prefix, picture, amounts, words) =>
  amounts.map((amount) => [`UI/dreampass/reward/${prefix}${amount}`, counted(picture, words(amount))]);

const packColours = [palette.green, palette.blue, palette.orange, palette.pink, palette.purple, palette.reward];

export default {
  ...each(tools, (picture, i) => [`Reward/tool${i + 1}`, picture]),
  ...each(packColours, (colour, i) => [`Reward/cardpack_${i + 1}`, cardPack(colour, i + 1)]),
  ...each(chests, ({ body, lid }, i) => [`Reward/box_${i + 1}_small`, layers(512, body, lid).tight().size(256)]),
  ...each(chests, ({ body }, i) => [`UI/boxreward/chest${i + 1}_body`, body]),
  ...each(chests, ({ lid }, i) => [`UI/boxreward/chest${i + 1}_lid`, lid]),
  ...each(chests, ({ openLid }, i) => [`UI/boxreward/chest${i + 1}_open`, openLid]),
  ...each(titles, ([emblem, colour], i) => [`Reward/title_${i}`, title(art(emblem, 240), colour)]),
  ...Object.fromEntries([
    ...tools.slice(0, 7).flatMap((tool, i) => paintedRewards(`tool${i + 1}_`, tool, [1, 2, 3], (count) => `x${count}`)),
    ...tools.slice(0, 3).flatMap((tool, i) => paintedRewards(`tool${i + 1}_unlimit_`, tool, [15, 30, 60], span)),
    ...paintedRewards('heart', tools[8], [15, 30, 60], span),
    ...paintedRewards('coins', coins, [100, 500, 1000], String),
  ]),
  'Reward/exp': art('ticket', 160).rotate(-15).shadow(),
};
