// The parts of the empty scenes in the open, each a list of shapes and distant props.
import { alpha, circle, darken, ellipse, group, lighten, line, linear, path, polygon, radial, rect, sparkle, times } from '#art';
import { cycle, item, noise, shade } from './prop.mjs';
import { BOTTOM, LEFT, TOP, WIDTH, put } from './stage.mjs';

export const HORIZON = 1120;

/** `make(x, y, nearness, i)` all over the ground below `top`; nearness runs from 0 to 1. */
function scatter(count, top, seed, make) {
  return times(count, (i) => {
    const nearness = (i + 0.5) / count;
    return make(Math.round(LEFT + noise(i, seed) * WIDTH), Math.round(top + nearness * (BOTTOM - top)), nearness, i);
  });
}

export const sky = (...colours) => rect(LEFT, TOP, WIDTH, HORIZON + 200 - TOP, 0, linear(...colours));
export const DAY = sky('#3aa0f0', [0.5, '#8fd6ff'], [0.85, '#e6f8ff']);

export const sun = (x, y, colour = '#fff6c0', radius = 76) =>
  [circle(x, y, radius * 5, radial(alpha(colour, 0.8), [0.35, alpha(colour, 0.3)], alpha(colour, 0))), circle(x, y, radius, lighten(colour, 0.4))];

export const stars = (count) => times(count, (i) => {
  const [x, y] = [LEFT + noise(i, 11) * WIDTH, TOP + noise(i, 12) * (HORIZON - TOP)];
  return i % 5 ? circle(x, y, 2 + noise(i, 13) * 3, '#ffffffb0') : sparkle(x, y, 10 + noise(i, 13) * 10, '#fff6c8');
});

export const clouds = (colour = '#ffffff') => [[-620, 520, 300], [-400, 400, 200], [470, 400, 180], [660, 640, 260], [60, 800, 170]]
  .map(([x, y, size]) => put(item('cloud', size).paint((picture) => picture.wash(colour, 0.7).opacity(0.85)), x, y));

/** Rolling ground from about the height `y` down. */
export function ridge(y, swell, top, bottom, seed = 0) {
  const heightAt = (x) => (y - swell * (Math.sin(x / 260 + seed) * 0.65 + Math.sin(x / 130 + seed * 2.3) * 0.2)).toFixed(1);
  const crest = times(55, (i) => `${LEFT + i * 30},${heightAt(LEFT + i * 30)}`).join(' ');
  return path(`M${crest}V${BOTTOM}H${LEFT}Z`, linear(top, [0.7, bottom]));
}

export const mountains = (colour, cap = '#ffffff') => [[-640, 400], [560, 440], [-230, 520], [190, 350]].map(([x, height]) => {
  const at = (right, down) => [x + right * height, HORIZON - height * (1 - down)];
  return [
    polygon([at(0, 0), at(0.95, 1.1), at(-0.95, 1.1)], { fill: linear(colour, lighten(colour, 0.35)), stroke: colour, strokeWidth: 8 }),
    polygon([at(0, 0), at(0.26, 0.3), at(0.12, 0.24), at(0.02, 0.34), at(-0.1, 0.24), at(-0.26, 0.3)], { fill: cap, stroke: cap, strokeWidth: 10 }),
    polygon([at(0, 0), at(-0.2, 1.1), at(-0.95, 1.1)], shade(0.1))];
});

export const pyramids = () => [[330, 330], [620, 220], [-560, 180]].map(([x, height]) => [
  polygon([[x, HORIZON - height], [x + height * 1.1, HORIZON + 40], [x - height * 1.1, HORIZON + 40]], linear('#ffd890', '#f5b468')),
  polygon([[x, HORIZON - height], [x - height * 0.2, HORIZON + 40], [x - height * 1.1, HORIZON + 40]], '#c9784a66')]);

export const woods = (y, colour) => times(19, (i) => circle(LEFT + i * 90, y - noise(i, 21) * 44, 66 + noise(i, 22) * 26, linear(lighten(colour, 0.16), darken(colour, 0.06))));

export const firs = (y, colour) => times(24, (i) => {
  const [x, height] = [LEFT + i * 70, 170 + noise(i, y) * 120];
  return times(3, (tier) => polygon([[x, y - height + tier * 46], [x + 34 + tier * 14, y - height + 90 + tier * 70], [x - 34 - tier * 14, y - height + 90 + tier * 70]], { fill: colour, stroke: colour, strokeWidth: 8 }));
});

const BLOSSOMS = ['#ffffff', '#ffe066', '#ffb0d0'];
export const meadow = (colour, blossoms = BLOSSOMS) => [
  ridge(HORIZON + 40, 22, lighten(colour, 0.28), darken(colour, 0.08), 4),
  scatter(16, HORIZON + 120, 30, (x, y, nearness) => ellipse(x, y, 120 + nearness * 140, 18 + nearness * 30, alpha(lighten(colour, 0.4), 0.2))),
  scatter(110, HORIZON + 90, 31, (x, y, nearness) =>
    group({ transform: `translate(${x} ${y}) scale(${0.5 + nearness})` }, line('M-8,0 -14,-14M0,0V-20M8,0 14,-14', alpha(darken(colour, 0.2), 0.5), 5))),
  blossoms.length > 0 && scatter(56, HORIZON + 110, 32, (x, y, nearness, i) => group({ transform: `translate(${x} ${y}) scale(${0.5 + nearness})` },
    [[-7, 0], [7, 0], [0, -6], [0, 6]].map(([dx, dy]) => circle(dx, dy, 5.5, cycle(blossoms, i))), circle(0, 0, 4, '#ffb02e'))),
];

/** Winds from (x, y) to the bottom of the screen. */
export function trail(x, y, colour) {
  const edge = `M${x - 56},${y}C${x - 90},${y + 220} -120,${y + 300} -230,${y + 620}S-380,2200 -400,${BOTTOM}H400C330,2100 220,${y + 760} 230,${y + 560}S${x + 110},${y + 200} ${x + 56},${y}Z`;
  return [
    path(edge, { fill: linear(lighten(colour, 0.2), colour), stroke: alpha(darken(colour, 0.2), 0.5), strokeWidth: 8 }),
    group({ clip: path(edge) }, scatter(190, y, 33, (px, py, nearness) => ellipse(px, py, 14 + nearness * 34, 5 + nearness * 13, alpha(darken(colour, 0.2), 0.2))))];
}

/** Sand, snow or dust, rippled by the wind. */
export const drifts = (y, colour, shadow) => [
  ridge(y, 26, lighten(colour, 0.3), colour, 2),
  scatter(34, y + 80, 34, (x, py, nearness) => line(`M${x},${py}q${40 + nearness * 50},${-14 - nearness * 12} ${90 + nearness * 110},0`, alpha(shadow, 0.32), 4 + nearness * 5)),
  scatter(90, y + 60, 35, (x, py, nearness) => circle(x, py, 2 + nearness * 4, alpha(shadow, 0.36))),
];

export const craters = (colour) => scatter(20, HORIZON + 110, 37, (x, y, nearness) => {
  const radius = 36 + nearness * 90;
  return [ellipse(x, y + 3, radius * 1.14, radius * 0.34, lighten(colour, 0.3)), ellipse(x, y, radius, radius * 0.26, linear(darken(colour, 0.24), colour))];
});

export const sea = (y) => [
  rect(LEFT, y, WIDTH, 460, 0, linear('#2a8fe0', '#3fcde0', '#a4f4e6')),
  times(46, (i) => rect(LEFT + noise(i, 41) * WIDTH, y + 12 + i * 7, 40 + i * 2, 3 + i / 14, 3, '#ffffff70'))];
export const surf = (y) => [ridge(y - 34, 26, '#ffffffd0', '#ffffffd0', 2.2), ridge(y - 16, 26, '#e6c88c', '#e6c88c', 2)];

export const sunShafts = () => times(6, (i) => {
  const x = LEFT + 220 + i * 290;
  return polygon([[x, TOP], [x + 70 + noise(i) * 90, TOP], [x - 130, 1400], [x - 380, 1400]], linear('#ffffff50', '#fff0'));
});

/** A veranda: a boarded floor, a rail, and a roof on two posts. */
export const deck = (floor) => [
  group({ clip: rect(LEFT, 1260, WIDTH, BOTTOM) }, floor, group({ transform: 'scale(1.7 1)' }, floor)),
  rect(LEFT, 1260, WIDTH, BOTTOM - 1260, 0, linear(shade(0.24), [0.08, shade(0)], [0.5, shade(0)], shade(0.26))),
  times(27, (i) => rect(LEFT + i * 62 - 6, 1080, 20, 180, 6, linear('#ffffff', '#dcd6ea'))),
  [1062, 1240].map((y) => rect(LEFT, y, WIDTH, 28, 0, linear('#ffffff', '#dcd6ea'))),
  [-500, 456].map((x) => [rect(x, TOP, 44, 1276 - TOP, 6, '#fffaf0'), rect(x, TOP, 12, 1276 - TOP, 6, shade(0.1))]),
  times(19, (i) => {
    const [x, colour] = [LEFT + i * 90, i % 2 ? '#fffaf0' : '#35b4cc'];
    return [circle(x, 380, 45, darken(colour, 0.08)), rect(x - 45, TOP, 90, 380 - TOP, 0, linear(darken(colour, 0.25), colour))];
  }),
];

export const dusk = (opacity) => rect(LEFT, 1700, WIDTH, BOTTOM - 1700, 0, linear(shade(0), shade(opacity)));
