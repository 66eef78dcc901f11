// What stands in the open.
import { across, alpha, circle, darken, ellipse, group, lighten, line, linear, path, polygon, times } from '#art';
import { awning } from './fittings.mjs';
import {
  BRIGHTS, CREAM, GOLD, IRON, LEAF, PINE, STONE, WALNUT, WOOD,
  ball, blob, cycle, drawn, facet, flat, item, noise, pair, shade, slab, spread, starAt, taper, tone, tuft,
} from './prop.mjs';

const CROWN = [[0, 560, 130], [-130, 480, 112], [134, 486, 116], [-168, 370, 88], [170, 374, 90], [-66, 372, 108], [70, 380, 112], [4, 462, 108]];

export const tree = (leaves = LEAF, fruit = undefined) => drawn(530, 690,
  path('M-58,0Q-24,50 -28,320H28Q24,50 58,0Q0,-12 -58,0Z', tone('#96603c')), line('M0,200 -70,310M4,230 70,320', '#96603c', 24),
  CROWN.map(([x, y, radius], i) => tuft(x, y, radius, i < 5 ? darken(leaves, 0.06) : leaves)),
  fruit && times(13, (i) => ball(Math.sin(i * 2.4) * 52 * Math.sqrt(i + 1), 460 + Math.cos(i * 2.4) * 40 * Math.sqrt(i + 1), 16, fruit))).shadowed(330);

export const fir = (colour = '#2f9a68', snow = false) => drawn(340, 580,
  slab(0, 0, 50, 100, WALNUT),
  times(4, (i) => {
    const [y, width] = [80 + i * 104, 316 - i * 62];
    return [flat(0, y - 22, width * 0.6, 20, shade(0.16), 10), taper(0, y, width, i < 3 ? width * 0.3 : 4, 166, lighten(colour, i * 0.05), 22),
      snow && spread(5 - (i >> 1), width / (5 - (i >> 1)), (x) => blob(x, y + 2, width / 8, 17, '#eef6ff'))];
  })).shadowed(240);

export function palm(lean = 1) {
  const frond = (degrees, colour) => group({ transform: `translate(30 560) scale(${Math.sign(degrees)} 1) rotate(${90 - Math.abs(degrees)})` },
    path('M0,0Q110,110 250,-30Q190,6 170,-8 140,20 110,0 70,20 0,0Z', tone(colour)), line('M0,0Q116,74 236,-16', '#ffffff40', 4));
  const drawing = drawn(570, 820,
    times(9, (i) => taper(30 * (i / 8) ** 2, 6 + i * 61, 50 - i * 2, 64 - i * 2, 58, i % 2 ? '#c08a52' : '#b07844')),
    [-120, 120, -25, 28].map((degrees) => frond(degrees, '#2fa05a')), [-92, 92, -58, 60].map((degrees) => frond(degrees, '#5cc85a')),
    [[4, 538], [54, 540], [30, 516]].map(([x, y]) => ball(x, y, 23, WALNUT))).shadowed(200);
  return lean < 0 ? drawing.flip() : drawing;
}

export const bush = (colour = LEAF, blossom = undefined) => drawn(280, 170,
  [[-10, 92, 76], [-82, 56, 56], [80, 60, 60], [0, 52, 54]].map(([x, y, radius]) => tuft(x, y, radius, colour)),
  blossom && times(9, (i) => ball(-100 + i * 25, 40 + noise(i, 8) * 80 - Math.abs(i - 4) * 4, 11, blossom)));

export const fence = (posts, colour = '#fffaf0') => drawn(posts * 58, 170,
  [36, 100].map((y) => slab(0, y, posts * 58, 18, darken(colour, 0.1), 4)),
  spread(posts, 58, (x) => facet([[x - 15, 4], [x + 15, 4], [x + 15, 140], [x, 164], [x - 15, 140]], colour, 8)));

export const bench = (colour) => drawn(400, 250,
  pair((side) => slab(side * 150, 0, 20, 240, IRON, 8)), times(3, (i) => slab(0, 124 + i * 43, 370, 35, colour)),
  taper(0, 96, 384, 350, 20, lighten(colour, 0.2)), slab(0, 74, 400, 24, colour, 10),
  pair((side) => line(`M${side * 184},8V130Q${side * 184},158 ${side * 156},154`, IRON, 15)));

export function planter(width, flowers, colour = WOOD) {
  const count = Math.round(width / 74);
  const box = drawn(width, 80, slab(0, 0, width - 16, 66, colour, 8), spread(count, width / count, (x) => flat(x, 6, 3, 50, shade(0.14))), slab(0, 56, width, 22, lighten(colour, 0.15), 8));
  return spread(count, (width - 30) / count, (x) => x).reduce((all, x, i) => all.before(item(cycle(flowers, i), 130 + (i % 2) * 20), x, 62), box);
}

export const lampPost = () => drawn(120, 560,
  taper(0, 6, 60, 24, 70, IRON), slab(0, 60, 18, 370, IRON, 6), taper(0, 432, 46, 80, 76, '#ffe27a', 6), flat(0, 432, 6, 78, IRON),
  slab(0, 418, 62, 16, IRON, 6), taper(0, 512, 100, 12, 30, IRON), ball(0, 552, 9, GOLD)).lit(0, 470, 420);

/** Its foot is its centre. */
export function pond(width, water = '#45c4ea', rim = STONE) {
  const [rx, ry] = [width / 2 - 30, width * 0.15];
  const stone = (i) => blob(Math.sin(i * 0.2856) * rx, ry + 22 + Math.cos(i * 0.2856) * ry, 30 + noise(i) * 14, 19 + noise(i, 2) * 6, rim);
  const backToFront = times(22, (i) => i).sort((a, b) => Math.cos(b * 0.2856) - Math.cos(a * 0.2856));
  return drawn(1, 1).with(drawn(width + 30, 2 * ry + 50,
    ellipse(0, ry + 22, rx, ry, linear(lighten(water, 0.4), darken(water, 0.1))),
    times(6, (i) => flat((noise(i, 6) - 0.5) * rx * 1.2, ry * (0.5 + i * 0.2) + 22, 70, 5, '#fff9', 3)), backToFront.map(stone)), 0, -ry - 22);
}

const litPane = (x, y, size, glass) => [slab(x, y, size + 18, size + 18, '#fffaf0', 10), flat(x, y + 9, size, size, tone(glass), 5), flat(x, y + 9, 7, size, '#fffaf0'), flat(x, y + 6 + size / 2, size, 7, '#fffaf0')];

export const cottage = ({ wall = '#ffe9c4', roof = '#e8604f', door = '#3fa8c8', glass = '#8fd8ff', snow = false } = {}) => drawn(620, 560,
  slab(160, 400, 64, 140, '#c9705a', 6), slab(160, 528, 82, 24, snow ? '#ffffff' : STONE, 10),
  slab(0, 0, 520, 310, wall, 8), times(7, (i) => flat(0, 44 + i * 36, 520, 3, shade(0.08))), slab(0, 0, 532, 34, STONE, 8), flat(0, 256, 520, 40, shade(0.14)),
  taper(0, 290, 596, 400, 186, roof, 22), times(4, (row) => spread(10 - row, 56, (x) => line(`M${x - 24},${322 + row * 44}Q${x},${292 + row * 44} ${x + 24},${322 + row * 44}`, shade(0.14), 5))),
  snow && [taper(0, 400, 490, 404, 80, '#f6faff', 30), spread(7, 70, (x, i) => blob(x, 394 - (i % 2) * 8, 44, 26, '#f0f6ff'))],
  path('M-62,0V160Q-62,226 0,226T62,160V0Z', '#fffaf0'), path('M-50,0V158Q-50,214 0,214T50,158V0Z', tone(door)), ball(30, 96, 8, GOLD), circle(0, 160, 20, glass),
  pair((side) => litPane(side * 162, 106, 96, glass)), slab(0, 0, 160, 18, STONE, 8));

export const barn = () => drawn(600, 590,
  facet([[-250, 6], [250, 6], [250, 320], [164, 480], [0, 560], [-164, 480], [-250, 320]], '#dc4a48'), spread(11, 44, (x) => flat(x, 6, 3, 480 - Math.max(0, Math.abs(x) - 150) * 2, shade(0.12))),
  line('M-280,300 -176,490 0,570 176,490 280,300', '#6b4a6a', 36), line('M-258,296 -162,472 0,546 162,472 258,296', CREAM, 12),
  pair((side) => [flat(side * 68, 8, 132, 240, { fill: '#b8343e', stroke: CREAM, strokeWidth: 14 }), line(`M${side * 4},10 ${side * 132},246M${side * 132},10 ${side * 4},246`, CREAM, 11)]),
  litPane(0, 330, 92, '#ffd45c'));

export const hayBales = () => drawn(330, 210,
  [[-82, 0], [82, 0], [0, 102]].map(([x, y]) => [slab(x, y, 162, 104, '#f5c548', 24),
    times(9, (i) => flat(x - 52 + noise(i, x) * 104, y + 12 + i * 9, 34, 3, '#c98a2266', 2)), pair((side) => flat(x + side * 40, y, 7, 104, '#b06a2c'))]));

export const well = (roof) => drawn(290, 420,
  pair((side) => slab(side * 96, 110, 20, 220, WOOD, 6)), slab(0, 252, 200, 18, WALNUT, 8), flat(0, 200, 4, 56, CREAM), taper(0, 168, 34, 46, 36, '#7fb6d8', 8),
  slab(0, 0, 236, 124, darken(STONE, 0.15), 16), times(3, (row) => spread(4 - (row % 2), 57, (x, i) => flat(x, 6 + row * 38, 52, 33, lighten(STONE, noise(i, row) * 0.3), 11))),
  slab(0, 116, 254, 26, lighten(STONE, 0.2)), taper(0, 316, 274, 150, 92, roof, 16));

export const stall = (colour, goods) => goods.reduce((all, name, i) => all.with(item(name, 110), (i - (goods.length - 1) / 2) * 96, 178),
  drawn(380, 400, pair((side) => slab(side * 156, 150, 16, 250, CREAM, 6)), slab(0, 0, 340, 164, colour), spread(5, 64, (x) => flat(x, 10, 30, 142, '#ffffff90', 6)), slab(0, 156, 376, 24, PINE, 10))
    .with(awning(400, colour), 0, 340));

export const parasol = (colour) => drawn(480, 540,
  slab(0, 0, 14, 440, CREAM, 7), ball(0, 530, 12, GOLD),
  [[236, 400, colour], [150, 386, CREAM], [56, 378, colour]].map(([half, hem, fill]) =>
    path(`M${-half},${hem}Q${-half * 0.84},522 0,522Q${half * 0.84},522 ${half},${hem}Q0,${752 - hem} ${-half},${hem}Z`, tone(fill))))
  .shadowed(380);

export const deckChair = (colour) => drawn(230, 300,
  pair((side) => line(`M${side * 76},290 ${side * 90},110 ${side * 106},8M${side * 92},120 ${side * 66},24`, WOOD, 15)),
  spread(5, 1, (k, i) => polygon([[k * 29 - 14.5, 284], [k * 29 + 14.5, 284], [k * 31 + 15.5, 130], [k * 37 + 18.5, 76], [k * 37 - 18.5, 76], [k * 31 - 15.5, 130]], tone(i % 2 ? CREAM : colour))),
  flat(0, 112, 164, 30, shade(0.1), 15), slab(0, 276, 176, 18, PINE, 8), slab(0, 64, 214, 18, PINE, 8), slab(0, 222, 110, 44, '#ffffff', 20));

const tower = (x, width, height, colour) => [slab(x, 0, width, height, colour, 8), spread(3, width / 2.7, (offset) => slab(x + offset, height - 8, width / 4, 28, colour, 5))];
export const sandcastle = () => drawn(320, 300,
  tower(0, 110, 190, '#eebf6e'), slab(0, 0, 220, 96, '#f3c97c'), pair((side) => tower(side * 106, 78, 128, '#f6d28a')),
  path('M-26,0V40Q-26,70 0,70T26,40V0Z', '#b07e42'), flat(0, 130, 22, 34, '#b07e42', 11), flat(0, 206, 5, 90, WALNUT), facet([[4, 294], [60, 274], [4, 254]], BRIGHTS[0], 5));

export const surfboards = () => drawn(250, 420,
  pair((side) => group({ transform: `translate(${side * 44} 0) rotate(${-side * 7})` },
    path('M-34,6Q-84,250 0,410Q84,250 34,6Z', tone(side < 0 ? '#ff7a59' : '#2fc0c8')), flat(0, 8, 16, 370, '#fffc', 8), starAt(0, 250, 30, side < 0 ? GOLD : '#fff'))),
  blob(0, 6, 116, 18, '#f6d896'));

export const lighthouse = () => drawn(300, 620,
  times(5, (i) => taper(0, 50 + i * 80, 150 - i * 13, 137 - i * 13, 80, i % 2 ? '#fffaf0' : '#ee4f5a', 2)), flat(0, 300, 26, 44, IRON, 13),
  slab(0, 466, 70, 70, '#ffe27a', 6), slab(0, 446, 126, 22, IRON, 8), taper(0, 538, 92, 8, 52, '#ee4f5a'),
  [[-90, 30, 56], [86, 28, 58], [0, 34, 76]].map(([x, y, radius]) => blob(x, y, radius, radius * 0.56, '#9d94b4'))).lit(0, 500, 320);

export const tent = (colour) => drawn(540, 380,
  pair((side) => line(`M0,350 ${side * 264},6`, CREAM, 4)), taper(0, 8, 460, 10, 340, colour, 16), path('M-110,2Q-40,130 0,290Q40,130 110,2Z', linear('#ffd06a', '#a2503c')),
  pair((side) => path(`M0,300Q${side * 50},130 ${side * 108},2L${side * 156},70Q${side * 70},150 0,300Z`, tone(lighten(colour, 0.4)))), ball(0, 362, 12, WALNUT)).lit(0, 90, 380);

export const campfire = () => drawn(260, 70, pair((side) => line(`M${side * 76},26 ${-side * 50},60`, side < 0 ? WALNUT : '#a56a40', 32)))
  .before(item('fire', 200), 0, 36).with(drawn(280, 50, spread(6, 46, (x) => blob(x, 14 + (x / 46) ** 2 * 2.4, 27, 20, STONE))), 0, -4).lit(0, 100, 720, '#ffa840');

export const logSeat = () => drawn(320, 100,
  slab(0, 0, 310, 92, '#a06840', 44), times(4, (i) => flat(-50 + noise(i) * 70, 16 + i * 18, 110, 4, shade(0.16), 2)),
  ellipse(120, 46, 36, 45, tone(PINE)), ellipse(120, 46, 18, 24, { fill: 'none', stroke: WOOD, strokeWidth: 4 }));

export const signpost = () => drawn(220, 330,
  slab(0, 0, 24, 330, WALNUT, 8),
  pair((side) => [facet([[-80, 0], [70, 0], [102, 27], [70, 54], [-80, 54]].map(([x, y]) => [x * side, y + 205 + side * 42]), PINE, 8), flat(0, 228 + side * 42, 100, 8, shade(0.3), 4)])).shadowed(110);

export const footbridge = (colour) => drawn(520, 250,
  spread(7, 78, (x) => slab(x, 96 - (x / 234) ** 2 * 84, 18, 120, colour, 6)), line('M-240,122Q0,296 240,122', colour, 18),
  path('M-258,0V24Q0,216 258,24V0H206Q0,130 -206,0Z', tone(darken(colour, 0.08))), line('M-254,26Q0,214 254,26', PINE, 12), pair((side) => ball(side * 234, 146, 16, GOLD)));

export const stoneLantern = () => drawn(190, 330,
  slab(0, 0, 130, 30, STONE), taper(0, 30, 60, 44, 100, STONE), slab(0, 128, 130, 26, STONE), slab(0, 152, 92, 82, STONE, 8), flat(0, 168, 50, 52, tone('#ffd45c'), 10),
  path('M-94,240Q-40,252 0,304Q40,252 94,240Q0,216 -94,240Z', tone(darken(STONE, 0.12))), ball(0, 310, 16, STONE)).lit(0, 194, 260);

export const pagoda = (colour) => drawn(500, 700,
  slab(0, 0, 400, 40, STONE),
  times(3, (i) => {
    const [y, half] = [40 + i * 186, 246 - i * 50];
    return [slab(0, y, half * 1.24, 130, CREAM, 4), spread(4, half * 0.4, (x) => slab(x, y, 18, 130, colour, 3)), flat(0, y, half * 0.3, 90, tone('#ffcf6a')),
      path(`M${-half},${y + 146}Q${-half * 0.6},${y + 140} ${-half * 0.4},${y + 200}H${half * 0.4}Q${half * 0.6},${y + 140} ${half},${y + 146}Q${half * 0.86},${y + 108} ${half * 0.6},${y + 110}H${-half * 0.6}Q${-half * 0.86},${y + 108} ${-half},${y + 146}Z`, tone('#3f7f8e'))];
  }), taper(0, 610, 20, 2, 84, GOLD, 6), ball(0, 640, 16, GOLD));

export const igloo = () => {
  const dome = 'M-190,0Q-190,250 0,250T190,0Z';
  return drawn(380, 250,
    path(dome, linear('#b4d8f6', '#ffffff')),
    group({ clip: path(dome) }, times(5, (row) => [flat(0, 48 + row * 48, 380, 4, '#8fbce6'), spread(6 - (row % 2), 74, (x) => flat(x, row * 48, 4, 48, '#8fbce6'))])),
    path('M-84,0V60Q-84,146 0,146T84,60V0Z', linear('#cfe6fb', '#fff')), path('M-54,0V56Q-54,116 0,116T54,56V0Z', linear('#ffd06a', '#5a5aa8')));
};

export const pavilion = (colour) => drawn(580, 480,
  slab(0, 0, 500, 250, CREAM, 6), spread(7, 72, (x, i) => i % 2 === 0 && flat(x, 0, 56, 246, tone(colour))), path('M-130,0Q-40,90 -20,240H20Q40,90 130,0Z', linear('#ffc060', '#5e2c58')),
  path('M-286,240Q-90,290 0,430Q90,290 286,240Z', tone(colour)), path('M-100,240Q-30,310 0,430Q30,310 100,240Z', tone(CREAM)),
  spread(11, 52, (x) => circle(x, 238, 26, tone(GOLD))), flat(0, 236, 576, 16, darken(colour, 0.15), 8), ball(0, 444, 19, GOLD));

export const carousel = () => drawn(500, 400, slab(0, 40, 80, 340, '#ffd0e0', 6), slab(0, 0, 480, 56, '#a071e0', 22), spread(9, 50, (x) => ball(x, 26, 9, '#fff3a0')), [-214, -110, 110, 214].map((x) => slab(x, 54, 12, 330, GOLD, 6)))
  .with(item('carousel-horse', 220), -110, 70).with(item('carousel-horse', 220), 110, 110)
  .with(drawn(460, 150, taper(0, 6, 440, 10, 110, '#f2568e'), starAt(0, 132, 28)), 0, 440).with(awning(520, '#f2568e'), 0, 300);

export const balloons = () => drawn(280, 520,
  [[-80, 370], [76, 380], [0, 450], [-30, 320], [46, 300]].map(([x, y], i) => [line(`M0,30Q${x * 0.2},200 ${x},${y - 50}`, '#fffd', 3), blob(x, y, 52, 62, BRIGHTS[i])]),
  slab(0, 0, 60, 44, GOLD)).shadowed(90);

export const seaweed = (colour, height = 460) => drawn(220, height,
  spread(4, 42, (x, i) => {
    const top = height * (0.62 + noise(i, height) * 0.36);
    return line(`M${x * 0.6},14Q${x - 44},${top * 0.2} ${x},${top * 0.4}T${x},${top * 0.74}T${x + 6},${top}`, i % 2 ? lighten(colour, 0.2) : colour, 26);
  }), pair((side) => blob(side * 32, 16, 50, 26, '#8f8cc0'))).shadowed(170);

export const wreck = () => drawn(640, 600, group({ transform: 'rotate(-7 0 100)' },
  slab(0, 170, 22, 420, WALNUT, 8), slab(0, 510, 290, 16, WALNUT, 8), path('M-130,510H130Q150,400 110,310L70,350 30,300 -20,344 -70,304 -120,336Q-100,420 -130,510Z', tone('#e6ecdf')),
  path('M-310,240H-170V190H190L310,240Q270,20 160,20H-210Q-300,60 -310,240Z', tone('#96603c')), times(3, (i) => flat(-16, 56 + i * 42, 470 + i * 30, 4, shade(0.2))),
  line('M-306,240H-170V190H190L306,238', PINE, 16), spread(3, 120, (x) => [circle(x - 10, 120, 29, GOLD), circle(x - 10, 120, 20, '#24407a')])),
  blob(20, 8, 290, 22, '#ead6a0'));

export const dome = (colour) => drawn(560, 350,
  path('M-250,70Q-250,330 0,330Q250,330 250,70Z', linear(alpha('#9ff0ff', 0.75), alpha('#e8fbff', 0.55))),
  [-150, 0, 150].map((x) => line(`M${x},70Q${x},300 0,330`, '#ffffffb0', 6)), line('M-226,200Q0,170 226,200', '#ffffffb0', 6), line('M-250,70Q-250,330 0,330Q250,330 250,70', '#f2f4fb', 10),
  slab(0, 0, 550, 84, '#dfe3f2', 22), flat(0, 32, 550, 16, colour), slab(0, 0, 130, 150, '#f2f4fb', 40), flat(0, 0, 86, 124, tone(colour), 28), ball(0, 84, 19, '#9ff0ff'));

export const solarPanels = () => drawn(340, 230,
  pair((side) => [slab(side * 86, 0, 14, 100, '#c8cde2', 5), slab(side * 86, 0, 70, 14, '#c8cde2', 6), taper(side * 86, 86, 152, 128, 132, '#e8ecf6', 10),
    times(3, (row) => spread(3, 46 - row * 2.5, (x) => flat(side * 86 + x, 94 + row * 41, 41 - row * 2.5, 36, tone('#3f6ee0'), 4)))]));

export const rover = (colour) => drawn(340, 290,
  flat(-90, 140, 7, 120, '#c8cde2'), ball(-90, 268, 15, BRIGHTS[0]), blob(40, 150, 88, 80, '#9fe6ff'), slab(0, 56, 320, 100, '#eef0fa', 36), flat(0, 96, 320, 18, colour), ball(142, 126, 14, GOLD),
  spread(3, 112, (x) => [ball(x, 46, 46, IRON), ball(x, 46, 21, colour)]));

export const crystals = (colour) => drawn(260, 270,
  [[-60, 26, 150], [62, -24, 170], [0, 0, 250]].map(([x, tilt, height]) => group({ transform: `translate(${x * 0.6} 12) rotate(${tilt})` },
    facet([[-26, 0], [26, 0], [36, height - 50], [0, height], [-36, height - 50]], colour, 6), polygon([[2, 0], [26, 0], [36, height - 50], [0, height]], '#ffffff55'))),
  blob(0, 12, 92, 22, '#8f8cc0')).lit(0, 120, 420, lighten(colour, 0.3));

export const flagpole = (colour) => drawn(380, 400,
  slab(0, 0, 12, 390, '#e8ecf6', 6), path('M6,380Q50,398 96,378T186,380V262Q140,244 96,262T6,262Z', tone(colour)), circle(96, 320, 30, CREAM), circle(96, 320, 15, colour), ball(0, 394, 11, GOLD)).shadowed(90);

export const rockingHorse = () => item('carousel-horse', 280).with(drawn(300, 50, line('M-140,44Q0,-24 140,44', '#f2566b', 20)), 0, -8);

export const dinghy = () => drawn(200, 210,
  ellipse(0, 6, 100, 10, '#ffffff90'), flat(0, 30, 6, 178, WALNUT), facet([[10, 54], [78, 54], [10, 196]], '#fffaf0', 6), facet([[-10, 54], [-64, 54], [-10, 170]], GOLD, 6),
  taper(0, 10, 110, 164, 28, '#ee4f5a', 8));

export const rocket = (colour) => {
  const hull = 'M-70,80Q-140,420 0,660Q140,420 70,80Z';
  return drawn(330, 660,
    pair((side) => path(`M${side * 70},280Q${side * 170},190 ${side * 156},6Q${side * 120},100 ${side * 60},110Z`, tone(colour))), taper(0, 44, 110, 80, 40, IRON),
    path(hull, across('#c4c4e4', [0.6, '#ffffff'], '#e8ecf8')), group({ clip: path(hull) }, flat(0, 520, 300, 150, tone(colour)), flat(0, 130, 300, 30, colour)),
    ball(0, 390, 54, GOLD), ball(0, 390, 40, '#4fb8f0'), slab(0, 0, 22, 240, colour, 11));
};
