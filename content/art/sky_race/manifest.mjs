// The sky race: balloons, prizes, the streak wheel and the road of its map.
import {
  across, art, circle, each, ellipse, glossy, group, layers, line, linear, palette, path, polar, polygon, radial, rect,
  shaded, sparkle, star, svg, text, theme, times,
} from '#art';

const ENVELOPE = 'M128 6C66 6 30 50 30 98C30 142 76 172 102 198H154C180 172 226 142 226 98C226 50 190 6 128 6Z';
const gore = (half) => `M128 6C${128 - half} 6 ${128 - half * 1.5} 110 ${128 - half * 0.26} 198H${128 + half * 0.26}C${128 + half * 1.5} 110 ${128 + half} 6 128 6Z`;

const balloon = (colour, stripe) => svg(256,
  line('M106 198L112 224M150 198L144 224', '#8a5a2b', 4),
  ellipse(128, 210, 8, 12, linear('#fff3b0', '#ff9a1f')),
  path(ENVELOPE, colour), path(gore(66), stripe), path(gore(32), colour),
  path(ENVELOPE, radial([0.55, '#1a103000'], [1, '#1a103040'])),
  ellipse(172, 52, 15, 28, { fill: '#ffffff77', transform: 'rotate(-36 172 52)', blur: 3 }),
  rect(97, 190, 62, 13, 6, colour.lip),
  glossy(106, 222, 44, 32, palette.wood, { radius: 9, lip: 5, gloss: 0 }),
  rect(102, 219, 52, 10, 5, palette.wood.top));

const BALLOONS = [
  balloon(palette.red, '#ffe27a'), balloon(palette.purple, '#f1e2ff'), balloon(palette.green, '#f4ffd6'),
  balloon(palette.pink, '#fff0f7'), balloon(palette.blue, '#dff6ff'),
];

const PLACES = [palette.reward, theme('#aab8d4'), theme('#dc8544'), palette.blue, palette.purple];

const medal = (colour, place) => svg(128,
  star(64, 67, 61, colour.lip, { points: 12, inner: 0.86 }), star(64, 62, 61, colour, { points: 12, inner: 0.86 }),
  circle(64, 62, 42, linear(colour.bottom, colour.top)),
  text(String(place), 64, 62, 70, { fill: '#ffffff', stroke: colour.lip, strokeWidth: 12, strokeLinejoin: 'round', paintOrder: 'stroke' }));

const giftBox = (colour, ribbon) => svg(256,
  path('M128 76C104 4 36 20 58 60C70 80 104 78 128 76C152 78 186 80 198 60C220 20 152 4 128 76Z',
    { fill: ribbon, stroke: ribbon.lip, strokeWidth: 5, strokeLinejoin: 'round' }),
  glossy(38, 108, 180, 132, colour, { radius: 24, gloss: 0 }),
  [68, 188].map((x) => sparkle(x, 182, 20, '#ffffff88')),
  rect(106, 108, 44, 124, 0, ribbon),
  glossy(22, 74, 212, 60, colour, { radius: 22 }),
  rect(102, 72, 52, 58, 10, ribbon), circle(128, 70, 18, shaded(ribbon))).shadow();

const BOXES = [
  [palette.reward, palette.alert], [palette.purple, palette.reward], [palette.pink, palette.ice], [palette.frame, palette.paper],
];

// The wheel is drawn as the right half of a disc, and the screen turns it upright.
const WHEEL_EDGES = [0, 0.222, 0.406, 0.586, 0.772, 1].map((share) => share * 180);
const wedge = (from, to, radius) =>
  `M220 220L${polar(220, 220, radius, from)}A${radius} ${radius} 0 0 1 ${polar(220, 220, radius, to)}Z`;
const wedges = (colours) => colours.map((fill, i) =>
  path(wedge(WHEEL_EDGES[i], WHEEL_EDGES[i + 1], 202), { fill, stroke: '#ffffff', strokeWidth: 6, strokeLinejoin: 'round' }));

const cloud = (size, x, y) => art('cloud', size).wash('#ffffff', 0.55).at(x, y);
const flag = layers(192, art('triangular-flag', 176).rotate(10)).shadow();
const card = svg([790, 480], rect(0, 0, 790, 480, 40, '#fff'));
const prop = (name, size, x, y) => art(name, size).shadow().at(x, y);

// One leg of the map's road, from the lower left stop to the upper right one.
const LEG = 'M225 730C240 690 262 650 290 600C400 440 480 420 490 300C494 240 478 180 475 110';

export default {
  ...each(5, (n) => [`race/balloon_${n}`, BALLOONS[n - 1].size(340, 340)]),
  ...each(5, (n) => [`race/rank_${n}`, medal(PLACES[n - 1], n)]),
  ...each(4, (n) => [`race/box_${n}`, giftBox(...BOXES[n - 1])]),
  ...each(3, (n) => [`race/box_bg_${n}`, svg(128, circle(64, 64, 62, '#ffffff'), circle(64, 64, 55, radial('#ffffff', PLACES[n - 1].bottom)))]),
  'race/icon': BALLOONS[0].outline('#ffffff', 6),
  'race/flag': flag,
  'race/finish': art('chequered-flag', 128).outline('#ffffff', 3),
  'race/cloud': art('cloud', 380).wash('#ffffff', 0.6),
  'race/ticket': layers(220, svg(220,
    path('M22 56H198A12 12 0 0 1 210 68V92A18 18 0 0 0 210 128V152A12 12 0 0 1 198 164H22A12 12 0 0 1 10 152V128A18 18 0 0 0 10 92V68A12 12 0 0 1 22 56Z',
      { fill: palette.reward, stroke: palette.reward.lip, strokeWidth: 6 }),
    rect(42, 70, 136, 80, 14, '#fff6d6')), flag.size(78, 78)).rotate(-10).shadow(),
  'race/track': svg([640, 60], rect(0, 4, 640, 52, 26, across('#bfe6ff', '#5db2f5')), times(11, (i) => rect(36 + i * 54, 26, 28, 8, 4, '#ffffffcc'))),
  'race/wheel': svg(440, path(wedge(0, 180, 218), palette.reward), wedges(['#5a6bb0', '#5363a8', '#4c5ba0', '#455398', '#3e4b90'])),
  'race/wheel_lit': svg(440, wedges(['#7fd94a', '#c3df35', '#ffcf33', '#ff9629', '#f5465a'])),
  'race/pointer': svg([90, 260],
    polygon([[45, 8], [66, 130], [24, 130]], { fill: palette.alert, stroke: '#ffffff', strokeWidth: 6, strokeLinejoin: 'round' }),
    circle(45, 130, 36, '#ffffff'), circle(45, 130, 29, shaded(palette.reward))),

  'race/sky': layers([540, 1080],
    rect(0, 0, 540, 1080, 0, linear('#3d9bf0', '#8fd6ff', '#d8f3ff', '#ffe9d2')),
    circle(470, 200, 190, radial('#fffbd0cc', '#fffbd000')),
    cloud(190, -230, -290).opacity(0.6), cloud(150, 240, -60).opacity(0.6), cloud(220, -200, 210).opacity(0.7),
    path('M0 930C90 850 170 870 260 920C350 860 450 850 540 900V1080H0Z', linear('#9fe07a', '#57b85a')),
    cloud(260, -200, 390), cloud(280, 210, 400)),
  'race/vista': layers([790, 480],
    rect(0, 0, 790, 480, 0, linear('#58b4f7', '#c9efff')),
    art('rainbow', 330).opacity(0.55).at(256, 40), art('sun', 130).at(-320, -170),
    cloud(190, -170, -150), cloud(150, 330, -30), cloud(170, -320, 70),
    path('M0 390C120 310 240 330 380 390C520 320 660 320 790 370V480H0Z', linear('#b4e88a', '#7ccf66')),
    path('M0 440C200 380 420 470 790 410V480H0Z', linear('#7fd455', '#4cb03e')),
    prop('house-with-garden', 110, -260, 130), prop('evergreen-tree', 100, -350, 160), prop('deciduous-tree', 90, -160, 170)).mask(card),
  'race/header': layers([760, 380],
    BALLOONS[4].size(220, 220).rotate(-12).at(-230, 20), BALLOONS[3].size(220, 220).rotate(12).at(230, 20),
    art('chequered-flag', 330).outline('#ffffff', 5).at(0, -10),
    cloud(220, -250, 130), cloud(220, 250, 130)),

  'race/grass': svg([54, 108], rect(0, 0, 54, 108, 0, linear('#8fd868', '#6fc552'))),
  'race/meadow': svg([620, 310],
    ellipse(150, 110, 130, 70, { fill: '#b9ec8566', blur: 10 }), ellipse(470, 210, 120, 64, { fill: '#4fae4544', blur: 10 }),
    times(22, (i) => {
      const [x, y] = [20 + (i * 137) % 580, 20 + (i * i * 53) % 270];
      return i % 3 ? line(`M${x - 6} ${y - 7}L${x - 2} ${y}M${x + 2} ${y}L${x + 5} ${y - 9}`, '#4da63f', 3)
        : [times(5, (k) => circle(...polar(x, y, 4.5, k * 72), 3.2, '#ffffff')), circle(x, y, 2.8, '#ffc93c')];
    })),
  'race/road': svg([700, 840], line(LEG, '#c99a5b', 156), line(LEG, '#f7dca4', 136),
    group({ strokeDasharray: '26 30' }, line(LEG, '#fffaf0', 10))),
  'race/plaza': svg([290, 210], ellipse(145, 110, 142, 96, '#c99a5b'), ellipse(145, 101, 136, 92, linear('#fff3d2', '#f7dca4')),
    ellipse(145, 101, 104, 66, { fill: 'none', stroke: '#e8c382', strokeWidth: 6 })),
  'race/grove': layers([340, 280], prop('evergreen-tree', 210, -70, -20), prop('deciduous-tree', 200, 60, 20), prop('mushroom', 60, -60, 100)),
  'race/pond': layers([340, 280], ellipse(170, 170, 158, 88, '#e9d9a4'), ellipse(170, 170, 144, 76, linear('#5bbcf5', '#9be3ff')),
    line('M70 190H120M220 206H262', '#ffffffaa', 6), art('duck', 110).at(10, 0)),
  'race/bushes': layers([240, 150], prop('tulip', 80, -70, 20), prop('sunflower', 120, 5, -5), prop('tulip', 70, 78, 30)),
  ...each(4, (n) => [`race/house_${n}`, art(['house-with-garden', 'circus-tent', 'hut', 'house'][n - 1], 250).shadow()]),
  'race/castle': art('castle', 300).shadow(),
  'race/car': art('automobile', 256).flip().shadow(),
};
