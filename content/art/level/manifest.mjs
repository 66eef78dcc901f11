// The level screen: its backgrounds, the mascot's props, the settings menu and the badges of extra moves.
import { art, circle, each, layers, lettering, line, linear, palette, path, rect, shine, sparkle, star, svg } from '#art';
import { scenery } from './scenery.mjs';

const solid = { fill: '#fff', stroke: '#fff', strokeWidth: 8, strokeLinejoin: 'round' };
const tear = (x) => path(`M${x} 160C${x + 22} 190 ${x + 16} 208 ${x} 208C${x - 16} 208 ${x - 22} 190 ${x} 160Z`, { fill: palette.blue, stroke: '#fff', strokeWidth: 4 });

const movesBadge = (moves, colour) => layers(320,
  svg(320,
    star(160, 164, 152, palette.reward.lip, { points: 12, inner: 0.86 }),
    star(160, 157, 152, palette.reward, { points: 12, inner: 0.86 }),
    circle(160, 157, 116, colour.lip),
    circle(160, 157, 108, linear(colour.top, colour.bottom)),
    shine(160, 157, 108),
    sparkle(262, 56, 26)),
  lettering(`+${moves}`, moves < 10 ? 140 : 108).at(-3, -3));

const movesColours = [palette.blue, palette.green, palette.frame, palette.purple, palette.pink, palette.red];

export default {
  ...scenery,
  'level/moves_3': movesBadge(3, palette.title),
  ...each(movesColours, (colour, i) => [`level/moves_${5 * (i + 1)}`, movesBadge(5 * (i + 1), colour)]),

  'level/fox_tears': svg(256, tear(74), tear(182)),
  'level/rain_cloud': art('cloud-with-rain', 128),
  'level/fox_crowned': layers(512, art('fox', 400).at(0, 44), art('crown', 190).rotate(8).at(8, -140)).shadow(),
  'level/popper': art('party-popper', 280).shadow(),

  'level/sound': svg(128, path('M16 50H36L62 28V100L36 78H16Z', solid), line('M80 48Q92 64 80 80M96 32Q122 64 96 96', '#fff', 11)),
  'level/music': svg(128, path('M48 30L102 18V36L48 48Z', solid), line('M49 34V92M101 24V80', '#fff', 10), circle(35, 94, 19, '#fff'), circle(87, 82, 19, '#fff')),
  'level/vibration': svg(128, rect(42, 20, 44, 88, 12, { fill: 'none', stroke: '#fff', strokeWidth: 11 }), line('M22 40L12 56L22 72L12 88M106 40L116 56L106 72L116 88', '#fff', 9)),
  'level/quit': svg(128, line('M66 40V22H22V106H66V88', '#fff', 12), line('M52 64H112M94 44L114 64L94 84', '#fff', 13)),
  'level/switched_off': svg(128, line('M24 24L104 104', '#fff', 22), line('M24 24L104 104', palette.alert.bottom, 13)),
};
