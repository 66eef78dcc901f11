// The empty rooms: a back wall, two side walls, a ceiling and a floor, all running to one vanishing point.
import { across, alpha, circle, darken, ellipse, group, lighten, line, linear, mix, polygon, radial, rect, sparkle, star, times } from '#art';
import { cycle, noise, shade } from './prop.mjs';
import { BOTTOM, HEIGHT, LEFT, TOP, WIDTH } from './stage.mjs';

const [HALF, CEILING, FLOOR, EYE] = [500, 240, 1200, 640];
const DADO = 990;
/** Depths run from 1 at the back wall to this, which is off the screen. */
const NEAREST = 0.3;

/** Where a point of the back wall appears when it is brought forward to a depth. */
const forward = (x, y, depth) => [x / depth, EYE + (y - EYE) / depth].map((value) => Number(value.toFixed(1)));
const patch = (left, right, far, near, style) =>
  polygon([forward(left, FLOOR, far), forward(right, FLOOR, far), forward(right, FLOOR, near), forward(left, FLOOR, near)], style);
const grid = (pitchX, pitchY, make) => times(Math.ceil((FLOOR - CEILING) / pitchY) + 1, (row) =>
  times(Math.ceil((2 * HALF) / pitchX) + 2, (column) => make(-HALF + (column - (row % 2) / 2) * pitchX, CEILING + row * pitchY, column, row)));

/** Each takes the wall's colour. */
export const PAPER = {
  stripes: (colour) => times(11, (i) => [rect(i * 100 - 524, CEILING, 48, FLOOR, 0, alpha(lighten(colour, 0.6), 0.34)), rect(i * 100 - 452, CEILING, 4, FLOOR, 0, '#ffffff38')]),
  dots: (colour) => grid(100, 76, (x, y) => circle(x, y, 11, alpha(lighten(colour, 0.7), 0.55))),
  diamonds: (colour) => grid(125, 96, (x, y) => sparkle(x, y, 28, alpha(lighten(colour, 0.6), 0.36))),
  stars: (colour) => grid(140, 104, (x, y, column, row) => star(x, y, 10 + noise(column, row) * 10, alpha(lighten(colour, 0.7), 0.4))),
  tiles: (colour) => grid(100, 56, (x, y, column, row) => rect(x + 2, y + 2, 96, 52, 7, alpha(lighten(colour, 0.7), 0.22 + noise(column, row) * 0.2))),
  bricks: (colour) => grid(125, 54, (x, y, column, row) => rect(x + 3, y + 3, 119, 48, 8, alpha(noise(row, column) > 0.6 ? darken(colour, 0.2) : lighten(colour, 0.4), 0.2 + noise(column, row) * 0.22))),
  blocks: (colour) => grid(190, 104, (x, y, column, row) => rect(x + 5, y + 5, 180, 94, 22, alpha(lighten(colour, 0.4), 0.12 + noise(column, row) * 0.24))),
  boards: (colour) => times(13, (i) => [rect(i * 80 - 520, CEILING, 80, FLOOR, 0, alpha(lighten(colour, 0.5), noise(i) * 0.26)), rect(i * 80 - 522, CEILING, 4, FLOOR, 0, shade(0.12))]),
  glazing: () => [
    rect(-HALF, CEILING, 2 * HALF, FLOOR, 0, linear('#7fd0fa', [0.55, '#e8faff'])),
    times(9, (i) => circle(i * 125 - 500, DADO - noise(i, 3) * 70, 110, i % 2 ? '#a4e0a0' : '#8cd596')),
    times(4, (i) => polygon([[i * 300 - 620, DADO], [i * 300 - 540, DADO], [i * 300 - 240, CEILING], [i * 300 - 320, CEILING]], '#ffffff30')),
    times(6, (i) => rect(i * 200 - 508, CEILING, 16, FLOOR, 0, '#fffdf6')), [470, 740].map((y) => rect(-HALF, y, 2 * HALF, 12, 0, '#fffdf6')),
    times(5, (i) => line(`M${i * 200 - 500},470Q${i * 200 - 500},330 ${i * 200 - 400},300Q${i * 200 - 300},330 ${i * 200 - 300},470`, '#fffdf6', 9))],
};

export const planks = (colour) => times(14, (i) => {
  const [left, right] = [i, i + 1].map((n) => -HALF + (n * HALF) / 7);
  return times(5, (run) => {
    const far = Math.min(1, 1.19 - run * 0.19 - noise(i, 7) * 0.18);
    const fill = mix(darken(colour, 0.05), lighten(colour, 0.14), noise(i, run));
    return far > NEAREST && patch(left, right, far, NEAREST, { fill, stroke: darken(colour, 0.18), strokeWidth: 3 });
  });
});

export const chequers = (...colours) => times(10, (row) => times(8, (column) =>
  patch(column * 125 - HALF, column * 125 - HALF + 125, 1 - row * 0.07, 0.93 - row * 0.07,
    { fill: lighten(cycle(colours, row + column), noise(row, column) * 0.1), stroke: darken(colours[0], 0.12), strokeWidth: 3 })));

/** Three bowling lanes, with their gutters and arrows. */
export const lanes = (colour, gutter) => [
  planks(colour),
  [-480, -165, 165, 480].map((x) => [patch(x - 26, x + 26, 1, NEAREST, gutter), patch(x - 5, x + 5, 1, NEAREST, lighten(gutter, 0.6))]),
  times(5, (i) => {
    const [x, depth] = [(i - 2) * 46, 0.72 - Math.abs(i - 2) * 0.025];
    return polygon([forward(x - 9, FLOOR, depth - 0.02), forward(x + 9, FLOOR, depth - 0.02), forward(x, FLOOR, depth + 0.02)], '#e6485e');
  })];

/** A stripe of the back wall, carried on along both side walls. */
function band(top, bottom, fill) {
  const side = (x) => polygon([[x, top], forward(x, top, NEAREST), forward(x, bottom, NEAREST), [x, bottom]], fill);
  return [rect(-HALF - 1, top, 2 * HALF + 2, bottom - top, 0, fill), side(-HALF), side(HALF)];
}

const rafter = (x, colour) =>
  polygon([[x - 16, CEILING], [x + 16, CEILING], forward(x + 16, CEILING, NEAREST), forward(x - 16, CEILING, NEAREST)], alpha(colour, 0.22));

const wainscot = (colour) => [
  band(DADO, FLOOR, colour),
  times(6, (i) => [rect(i * 164 - 480, DADO + 36, 140, 116, 10, shade(0.12)), rect(i * 164 - 476, DADO + 41, 136, 111, 8, lighten(colour, 0.14))]),
  band(DADO + 12, DADO + 22, shade(0.12))];

/** `sunAt` is the x of the window, whose light falls on the floor. */
export function interior({ wall, paper, dado, trim = '#fffaf0', floor, sunAt, light = '#fff6d0' }) {
  const sideShade = (x, opacity) => polygon([[x, CEILING], forward(x, CEILING, NEAREST), forward(x, FLOOR, NEAREST), [x, FLOOR]], shade(opacity));
  const sunbeams = sunAt !== undefined && group({ blur: 9, opacity: 0.26 },
    [0, 1].map((column) => [[0.84, 0.72], [0.7, 0.58]].map(([far, near]) => patch(sunAt * 0.6 - 170 + column * 130, sunAt * 0.6 - 54 + column * 130, far, near, light))));
  return [
    rect(LEFT, TOP, WIDTH, HEIGHT, 0, linear(darken(wall, 0.3), [0.18, darken(wall, 0.1)])),
    times(5, (i) => rafter(i * 200 - 400, mix(trim, wall, 0.45))),
    floor,
    rect(LEFT, FLOOR, WIDTH, BOTTOM - FLOOR, 0, linear(shade(0.34), [0.09, shade(0.06)], [0.4, shade(0)], shade(0.3))),
    ellipse(0, 1520, 720, 300, radial(alpha(light, 0.26), alpha(light, 0))),
    sunbeams,
    band(CEILING, FLOOR, wall),
    group({ clip: rect(-HALF, CEILING, 2 * HALF, FLOOR - CEILING) }, paper(wall)),
    dado && [wainscot(dado), band(DADO - 8, DADO + 12, trim)],
    band(FLOOR - 36, FLOOR, trim), band(FLOOR - 7, FLOOR, shade(0.16)),
    rect(-HALF, CEILING, 2 * HALF, 300, 0, linear(shade(0.2), shade(0))),
    band(CEILING - 6, CEILING + 30, trim), band(CEILING + 18, CEILING + 30, shade(0.1)),
    ellipse(sunAt ?? 0, 720, 560, 520, radial(alpha(light, 0.34), alpha(light, 0))),
    rect(-HALF, CEILING, 2 * HALF, FLOOR - CEILING, 0, across(shade(0.13), [0.12, shade(0)], [0.88, shade(0)], shade(0.13))),
    sideShade(-HALF, 0.14), sideShade(HALF, 0.22),
  ];
}
