// Save the animals: the week's animals, their cages and meadow, the task icons and the paw points.
import { art, circle, each, ellipse, glossy, halo, layers, linear, palette, path, radial, rect, svg, times } from '#art';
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
  'UI/animals/tick': svg(120, circle(60, 64, 54, palette.go.lip), circle(60, 60, 54, linear(palette.go.top, palette.go.bottom)),
    path('M34 62 L52 80 L88 42', { fill: 'none', stroke: '#fff', strokeWidth: 14, strokeLinecap: 'round', strokeLinejoin: 'round' })),
  'UI/animals/heart_burst': layers(300, halo(300, '#ffd1dc'), art('growing-heart', 150)),
};
