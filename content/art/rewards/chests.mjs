// The six chests, each in three parts of the same size that lie over one another: body, closed lid and open lid.
import { alpha, circle, darken, ellipse, group, lighten, line, linear, palette, path, radial, rect, shaded, sparkle, star, svg, theme, times } from '#art';

const SIZE = 512;
const bronze = theme('#f6c48a', '#c9803c');
const looks = [
  { wood: palette.wood, metal: palette.steel },
  { wood: palette.green, metal: bronze },
  { wood: palette.blue, metal: palette.steel, gem: palette.ice },
  { wood: palette.red, metal: palette.reward, gem: palette.green },
  { wood: palette.purple, metal: palette.reward, gem: palette.pink },
  { wood: theme('#ffe98a', '#ffae1f'), metal: theme('#ff8fb8', '#d93a7c'), gem: palette.blue },
];

const plate = (x, y, width, height, radius, metal) => [
  rect(x, y + 6, width, height, radius, metal.lip),
  rect(x, y, width, height, radius, linear(lighten(metal.top, 0.3), [0.35, metal.top], metal.bottom)),
];
const rivet = (x, y, metal) => [circle(x, y + 2, 8, metal.lip), circle(x, y, 7, lighten(metal.top, 0.6))];

const body = ({ wood, metal }) => svg(SIZE,
  ellipse(256, 478, 226, 24, radial(alpha(palette.ink, 0.5), alpha(palette.ink, 0))),
  rect(66, 290, 380, 176, 26, linear(darken(wood.bottom, 0.3), [0.3, wood.bottom], darken(wood.bottom, 0.12))),
  times(2, (i) => rect(70, 358 + i * 42, 372, 5, 2, alpha(wood.lip, 0.55))),
  plate(52, 436, 408, 34, 16, metal),
  [58, 398].map((x) => [plate(x, 296, 56, 176, 18, metal), rivet(x + 28, 356, metal), rivet(x + 28, 440, metal)]),
  plate(46, 286, 420, 36, 16, metal),
  plate(208, 288, 96, 104, 34, metal),
  circle(256, 346, 14, palette.ink),
  rect(249, 348, 14, 30, 6, palette.ink));

const dome = 'M62 270V220Q62 116 160 116H352Q450 116 450 220V270Z';
const lid = ({ wood, metal, gem }) => svg(SIZE,
  path(dome, linear(lighten(wood.top, 0.2), [0.4, wood.top], wood.bottom)),
  group({ clip: path(dome) }, times(2, (i) => rect(62, 172 + i * 44, 388, 5, 2, alpha(wood.lip, 0.4)))),
  rect(176, 132, 160, 22, 11, alpha('#fff', 0.45)),
  ['', 'translate(512) scale(-1 1)'].map((transform) => group({ transform: transform || undefined },
    line('M86 268V222Q86 140 146 134', metal.lip, 56),
    line('M84 262V216Q84 134 142 128', linear(lighten(metal.top, 0.35), [0.5, metal.top], metal.bottom), 54),
    rivet(85, 214, metal),
    rivet(122, 136, metal))),
  plate(42, 250, 428, 38, 18, metal),
  circle(256, 270, 52, metal.lip),
  circle(256, 263, 52, shaded(metal)),
  gem ? [circle(256, 263, 34, shaded(gem)), sparkle(268, 250, 16)] : star(256, 265, 34, palette.reward));

const openLid = ({ wood, metal }) => svg(SIZE,
  path('M84 270L56 90Q52 40 110 40H402Q460 40 456 90L428 270Z', { fill: metal, stroke: metal.lip, strokeWidth: 6 }),
  path('M112 270L88 100Q86 72 118 72H394Q426 72 424 100L400 270Z', linear(darken(wood.lip, 0.35), wood.lip)),
  path('M86 254H426L460 300H52Z', metal.bottom),
  ellipse(256, 262, 200, 170, radial('#fffbe0', [0.4, alpha('#ffe27a', 0.85)], alpha('#ffe27a', 0))),
  times(9, (i) => circle(120 + i * 34, 286 - (i % 2) * 14 - (4 - Math.abs(i - 4)) * 5, 27, { fill: shaded(palette.reward), stroke: '#d9820f', strokeWidth: 3 })));

export const chests = looks.map((look) => ({ body: body(look), lid: lid(look), openLid: openLid(look) }));
