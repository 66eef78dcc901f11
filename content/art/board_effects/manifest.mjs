// The special pieces, and the white shapes that the board's effects tint.
import { art, circle, ellipse, layers, line, linear, palette, path, polar, polygon, radial, rect, shaded, sparkle, star, svg, theme, times } from '#art';
import { colourBall } from '../rewards/boosters.mjs';

const SIDE = 192;

// The balls as the board draws them, in its units: 88 wide, with a rim in honey 4.56 wide (kHoneyRimWidth in
// board/pieces/honey_rim.h); change them together. A rim's picture covers the ball's box grown by a rim all round.
const BALL = 88;
const RIM = 4.56;
const RIM_BOX = 256;
const inRimBox = (units) => (units * RIM_BOX) / (BALL + 2 * RIM);
// The radius of the colour ball's solid part, as a share of its width, inside its soft halo.
const BALL_CORE = 112 / 256;
const SUPER_STAR = { points: 12, inner: 0.8 };

const hull = [
  line('M74 160L62 178M118 160L130 178', '#5b3fb5', 11),
  rect(89, 46, 14, 36, 6, linear('#fffaf0', '#b9a6e0')),
  ellipse(44, 130, 20, 13, { fill: linear('#a88bf5', '#5b3fb5'), transform: 'rotate(-28 44 130)' }),
  ellipse(148, 130, 20, 13, { fill: linear('#a88bf5', '#5b3fb5'), transform: 'rotate(28 148 130)' }),
  circle(96, 122, 52, shaded(theme('#ff8a1f'))),
  path('M30 142Q96 176 162 142V190H30Z', { fill: linear('#fffaf0', '#e8c9a0'), clip: circle(96, 122, 52) }),
  rect(60, 100, 72, 40, 20, '#fffaf0'),
  rect(65, 105, 62, 30, 15, linear('#2b2560', '#4a3fa0')),
  [83, 109].map((x) => ellipse(x, 120, 6, 9, '#8ff4ff')),
  line('M108 80Q124 84 133 96', '#ffe9c2', 7),
];
const blade = (fill, lip, transform) => [
  path('M96 44C74 34 46 22 20 28C2 33 2 58 22 63C48 68 76 56 96 48Z', { fill: lip, transform }),
  path('M96 40C74 30 46 17 20 23C2 28 2 52 22 57C48 62 76 51 96 44Z', { fill, transform }),
  path('M22 31Q42 26 62 34', { fill: 'none', stroke: '#fff', strokeWidth: 5, strokeLinecap: 'round', opacity: 0.75, transform }),
];
const rotor = [
  blade(linear('#8ff4ec', '#22b8c8'), '#137f94', 'translate(0 0)'),
  blade(linear('#fff3a0', '#ffbe2a'), '#d07a0c', 'translate(192 0) scale(-1 1)'),
  circle(96, 42, 15, shaded(theme('#ff4f6a'))),
];

// Debris is white with a shaded side, so that a tint leaves it looking solid.
const lit = linear('#ffffff', '#dcdcdc');
const SHADE = '#b4b4b4';
const facet = (d, fill) => path(d, { fill, stroke: fill, strokeWidth: 5, strokeLinejoin: 'round' });
const solid = (outline, shade) => svg(64, facet(outline, '#ffffff'), facet(shade, SHADE));

export default {
  'special/rocket': art('rocket', 256).rotate(45).tight().size(SIDE, SIDE).saturate(1.15).outline('#ffffff', 3),
  'special/tnt': layers(SIDE, art('firecracker', 180).outline('#fff3d6', 4)),
  'special/propeller': svg(SIDE, hull, rotor),
  'special/propeller_hull': svg(SIDE, hull),
  'special/propeller_rotor': svg(SIDE, rotor),
  'special/ball': colourBall.size(SIDE, SIDE),
  // The dark rims of the balls in honey: each ball's outline grown by a rim's width, over a box as much larger all
  // round, one picture drawn once. The plain ball's soft halo would bleach a copy of the ball itself, so its rim
  // reaches into the halo's fading half, where the rim still shows through.
  'special/ball_rim': svg(RIM_BOX, circle(RIM_BOX / 2, RIM_BOX / 2, inRimBox(BALL * BALL_CORE + RIM), '#fff')).size(SIDE, SIDE),
  'special/super_ball': layers(SIDE, star(96, 96, 96, palette.reward, SUPER_STAR), colourBall.size(SIDE, SIDE)),
  'special/super_ball_rim': svg(
    RIM_BOX,
    star(RIM_BOX / 2, RIM_BOX / 2, inRimBox(BALL / 2), { fill: '#fff', stroke: '#fff', strokeWidth: 2 * inRimBox(RIM), strokeLinejoin: 'round' }, SUPER_STAR),
  ).size(SIDE, SIDE),

  'effect/aura': svg(128, circle(64, 64, 63, radial([0, '#ffff'], [0.45, '#fffa'], [0.75, '#fff3'], [1, '#fff0']))),
  'effect/wave': svg(384, circle(192, 192, 190, radial([0.7, '#fff0'], [0.85, '#fff4'], [0.93, '#ffff'], [1, '#fff0']))),
  'effect/bang': svg(320, polygon(times(24, (i) => polar(160, 160, i % 2 ? 72 : i % 4 ? 118 : 150, i * 15)), { fill: '#fff', blur: 2 })),
  'effect/puff': svg(128, [[40, 74, 30], [88, 76, 29], [64, 88, 28], [48, 46, 27], [80, 46, 30]].map(([x, y, r]) => circle(x, y, r, { fill: lit, blur: 1.5 }))),
  'effect/shard_1': solid('M8 44L30 6L56 52Z', 'M34 38L30 8L55 51Z'),
  'effect/shard_2': solid('M10 18L44 8L56 38L24 56Z', 'M30 34L55 38L24 55Z'),
  'effect/chunk': solid('M8 28L24 8L48 12L57 36L40 56L16 50Z', 'M9 30L34 36L56 37L40 55L17 49Z'),
  'effect/plank': svg(64, facet('M4 24H52L47 29L60 32L50 35L55 40H4Z', '#ffffff'), rect(2, 36, 50, 6, 3, SHADE), line('M12 29H34', '#d4d4d4', 2)),
  'effect/splinter': solid('M8 34L50 26L56 33L30 37Z', 'M10 35L55 33L30 37Z'),
  'effect/leaf': svg(64, path('M6 56C4 22 26 6 58 6C60 38 42 58 6 56Z', lit), line('M10 53L44 20', SHADE, 3)),
  'effect/petal': svg(64, path('M32 60C6 40 10 10 26 5L32 13L38 5C54 10 58 40 32 60Z', lit)),
  'effect/drop': svg(64, path('M32 4C40 20 52 28 52 41A20 20 0 0 1 12 41C12 28 24 20 32 4Z', lit)),
  'effect/bead': svg(64, circle(32, 32, 20, lit)),
  'effect/link': svg(64, rect(7, 18, 50, 28, 14, { fill: 'none', stroke: lit, strokeWidth: 9 })),
  'effect/bubble': svg(64, circle(32, 32, 28, { fill: '#fff3', stroke: '#fff', strokeWidth: 3 }), sparkle(42, 22, 9, '#fff')),
  'effect/bolt': art('high-voltage', 128).outline(),
  'effect/book': art('blue-book', 128).outline(),
};
