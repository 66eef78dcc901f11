// What stands on the floor indoors.
import { alpha, circle, darken, ellipse, group, lighten, line, linear, mix, path, polygon, times } from '#art';
import {
  BRIGHTS, CREAM, GOLD, IRON, PINE, STONE, WALNUT, WOOD,
  ball, blob, cycle, drawn, facet, flat, item, noise, pair, shade, slab, spread, starAt, taper, tone,
} from './prop.mjs';

const feet = (width, height, colour = WALNUT) => pair((side) => taper((side * width) / 2, 4, 12, 24, height, colour, 8));
const pillow = (x, y, size, colour, tilt) =>
  group({ transform: `rotate(${tilt} ${x} ${y})` }, slab(x, y, size, size, colour, size * 0.28), ball(x, y + size / 2, 7, darken(colour, 0.1)));

export function sofa(colour, pillows, seats = 2) {
  const [seat, inner] = [200, 200 * seats];
  return drawn(inner + 150, 310,
    feet(inner + 40, 40),
    slab(0, 60, inner + 50, 230, darken(colour, 0.15), 60),
    spread(seats, seat, (x) => [slab(x, 130, seat - 4, 175, colour, 48), pair((side) => ball(x + side * 38, 240, 7, darken(colour, 0.12)))]),
    slab(0, 36, inner + 70, 70, darken(colour, 0.1), 24),
    spread(seats, seat, (x) => slab(x, 88, seat - 2, 66, lighten(colour, 0.12), 28)),
    pillows.map((fill, i) => (seats > 1 ? pillow((2 * i - 1) * (inner / 2 - 66), 146, 100, fill, (1 - 2 * i) * 12) : pillow(0, 146, 100, fill, 6))),
    pair((side) => slab(side * (inner / 2 + 34), 36, 82, 176, colour, 38)));
}
export const armchair = (colour, cushion) => sofa(colour, [cushion], 1);

export const bed = (quilt, frame = WOOD) => drawn(520, 520,
  slab(0, 200, 400, 300, frame, 110), slab(0, 230, 336, 238, lighten(quilt, 0.45), 90),
  pair((side) => [slab(side * 200, 160, 34, 310, frame), ball(side * 200, 486, 26, frame)]),
  taper(0, 120, 450, 360, 190, '#f6f0ff', 30),
  pair((side) => slab(side * 90, 282, 164, 84, '#ffffff', 36)),
  taper(0, 70, 470, 390, 180, quilt, 30), taper(0, 232, 404, 388, 26, lighten(quilt, 0.6), 26),
  spread(5, 82, (x, i) => starAt(x, 170 + (i % 2) * 26, 17, lighten(quilt, 0.65))),
  slab(0, 34, 470, 96, frame, 26), flat(0, 58, 380, 46, shade(0.1), 20),
  pair((side) => [slab(side * 238, 0, 40, 150, frame), ball(side * 238, 168, 28, frame)]));

/** Seen at a slant; its foot is its centre. */
export function rug(width, colour, trim = CREAM) {
  const [rx, ry] = [width / 2, width * 0.17];
  const ring = (share, style) => ellipse(0, ry + 6, rx * share, ry * share, style);
  const rings = drawn(width, 2 * ry + 8,
    ellipse(0, ry - 2, rx, ry, darken(colour, 0.25)), ring(1, tone(colour)),
    ring(0.9, { fill: 'none', stroke: trim, strokeWidth: 9, strokeDasharray: '2 22' }),
    ring(0.78, { fill: lighten(colour, 0.16), stroke: trim, strokeWidth: 7 }),
    ring(0.5, { fill: colour, stroke: alpha(trim, 0.7), strokeWidth: 5 }), ring(0.24, alpha(trim, 0.55)));
  return drawn(1, 1).with(rings, 0, -ry);
}

export const TABLE_TOP = 168;
export const roundTable = (width, cloth) => drawn(width, 210,
  ellipse(0, 14, width * 0.24, 16, tone(WALNUT)), slab(0, 12, 30, 130, WALNUT),
  spread(7, width / 7, (x) => circle(x, 112 + (x / width) ** 2 * 70, width / 14, darken(cloth, 0.1))),
  path(`M${-width / 2},172V128Q0,88 ${width / 2},128V172Z`, linear(darken(cloth, 0.1), cloth)),
  ellipse(0, 172, width / 2, 36, tone(lighten(cloth, 0.3))));

export const desk = (width, colour = WOOD) => drawn(width, 196,
  pair((side) => [slab(side * (width / 2 - 56), 26, 20, 120, darken(colour, 0.25), 6), taper(side * (width / 2 - 28), 4, 14, 22, 130, colour, 8)]),
  slab(0, 104, width - 40, 44, darken(colour, 0.1), 8), ball(0, 122, 8, GOLD),
  taper(0, 160, width - 14, width - 60, 28, lighten(colour, 0.25)), slab(0, 140, width, 24, colour, 10));

export const stool = (colour) => drawn(140, 130,
  pair((side) => line(`M${side * 34},96 ${side * 52},8`, WOOD, 16)), flat(0, 40, 88, 12, WALNUT, 6),
  slab(0, 86, 136, 42, colour, 21));

export const pouffe = (colour) => drawn(200, 120,
  slab(0, 0, 200, 100, colour, 48), spread(3, 52, (x) => line(`M${x},80Q${x * 1.3},44 ${x},8`, shade(0.12), 4)),
  ellipse(0, 92, 86, 26, tone(lighten(colour, 0.2))), blob(0, 94, 12, 6, darken(colour, 0.1)));

/** Its top is at `height`. With `rows` of drawers, or with doors for 0. */
export function cabinet(width, height, colour, rows = 0, top = PINE) {
  const columns = Math.max(1, Math.round(width / (rows ? 220 : 130)));
  const [pitch, inside] = [(width - 36) / columns, height - 72];
  const door = (x, i) => [
    slab(x, 38, pitch - 10, inside, lighten(colour, 0.14), 12), flat(x, 58, pitch - 50, inside - 44, shade(0.08), 10),
    ball(x + (i % 2 ? -1 : 1) * (pitch / 2 - 17), 38 + inside * 0.6, 8, GOLD)];
  const drawers = (x) => times(rows, (row) => [
    slab(x, 38 + (row * inside) / rows, pitch - 10, inside / rows - 9, lighten(colour, 0.14), 10), ball(x, 34 + ((row + 0.5) * inside) / rows, 10, GOLD)]);
  return drawn(width, height + 14,
    feet(width - 60, 26), slab(0, 22, width - 16, height - 36, colour), spread(columns, pitch, rows ? drawers : door),
    taper(0, height - 6, width - 12, width - 44, 14, lighten(top, 0.25)), slab(0, height - 26, width, 22, top, 9));
}

/** A run of books on a board at height `y`. */
export function books(x, y, width, seed = 0) {
  const count = Math.floor(width / 27);
  return spread(count, 27, (offset, i) => {
    const [height, colour] = [62 + noise(i, seed) * 30, mix(cycle(BRIGHTS, i * 5 + seed + (i >> 2)), '#7a5a8a', 0.18)];
    return [flat(x + offset, y, 25, height, tone(colour), 4), flat(x + offset, y + height - 20, 25, 5, '#fff9'), flat(x + offset, y + 12, 25, 4, '#fff6')];
  });
}

const SHELF_PITCH = 124;
/** `ornaments` names an illustration for each shelf, from the bottom; books fill the rest. */
export function bookcase(width, colour, ornaments) {
  const height = ornaments.length * SHELF_PITCH + 56;
  const level = (i) => 42 + i * SHELF_PITCH;
  const side = (i) => (i % 2 ? 1 : -1);
  const frame = drawn(width + 24, height,
    slab(0, 0, width, height - 10, colour),
    ornaments.map((name, i) => [
      flat(0, level(i), width - 40, SHELF_PITCH - 18, linear(darken(colour, 0.35), darken(colour, 0.6)), 6),
      name ? books(-side(i) * 48, level(i), width - 146, i + width) : books(0, level(i), width - 48, i + width)]),
    slab(0, height - 28, width + 24, 28, colour));
  return ornaments.reduce((all, name, i) => (name ? all.with(item(name, 96), side(i) * (width / 2 - 70), level(i)) : all), frame);
}

export const floorLamp = (colour) => drawn(190, 560,
  ellipse(0, 14, 60, 16, tone(GOLD)), slab(0, 14, 14, 420, GOLD, 7), ball(0, 220, 15, GOLD), ball(0, 418, 24, '#fff3b0'),
  taper(0, 426, 176, 96, 124, colour), flat(0, 418, 192, 14, lighten(colour, 0.5), 7)).shadowed(130).lit(0, 450, 480);

export const tableLamp = (colour) => drawn(120, 170,
  blob(0, 36, 34, 38, CREAM), flat(0, 66, 12, 30, GOLD), taper(0, 92, 108, 60, 70, colour)).lit(0, 120, 320);

export function houseplant(pot, height = 360) {
  const leaf = (degrees, length, colour) => group({ transform: `translate(0 96) rotate(${degrees})` },
    path(`M0,0C${-length * 0.24},${length * 0.45} ${-length * 0.2},${length * 0.8} 0,${length}C${length * 0.2},${length * 0.8} ${length * 0.24},${length * 0.45} 0,0Z`, tone(colour)),
    line(`M0,0V${length * 0.86}`, '#ffffff50', 4));
  const reach = height - 96;
  return drawn(reach * 1.3, height,
    pair((side) => [leaf(side * 15, reach * 0.95, '#2f9a58'), leaf(side * 50, reach * 0.72, '#3aa85a')]),
    pair((side) => leaf(side * 29, reach * 0.8, '#5cc45e')), leaf(-2, reach * 0.76, '#7ad662'),
    taper(0, 6, 76, 108, 88, pot), slab(0, 84, 132, 30, lighten(pot, 0.15))).shadowed(130);
}

export const vase = (colour, flower) =>
  drawn(70, 84, blob(0, 32, 33, 33, colour), slab(0, 54, 36, 28, colour, 8)).before(item(flower, 120), 0, 62);

export const fireplace = (colour) => drawn(460, 400,
  slab(0, 0, 410, 370, colour),
  times(7, (row) => spread(row % 2 ? 4 : 5, 78, (x, i) => flat(x, 30 + row * 47, 71, 40, lighten(colour, 0.08 + noise(i, row) * 0.2), 8))),
  path('M-138,20V170Q-138,290 0,290T138,170V20Z', tone(CREAM)), path('M-116,20V166Q-116,268 0,268T116,166V20Z', linear('#b8482e', '#2e1838')),
  slab(0, 0, 450, 30, STONE), slab(0, 364, 460, 36, WALNUT)).with(item('fire', 170), 0, 46)
  .with(drawn(190, 36, pair((side) => slab(side * 42, 0, 104, 32, WALNUT, 16))), 0, 32).lit(0, 120, 560, '#ffb050');

export const stove = (colour) => drawn(250, 280,
  feet(190, 20, IRON), slab(0, 16, 244, 246, colour, 22), slab(0, 40, 200, 146, lighten(colour, 0.3), 18),
  flat(0, 58, 160, 84, linear('#ffb347', '#6b2f3f'), 14), blob(0, 80, 46, 19, '#f0b868'), slab(0, 156, 150, 13, '#e8ecf6', 6),
  spread(4, 50, (x) => ball(x, 218, 13, CREAM)), slab(0, 252, 250, 20, IRON, 8), pair((side) => flat(side * 58, 270, 84, 10, IRON, 5)));

export const fridge = (colour) => drawn(240, 520,
  feet(170, 20, IRON), slab(0, 14, 236, 504, darken(colour, 0.08), 50), slab(0, 30, 220, 304, colour, 26), slab(0, 344, 220, 164, colour, 42),
  slab(-78, 220, 15, 90, '#f2f4fb', 7), slab(-78, 364, 15, 64, '#f2f4fb', 7),
  group({ transform: 'rotate(-7 30 200)' }, slab(30, 180, 78, 92, '#ffffff', 5), times(3, (i) => flat(30, 198 + i * 17, 50, 5, shade(0.25), 2))),
  ball(38, 268, 10, BRIGHTS[2]), starAt(40, 430, 24));

export const washstand = (colour) => cabinet(260, 240, colour, 0, '#f4f6ff')
  .with(drawn(170, 110, line('M0,30V86Q0,104 22,104T42,84', GOLD, 13), path('M-82,52Q-76,0 -30,0H30Q76,0 82,52Z', tone('#f4f6ff')), ellipse(0, 52, 82, 13, '#bfe6f8')), 0, 240);

export const piano = (colour) => drawn(480, 400,
  slab(0, 20, 440, 360, colour, 18), flat(0, 50, 340, 100, shade(0.2), 12), flat(0, 256, 380, 96, shade(0.14), 12), slab(0, 372, 464, 26, colour),
  spread(3, 40, (x) => blob(x, 18, 13, 9, GOLD)), pair((side) => taper(side * 212, 4, 18, 34, 166, colour)),
  slab(0, 160, 480, 70, darken(colour, 0.12)), spread(17, 26, (x) => flat(x, 182, 24, 46, '#fffdf6', 4)),
  spread(16, 26, (x, i) => ![2, 6, 9, 13].includes(i) && flat(x, 202, 14, 27, '#2e2448', 3)),
  pair((side) => [slab(side * 43, 240, 84, 100, CREAM, 5), times(4, (i) => flat(side * 43, 258 + i * 18, 60, 3, shade(0.4)))]));

export const loudspeaker = (colour) => drawn(170, 290,
  slab(0, 0, 170, 290, colour, 22),
  [[92, 60], [218, 38]].map(([y, radius]) => [circle(0, y, radius + 6, GOLD), circle(0, y, radius, linear('#5a4f80', '#241b3d')), ball(0, y, radius * 0.36, '#8d84b5')]));

export const easel = (painting) => drawn(290, 500,
  line('M0,470 14,30', darken(WOOD, 0.25), 16), pair((side) => line(`M${side * 14},490 ${side * 110},8`, WOOD, 18)),
  slab(0, 186, 270, 250, '#ffffff', 8), flat(0, 200, 242, 222, linear('#ffe9b8', '#8fd8ff'), 4),
  path('M-121,200V250Q-50,290 10,250T121,262V200Z', tone('#74c95c')), slab(0, 164, 290, 24, WOOD, 8), slab(0, 428, 70, 24, WOOD, 8))
  .with(item(painting, 180), 0, 216);

export const pedestal = (height, colour = '#ece6f6') => drawn(170, height,
  slab(0, 20, 112, height - 40, colour, 4), spread(4, 25, (x) => flat(x, 46, 9, height - 92, shade(0.1), 5)),
  slab(0, 0, 168, 34, colour, 8), slab(0, height - 32, 160, 32, colour, 8));

export const toyBlocks = () => drawn(290, 270,
  [[-96, 0], [0, 0], [96, 0], [-48, 92], [48, 92]].map(([x, y], i) => [slab(x, y, 90, 90, BRIGHTS[i], 14), i % 2 ? circle(x, y + 44, 22, '#fffc') : starAt(x, y + 44, 29, '#fffc')]),
  facet([[-62, 192], [62, 192], [0, 262]], BRIGHTS[5]));

export const chest = (colour, filling = GOLD) => drawn(280, 260,
  slab(0, 120, 256, 136, colour, 50), flat(0, 130, 216, 102, darken(colour, 0.45), 38),
  times(16, (i) => ball(-100 + (i % 8) * 28, 168 - (i >> 3) * 22 - Math.abs((i % 8) - 3.5) * 7, 21, filling === GOLD ? GOLD : cycle(filling, i))),
  slab(0, 0, 276, 134, colour, 16), pair((side) => slab(side * 92, 0, 26, 134, GOLD, 6)), slab(0, 114, 280, 22, GOLD, 8),
  slab(0, 66, 50, 58, GOLD), circle(0, 92, 8, WALNUT));

export const cauldron = (brew) => drawn(300, 340,
  feet(170, 50, IRON), blob(0, 126, 142, 106, IRON), slab(0, 188, 276, 40, '#6a6196', 20), ellipse(0, 220, 118, 17, tone(brew)),
  [[-50, 236, 22], [30, 244, 30], [70, 292, 15], [-16, 312, 19]].map(([x, y, radius]) => ball(x, y, radius, brew)))
  .with(item('fire', 90), 0, -4).lit(0, 240, 460, brew);

export const barrel = () => drawn(160, 190,
  path('M-62,0Q-96,92 -62,176H62Q96,92 62,0Z', tone(WOOD)), spread(3, 38, (x) => line(`M${x},4Q${x * 1.5},92 ${x},174`, shade(0.16), 3)),
  [30, 128].map((y) => slab(0, y, 152, 16, '#8d88a8', 7)), ellipse(0, 176, 62, 13, tone(PINE)));

export const crate = (produce) => drawn(200, 96,
  flat(0, 0, 184, 90, darken(PINE, 0.4)), times(2, (i) => slab(0, 2 + i * 48, 200, 40, PINE, 6)), pair((side) => slab(side * 86, 0, 24, 96, WOOD, 5)))
  .before(item(produce, 92), -52, 66).before(item(produce, 92), 52, 66).before(item(produce, 92), 0, 84);

/** Glass-fronted, with a row of one illustration inside. Its top is at 270. */
export function counter(colour, goods) {
  const body = drawn(520, 280,
    slab(0, 0, 500, 130, colour), spread(7, 68, (x) => flat(x, 14, 32, 96, '#ffffff60', 8)),
    flat(0, 128, 484, 124, linear('#fff6e0', '#c8ecf8'), 10), slab(0, 118, 512, 20, CREAM, 8), slab(0, 248, 520, 24, PINE, 10));
  const glass = drawn(484, 110, [-150, 90].map((x) => polygon([[x, 0], [x + 44, 0], [x + 94, 110], [x + 50, 110]], '#ffffff55')));
  return goods.reduce((all, name, i) => all.with(item(name, 104), (i - (goods.length - 1) / 2) * 114, 138), body).with(glass, 0, 138);
}

export const towelRack = (colours) => drawn(190, 380,
  pair((side) => slab(side * 80, 0, 18, 380, PINE, 8)),
  colours.map((colour, i) => [slab(0, 326 - i * 150, 170, 14, PINE, 6), slab(0, 226 - i * 150, 122, 120, colour, 12), flat(0, 244 - i * 150, 122, 12, '#fffa')]));

export const tepee = (colour) => drawn(400, 500,
  pair((side) => line(`M${side * 180},10 ${-side * 34},490`, WOOD, 14)), taper(0, 8, 376, 30, 400, CREAM),
  taper(0, 8, 376, 334, 48, colour), taper(0, 270, 150, 116, 38, colour),
  path('M-86,2Q-30,120 0,250Q30,120 86,2Z', linear('#ffc66a', '#6b4070')), pair((side) => starAt(side * 98, 112, 20, colour)));
