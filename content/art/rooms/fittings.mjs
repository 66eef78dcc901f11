// What hangs on walls and from ceilings.
import { alpha, circle, darken, ellipse, group, lighten, line, linear, path, polar, polygon, radial, times } from '#art';
import {
  BRIGHTS, CREAM, GOLD, IRON, WALNUT, WOOD,
  ball, cycle, drawn, facet, flat, item, noise, pair, shade, slab, spread, starAt, taper, tone,
} from './prop.mjs';

const puff = (x, y, size) => [flat(x, y, size * 2.2, size * 0.7, '#fff', size), circle(x - size * 0.3, y + size * 0.65, size * 0.5, '#fff'), circle(x + size * 0.35, y + size * 0.6, size * 0.38, '#fff')];
const hills = (width, height, far, near) => [
  ellipse(width * 0.3, 0, width * 0.55, height * 0.3, tone(far)), ellipse(-width * 0.3, -10, width * 0.6, height * 0.25, tone(near))];
const sun = (x, y, colour) => [circle(x, y, 100, radial(alpha(colour, 0.9), alpha(colour, 0))), circle(x, y, 38, colour)];

/** What a window of that size looks out on. */
const VIEWS = {
  day: (width, height) => [
    flat(0, 0, width, height, linear('#e2f6ff', '#58b8f8')), sun(width * 0.2, height * 0.74, '#fff0a0'),
    puff(-width * 0.2, height * 0.58, 44), puff(width * 0.26, height * 0.38, 30), hills(width, height, '#9adc86', '#62c45c')],
  dusk: (width, height) => [
    flat(0, 0, width, height, linear('#ffe08a', '#ff9a8a', '#8a6ad8')), sun(width * 0.1, height * 0.33, '#fff6c8'), hills(width, height, '#a070b8', '#71509e')],
  night: (width, height) => [
    flat(0, 0, width, height, linear('#6a5ac8', '#1e1a5e')), sun(width * 0.18, height * 0.7, '#fff6d0'),
    times(26, (i) => starAt((noise(i, 1) - 0.5) * width, height * (0.25 + noise(i, 2) * 0.75), 4 + noise(i, 3) * 8, '#fff3b0')),
    hills(width, height, '#3d3a94', '#2a2872')],
  sea: (width, height) => [
    flat(0, 0, width, height, linear('#fff6dc', '#58b8f8')), sun(width * 0.2, height * 0.72, '#fff0a0'), puff(-width * 0.22, height * 0.6, 40),
    flat(0, 0, width, height * 0.36, linear('#5fe0dc', '#2a94dc')),
    times(9, (i) => flat((noise(i, 4) - 0.5) * width, noise(i, 5) * height * 0.32, 46, 5, '#fff8', 3))],
};

function outline(shape, width, height) {
  const half = width / 2;
  if (shape === 'round') return `M${-half},${half}A${half},${half} 0 0 0 ${half},${half}A${half},${half} 0 0 0 ${-half},${half}Z`;
  if (shape === 'arch') return `M${-half},0V${height - half}A${half},${half} 0 0 0 ${half},${height - half}V0Z`;
  return `M${-half},0V${height}H${half}V0Z`;
}

/** `shape` is 'square', 'arch' or 'round'. */
export function casement(width, height, { view = 'day', shape = 'square', frame = '#fffaf0' } = {}) {
  const edge = outline(shape, width, height);
  const glint = polygon([[-width / 2, height * 0.3], [-width / 2, height * 0.5], [0, height], [width * 0.2, height]], '#ffffff22');
  const pane = group({ clip: path(edge) }, VIEWS[view](width, height), glint, line(edge, shade(0.2), 44),
    flat(0, 0, 14, height, frame), flat(0, height * (shape === 'round' ? 0.5 : 0.54) - 7, width, 14, frame));
  return drawn(width + 70, height + 40, group({ transform: 'translate(0 22)' },
    pane, line(edge, darken(frame, 0.14), 32), line(edge, frame, 22), shape !== 'round' && slab(0, -22, width + 70, 30, frame)));
}

export function curtains(width, height, colour) {
  const [half, tie] = [width / 2, height * 0.34];
  const drape = (side) => group({ transform: `scale(${side} 1)` },
    path(`M${half},${height - 20}H${half - 140}Q${half - 130},${tie + 90} ${half - 50},${tie}Q${half - 90},${tie / 2} ${half - 92},8Q${half - 46},-8 ${half},8Z`, tone(colour)),
    [100, 62, 26].map((inset) => line(`M${half - inset},${height - 30}Q${half - inset},${tie + 90} ${half - inset * 0.36},${tie}Q${half - inset * 0.66},${tie / 2} ${half - inset * 0.68},14`, shade(0.13), 8)),
    slab(half - 27, tie - 10, 64, 20, GOLD, 10));
  const swags = Math.round(width / 90);
  return drawn(width + 60, height + 10,
    pair(drape), spread(swags, width / swags, (x) => ellipse(x, height - 30, width / swags / 2 + 2, 42, tone(lighten(colour, 0.12)))),
    slab(0, height - 16, width + 30, 26, WALNUT), pair((side) => ball(side * (half + 16), height - 3, 19, GOLD)));
}

export const curtainedWindow = (width, height, colour, options) =>
  casement(width, height, options).with(curtains(width + 170, height + 130, colour), 0, -40);

/** A board with illustrations standing on it. */
export function shelf(width, names, colour = WOOD, size = 104) {
  const board = drawn(width, 60, pair((side) => taper(side * (width / 2 - 40), 6, 6, 22, 34, darken(colour, 0.2), 8)), slab(0, 38, width, 22, colour, 8));
  return names.reduce((all, name, i) => all.with(item(name, size), ((i - (names.length - 1) / 2) * (width - 16)) / names.length, 59), board);
}

export function portrait(name, size, ground = '#cdeeff', frame = GOLD) {
  return drawn(size, size * 1.16,
    slab(0, 0, size, size * 1.16, frame, 12), flat(0, 14, size - 28, size * 1.16 - 28, CREAM, 4), flat(0, 24, size - 48, size * 1.16 - 48, tone(ground), 4))
    .with(item(name, Math.round(size * 0.62)), 0, size * 0.3);
}

export const wallClock = (colour) => drawn(150, 150,
  ball(0, 75, 75, colour), circle(0, 75, 59, tone('#fffaf0')), times(12, (i) => circle(...polar(0, 75, 48, i * 30), i % 3 ? 2.5 : 5, IRON)),
  line('M-22,92 0,75 26,106', IRON, 7), ball(0, 75, 7, colour));

export const wallCupboard = (width, colour) => drawn(width, 210,
  slab(0, 0, width, 196, colour),
  pair((side) => [slab((side * width) / 4.2, 14, width / 2.3, 166, lighten(colour, 0.14)), flat((side * width) / 4.2, 38, width / 2.3 - 44, 120, linear('#fff', '#c8ecf8'), 8), ball(side * 16, 50, 7, GOLD)]),
  slab(0, 188, width + 16, 22, CREAM, 8));

/** Long enough to reach the ceiling from `drop` beneath it. */
export const pendant = (colour, drop) => drawn(190, drop,
  flat(0, 100, 7, drop - 100, IRON), ball(0, 26, 26, '#fff3b0'), slab(0, 100, 36, 30, GOLD, 8),
  path('M-92,30Q-86,112 0,112T92,30Z', tone(colour)), flat(0, 22, 190, 14, lighten(colour, 0.5), 7), slab(0, drop - 18, 70, 18, colour, 9)).lit(0, 10, 440);

export const hanging = (prop, height, drop) => prop.before(drawn(10, drop - height, flat(0, 0, 5, drop - height, alpha(IRON, 0.8))), 0, height);

export const hangingBasket = (flower, drop) => drawn(170, drop,
  pair((side) => line(`M${side * 66},60 0,220`, WALNUT, 4)), flat(0, 220, 5, drop - 220, WALNUT),
  spread(5, 32, (x, i) => ball(x, 76 + (i % 2) * 12, 26, '#4cb85a')), path('M-74,68Q-68,0 0,0T74,68Z', tone('#d9804f')), slab(0, 54, 156, 18, '#e89a66', 9))
  .with(item(flower, 62), -42, 72).with(item(flower, 62), 42, 72).with(item(flower, 70), 0, 88);

function garland(width, pitch, make) {
  const heightAt = (x) => 76 + 90 * ((2 * x) / width) ** 2;
  return drawn(width, 170,
    line(`M${-width / 2},166Q0,-14 ${width / 2},166`, alpha(IRON, 0.7), 5),
    spread(Math.floor(width / pitch), pitch, (x, i) => group({ transform: `translate(${x} ${heightAt(x)}) rotate(${(x / width) * 41000 / width})` }, make(cycle(BRIGHTS, i)))));
}
export const bunting = (width) => garland(width, 82, (colour) => facet([[-30, -3], [30, -3], [0, -68]], colour, 7));
export const fairyLights = (width) => garland(width, 76, (colour) => [
  circle(0, -28, 42, radial(alpha(lighten(colour, 0.5), 0.75), alpha(colour, 0))), flat(0, -14, 12, 14, IRON, 3), ball(0, -28, 15, lighten(colour, 0.35))]);

export const awning = (width, colour) => drawn(width, 150,
  spread(Math.round(width / 66) | 1, width / (Math.round(width / 66) | 1), (x, i) => {
    const [stripe, half] = [i % 2 ? CREAM : colour, width / (Math.round(width / 66) | 1) / 2];
    return [circle(x, 36, half, darken(stripe, 0.08)), polygon([[x - half, 36], [x + half, 36], [(x + half) * 0.88, 140], [(x - half) * 0.88, 140]], tone(stripe))];
  }), slab(0, 132, width * 0.91, 18, colour, 9));

export const chalkboard = (names) => names.reduce((board, name, i) => board.with(item(name, 62), -56, 172 - i * 70),
  drawn(220, 270, slab(0, 0, 220, 270, WOOD), flat(0, 16, 188, 238, tone('#35525a'), 6),
    times(3, (i) => [flat(34, 204 - i * 70, 86, 7, '#fffc', 4), flat(18, 184 - i * 70, 54, 6, '#ffd98a', 3)])));

/** A lit sign around an illustration. */
export const marquee = (name, colour) => drawn(440, 250,
  slab(0, 0, 440, 250, colour, 70), flat(0, 38, 364, 174, linear('#8fe0ff', '#4a8ce8'), 42),
  spread(8, 46, (x) => [19, 231].map((y) => ball(x, y, 10, '#fff3a0'))), pair((side) => [spread(3, 50, (y) => ball(side * 201, 125 + y, 10, '#fff3a0')), starAt(side * 126, 125, 38)]))
  .with(item(name, 160), 0, 56);

export const tapestry = (colour) => drawn(190, 380,
  facet([[-70, 360], [70, 360], [70, 60], [0, 8], [-70, 60]], colour), line('M-54,340V68L0,28 54,68V340', GOLD, 5),
  starAt(0, 230, 42), starAt(0, 130, 22), slab(0, 356, 190, 18, WALNUT, 9));
