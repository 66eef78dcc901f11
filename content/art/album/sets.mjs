// The ten sets: their colours, their scenery and what their cards show, in the order of Configs/pasterConfigN.
import { alpha, circle, ellipse, line, linear, path, rect, sparkle, theme, times } from '#art';

// Scenery fills w x h; n shifts it, so that no two cards of a set have the same.
const scatter = (w, h, n, count, draw) =>
  times(count, (i) => draw((i * 97 + n * 53 + 20) % w, (i * i * 31 + i * 67 + n * 41) % h, i));
const hills = (far, near) => (w, h, n) => [
  scatter(w, h * 0.4, n, Math.ceil(w / 130), (x, y) => [ellipse(x, y + 30, 46, 15, '#fffb'), circle(x - 6, y + 18, 19, '#fffb')]),
  ellipse(w * (n % 2 ? 0.2 : 0.8), h * 0.92, w * 0.7, h * 0.34, far),
  ellipse(w * (n % 2 ? 0.75 : 0.25), h * 1.02, w * 0.85, h * 0.36, near),
];
const stars = (w, h, n) => scatter(w, h, n, Math.ceil(w / 18), (x, y, i) => sparkle(x, y, 5 + (i % 3) * 5, '#fff7d0'));
const sprinkles = (w, h, n) => [
  scatter(w, h * 0.7, n, Math.ceil(w / 14), (x, y, i) => line(`M${x} ${y}l${(i % 3) * 9 - 9} 12`, ['#fff', '#ffe066', '#7fdcff'][i % 3], 6)),
  rect(0, h * 0.7, w, h, 0, '#fff6ec'),
  times(Math.ceil(w / 60), (i) => rect(i * 60, h * 0.7, 30, h, 0, '#ffb3cf88')),
];
const seabed = (w, h, n) => [
  scatter(w, h * 0.7, n, Math.ceil(w / 26), (x, y, i) => circle(x, y, 6 + (i % 3) * 5, { fill: '#fff3', stroke: '#fff9', strokeWidth: 2 })),
  ellipse(w * 0.5, h * 1.04, w * 0.9, h * 0.3, linear('#ffe9b0', '#e8b86a')),
];
const stage = (w, h, n) => [
  [0, w].map((x) => path(`M${x} -20L${w * 0.15} ${h * 0.8}H${w * 0.85}Z`, alpha('#fff3b0', 0.22))),
  scatter(w, h * 0.6, n, Math.ceil(w / 40), (x, y) => circle(x, y, 10, '#fff3')),
  ellipse(w / 2, h * 0.95, w * 0.75, h * 0.27, linear('#e29a5a', '#8a4a2a')),
];
const peaks = (w, h, n) => [
  times(Math.ceil(w / 150) + 1, (i) => path(`M${i * 150 - 130 + n * 9} ${h * 0.75}l120 ${-h * (0.3 + (i % 2) * 0.1)}l120 ${h * (0.3 + (i % 2) * 0.1)}z`, '#ffffff66')),
  rect(0, h * 0.72, w, h, 0, linear('#5fd3e8', '#1f8fd0')),
];
const enchanted = (w, h, n) => [stars(w, h * 0.7, n), ellipse(w / 2, h * 1.02, w * 0.85, h * 0.32, linear('#b78af5', '#6d43c4'))];

const set = (colour, sky, scenery, emblem, cards) => ({ colour: theme(colour), sky, scenery, emblem, cards: cards.split(' ') });

export default [
  set('#f2609e', ['#ffc2dd', '#ff8fbf'], sprinkles, 'candy',
    'cookie lollipop doughnut chocolate-bar cupcake pancakes ice-cream shortcake birthday-cake'),
  set('#ffcf3f', ['#ffe27a', '#fff7d0'], hills('#b8e563', '#7fcb45'), 'basket',
    'pear lemon grapes cherries peach kiwi-fruit watermelon mango pineapple'),
  set('#ffb37a', ['#6fc8ff', '#e0f6ff'], hills('#f5d675', '#8fd352'), 'house-with-garden',
    'pig duck ewe rooster goat rabbit cow horse tractor'),
  set('#2b8fe6', ['#7fe6f5', '#2a86dc'], seabed, 'coral',
    'spiral-shell crab tropical-fish blowfish jellyfish octopus turtle dolphin spouting-whale'),
  set('#3fb354', ['#9fe8d8', '#f0ffe0'], hills('#7fd88a', '#3fae5f'), 'deciduous-tree',
    'tulip snail mushroom lady-beetle sunflower honeybee hibiscus rose butterfly'),
  set('#e0434f', ['#7a2a8c', '#e0508a'], stage, 'musical-notes',
    'maracas drum microphone banjo trumpet accordion guitar saxophone violin'),
  set('#e57f22', ['#ff9a5a', '#ffeaa0'], hills('#e8b85a', '#c9923c'), 'lion',
    'monkey zebra flamingo crocodile hippopotamus giraffe elephant leopard peacock'),
  set('#17aaa8', ['#5fb8f5', '#d5f4ff'], peaks, 'world-map',
    'luggage compass bicycle tent canoe sailboat locomotive airplane desert-island'),
  set('#4a52c9', ['#1c1a5e', '#5a48c0'], stars, 'ringed-planet',
    'crescent-moon telescope satellite comet globe-showing-americas rocket ringed-planet flying-saucer sun-with-face'),
  set('#9a55dd', ['#8a6be0', '#ffc4ea'], enchanted, 'open-book',
    'scroll old-key frog magic-wand crystal-ball crown castle unicorn dragon'),
];
