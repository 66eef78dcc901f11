// Save the animals: the week's animals, their cages and meadow, the task icons and the paw points.
import { alpha, art, circle, each, ellipse, glossy, halo, layers, linear, palette, path, radial, rect, svg, times } from '#art';
import board from '../board/manifest.mjs';
import effects from '../board_effects/manifest.mjs';
import icons from '../icons/manifest.mjs';

// In the order of the animals' numbers, which the charms share.
const animals = ['penguin', 'dog', 'cat', 'duck', 'pig', 'rabbit', 'hedgehog', 'chipmunk', 'deer', 'fox'];

const portrait = (animal) => layers(240,
  svg(240, circle(120, 124, 112, palette.frame.lip), circle(120, 118, 108, linear('#fffaf0', '#ffeccb'))),
  art(animal, 170).shadow().at(0, -2));

const taskIcon = (picture) => layers(160, svg(160, circle(80, 84, 74, palette.paper.lip), circle(80, 80, 72, linear('#fffaf0', '#ffeccb'))),
  picture.shadow());

const paw = svg(120,
  ellipse(60, 78, 30, 24, linear('#ffb36b', '#e67a2e')),
  circle(30, 46, 13, linear('#ffb36b', '#e67a2e')), circle(50, 30, 13, linear('#ffb36b', '#e67a2e')),
  circle(72, 30, 13, linear('#ffb36b', '#e67a2e')), circle(92, 46, 13, linear('#ffb36b', '#e67a2e')),
  ellipse(54, 72, 10, 6, '#fff6'));

// Bars drawn over an animal; the gaps let it be seen.
const cage = svg([520, 560],
  ellipse(260, 530, 240, 26, '#1a103044'),
  glossy(20, 470, 480, 60, palette.wood, { radius: 18 }),
  path('M40 470 V150 Q260 -30 480 150 V470', { fill: 'none', stroke: '#6b7a99', strokeWidth: 22, strokeLinecap: 'round' }),
  times(6, (i) => rect(82 + i * 70, 90 + Math.abs(2.5 - i) * 14, 16, 384 - Math.abs(2.5 - i) * 14, 8, linear('#c9d3e8', '#6b7a99'))),
  rect(40, 250, 440, 18, 9, linear('#c9d3e8', '#6b7a99')),
  glossy(226, 300, 68, 76, palette.reward, { radius: 14 }),
  circle(260, 330, 10, palette.reward.lip));

// Wider than the design screen, so that wide windows show more of it. Its top edge is the sky's colour and its bottom edge
// the grass's, so that flat colours beyond them carry it to the edges of any window.
const meadow = svg([1620, 680],
  rect(0, 0, 1620, 680, 0, linear('#aee6ff', '#e9fbff')),
  circle(1150, 150, 80, radial('#fff6b0', '#ffe27a')),
  ellipse(470, 160, 120, 40, '#ffffffcc'), ellipse(570, 140, 90, 36, '#ffffffcc'), ellipse(990, 260, 110, 32, '#ffffffb0'),
  ellipse(130, 230, 100, 30, '#ffffffb0'), ellipse(1480, 120, 90, 30, '#ffffffcc'),
  path('M0 400 Q270 330 540 420 T1080 390 T1620 400 V680 H0Z', linear('#9be84a', '#43b52b')),
  path('M0 540 Q300 470 620 530 T1240 500 T1620 520 V680 H0Z', linear('#7fd13c', '#2a9d1c')),
  times(21, (i) => circle(40 + i * 74, 570 + (i % 3) * 36, 9, i % 2 ? '#fff' : '#ffdd55')));

// The meadow's near side, under its lower edge: while an animal's scene has the screen to itself it fills the rest
// of it, and it fades into the plain grass beyond.
const FRONT = [1620, 900];
const tuft = (x, y, colour) => path(`M${x - 22} ${y}q6-30 14-34q2 20 8 26q4-30 14-40q2 30 6 44q6-20 18-26q-4 20-6 30Z`, colour);
const meadowFront = layers(FRONT,
  svg(FRONT,
    path('M0 130 Q420 40 820 120 T1620 100 V640 H0Z', linear('#4cb83a', alpha('#2a9d1c', 0))),
    path('M0 430 Q380 350 800 420 T1620 410 V900 H0Z', linear('#3aa932', alpha('#2a9d1c', 0))),
    times(14, (i) => tuft(60 + i * 114 + (i % 2) * 30, 170 + (i % 3) * 60, '#27842a')),
    times(12, (i) => tuft(110 + i * 132, 470 + (i % 2) * 70, '#21772a')),
    times(26, (i) => circle(30 + i * 62, 250 + ((i * 7) % 5) * 44, 8, i % 3 ? '#fff' : '#ffdd55'))),
  art('deciduous-tree', 260).shadow().at(-440, -250),
  art('deciduous-tree', 220).shadow().at(450, -270),
  art('tulip', 90).at(-250, -190), art('sunflower', 110).at(300, -150), art('blossom', 70).at(-60, -150),
  art('mushroom', 70).at(150, -110), art('tulip', 80).at(420, 60), art('herb', 90).at(-420, 40),
  art('blossom', 80).at(60, 70), art('sunflower', 90).at(-200, 110), art('butterfly', 70).at(260, -300),
  art('four-leaf-clover', 70).at(-340, 250), art('tulip', 90).at(230, 230), art('blossom', 70).at(-40, 300),
  art('mushroom', 80).at(380, 330), art('herb', 80).at(-470, 360));

const taskIcons = {
  // The wallet's coin, as the top bar and the rewards show it.
  coin: icons['icons/coin'].size(110, 110), decor: art('paintbrush', 110), super_hard: art('skull', 110), merge: art('wrapped-gift', 110),
  // The specials and the green piece as the board draws them.
  element: board['element_pic/piece_4'].size(104, 104), book: art('green-book', 110), boom: effects['special/tnt'].size(124, 124),
  rocket: effects['special/rocket'].size(118, 118), color: effects['special/ball'].size(112, 112), package: art('package', 110),
};

export default {
  ...each(animals, (animal, i) => [`UI/animals/animal_${i + 1}`, portrait(animal)]),
  ...each(animals, (animal, i) => [`UI/animals/figure_${i + 1}`, art(animal, 360).shadow()]),
  ...each(Object.entries(taskIcons), ([name, picture]) => [`UI/animals/task_${name}`, taskIcon(picture)]),
  'UI/animals/paw': paw,
  'UI/animals/cage': cage,
  'UI/animals/meadow': meadow,
  'UI/animals/meadow_front': meadowFront,
  'UI/animals/tick': svg(120, circle(60, 64, 54, palette.go.lip), circle(60, 60, 54, linear(palette.go.top, palette.go.bottom)),
    path('M34 62 L52 80 L88 42', { fill: 'none', stroke: '#fff', strokeWidth: 14, strokeLinecap: 'round', strokeLinejoin: 'round' })),
  'UI/animals/heart_burst': layers(300, halo(300, '#ffd1dc'), art('growing-heart', 150)),
};
