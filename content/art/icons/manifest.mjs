// The icons that more than one feature shows.
import { art, circle, each, glossy, line, linear, palette, path, rect, star, svg } from '#art';

const glyph = (d, width = 22) => svg(128, line(d, '#fff', width));
const outlined = (d, colour, width) => svg(160, line(d, colour.lip, width + 14), line(d, colour, width));
const loop = 'M80 80C62 52 24 50 24 80C24 110 62 108 80 80C98 52 136 50 136 80C136 110 98 108 80 80Z';

const illustrations = {
  potion: 'test-tube', gear: 'gear', lock: 'locked', clock: 'alarm-clock', star: 'star', gift: 'wrapped-gift',
  trophy: 'trophy', crown: 'crown', key: 'key', fox: 'fox', coins: 'money-bag', bell: 'bell', search: 'magnifying-glass-tilted-left',
  pencil: 'pencil', shield: 'shield', flag: 'triangular-flag',
};

export default {
  ...each(Object.keys(illustrations), (name) => [`icons/${name}`, art(illustrations[name], 256)]),
  'icons/heart': art('red-heart', 384),
  'icons/broken_heart': art('broken-heart', 384),
  'icons/coin': svg(256,
    circle(128, 134, 112, '#c9750f'),
    circle(128, 124, 112, linear('#ffe873', '#ffab1f')),
    circle(128, 124, 86, linear('#f29a14', '#ffc93c')),
    star(128, 134, 62, '#d9820f'),
    star(128, 127, 62, linear('#fff7c2', '#ffdd55')),
    line('M150 27A100 100 0 0 1 218 82', '#fffbe0', 9)),
  'icons/video': svg(160,
    glossy(8, 24, 144, 116, palette.title, { radius: 32 }),
    path('M64 54L108 78L64 102Z', { fill: '#fff', stroke: '#fff', strokeWidth: 12, strokeLinejoin: 'round' })),
  'icons/check': outlined('M30 84L66 118L130 44', palette.go, 28),
  'icons/cross': outlined('M40 40L120 120M120 40L40 120', palette.alert, 28),
  'icons/infinity': svg(160, line(loop, palette.ink, 32), line(loop, '#fff', 18)),
  'icons/arrow': svg(160, path('M20 60H84V28L142 80L84 132V100H20Z', { fill: palette.reward, stroke: palette.reward.lip, strokeWidth: 9, strokeLinejoin: 'round' })),

  // White, for round buttons and for tinting. The chevron points right.
  'icons/close': glyph('M30 30L98 98M98 30L30 98', 24),
  'icons/plus': glyph('M64 22V106M22 64H106', 26),
  'icons/minus': glyph('M22 64H106', 26),
  'icons/tick': glyph('M24 68L52 96L104 36'),
  'icons/chevron': glyph('M48 24L88 64L48 104', 24),
  'icons/info': svg(128, circle(64, 24, 16, '#fff'), rect(50, 50, 28, 68, 14, '#fff')),
};
