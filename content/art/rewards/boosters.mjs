// The boosters that have drawings of our own, 256 units square.
import { alpha, circle, ellipse, group, line, linear, mix, palette, path, polar, radial, rect, shaded, shine, sparkle, star, svg, times } from '#art';

const gold = linear('#fff2a6', [0.45, '#ffc52e'], '#d9820f');

const barrel = group({ transform: 'rotate(-30 120 130)' },
  circle(20, 122, 14, shaded(palette.reward)),
  path('M74 72L206 88V156L74 172A50 50 0 0 1 74 72Z', linear('#8fb4ff', [0.3, '#4f74e8'], [0.75, '#3340a8'], '#262a78')),
  path('M70 84L196 97V106L66 99Q58 90 70 84Z', alpha('#fff', 0.5)),
  rect(96, 69, 18, 106, 8, gold),
  rect(160, 78, 13, 88, 6, gold),
  rect(194, 74, 34, 96, 15, gold),
  ellipse(223, 122, 16, 46, linear('#ffe98a', '#f0a21c')),
  ellipse(224, 122, 10, 34, linear('#1d1440', '#43357e')));

const wheel = (x, y) => [
  circle(x, y + 3, 50, palette.wood.lip),
  circle(x, y, 50, shaded(palette.alert)),
  circle(x, y, 35, '#7d1730'),
  times(8, (i) => line(`M${x} ${y}L${polar(x, y, 33, i * 45 + 22)}`, '#ffd98a', 8)),
  circle(x, y, 36, { fill: 'none', stroke: '#ffc52e', strokeWidth: 5 }),
  circle(x, y, 15, shaded(palette.reward)),
];

export const cannon = svg(256,
  line('M56 112Q34 100 40 74', '#e9cf9f', 8),
  star(40, 64, 24, palette.orange, { points: 8 }),
  star(40, 64, 13, '#fff6b0', { points: 8 }),
  barrel,
  path('M120 160L30 212Q18 232 40 234H130Z', palette.wood),
  wheel(122, 190));

const stripes = [palette.red, palette.orange, palette.yellow, palette.green, palette.blue, palette.purple];
// A seam curls from the centre to the rim, and a stripe fills the room between two seams.
const curl = (degrees) => [polar(128, 128, 46, degrees - 30), polar(128, 128, 92, degrees), polar(128, 128, 130, degrees + 40)];
const seam = (degrees) => `M128,128C${curl(degrees).join(' ')}`;
function stripe(colour, degrees) {
  const [inner, outer, rim] = curl(degrees + 60);
  const fill = linear(mix(colour.top, colour.bottom, 0.4), colour.bottom);
  return [path(`${seam(degrees)}L${rim}C${outer} ${inner} 128,128Z`, fill), sparkle(...polar(128, 128, 74, degrees + 32), 9, '#fffd')];
}

export const colourBall = svg(256,
  circle(128, 128, 126, radial([0.75, alpha('#fff3b0', 0.9)], alpha('#fff3b0', 0))),
  group({ clip: circle(128, 128, 104) },
    stripes.map((colour, i) => stripe(colour, i * 60)),
    times(6, (i) => [line(seam(i * 60), alpha(palette.ink, 0.3), 10), line(seam(i * 60), '#ffe98a', 5)]),
    circle(146, 104, 138, radial(alpha('#fff', 0.25), [0.55, alpha('#fff', 0)], [0.72, alpha('#2a1560', 0.06)], alpha('#2a1560', 0.6)))),
  circle(128, 128, 104, { fill: 'none', stroke: gold, strokeWidth: 7 }),
  circle(128, 128, 34, radial('#fff', [0.6, '#fffd'], '#fff0')),
  star(128, 130, 30, { fill: palette.reward, stroke: '#fff', strokeWidth: 7 }),
  shine(128, 128, 108, 0.8),
  sparkle(214, 44, 28),
  sparkle(40, 204, 18));
