// The golden pass: a king's fair around a castle.
import { art, circle, ellipse, group, halo, layers, lettering, line, linear, palette, path, radial, rays, rect, shaded, sparkle, star, svg, theme, times } from '#art';

const royal = theme('#8f3fd0');

const TICKET = 'M44 20H316Q344 20 344 48V92A28 28 0 0 0 344 148V192Q344 220 316 220H44Q16 220 16 192V148A28 28 0 0 0 16 92V48Q16 20 44 20Z';
const ticket = (colour, emblem) => layers(420, layers([360, 250],
  svg([360, 250],
    path(TICKET, { fill: colour.lip, transform: 'translate(0 14)' }),
    path(TICKET, { fill: colour, stroke: '#fffaf0', strokeWidth: 7 }),
    rect(62, 44, 236, 152, 22, { fill: '#ffffff38', stroke: colour.lip, strokeWidth: 5, strokeDasharray: '14 10' }),
    sparkle(312, 52, 22, '#fff')),
  emblem.at(0, -6)).rotate(-14).shadow());
const medallion = layers(170, svg(170, circle(85, 85, 80, shaded(royal)), circle(85, 85, 78, { fill: 'none', stroke: '#fff3b0', strokeWidth: 7 })), art('crown', 118).at(0, -4));
const goldTicket = ticket(palette.reward, medallion);

const level = (face, rim) => svg(140, circle(70, 73, 66, rim.lip), circle(70, 68, 66, rim), circle(70, 68, 53, face));

const chest = (body, size) => svg([200, 180],
  rect(14, 84, 172, 88, 16, linear(body.bottom, body.lip)),
  path('M10 92V66Q10 16 62 16H138Q190 16 190 66V92Z', linear(body.top, body.bottom)),
  [34, 144].map((x) => rect(x, 16, 22, 156, 8, palette.reward)),
  rect(4, 82, 192, 20, 10, palette.reward),
  rect(80, 68, 40, 52, 14, { fill: palette.reward, stroke: palette.reward.lip, strokeWidth: 3 }),
  circle(100, 90, 8, palette.ink)).size(size, size * 0.9).shadow();

const king = layers(340,
  svg(340, path('M40 340Q50 220 170 220Q290 220 300 340Z', linear('#ff5c70', '#a11f38')), path('M84 250Q170 320 256 250Q240 216 170 216Q100 216 84 250Z', linear('#ffffff', '#e4dcf2'))),
  art('fox', 210).at(0, 8).shadow(),
  art('crown', 130).rotate(8).at(8, -102));

const bunting = [
  line('M0 20Q405 150 810 20Q1215 150 1620 20', '#fffaf0', 5),
  times(24, (i) => {
    const t = ((i % 12) + 0.5) / 12;
    const [x, y] = [(i + 0.5) * 67.5, 20 + 260 * t * (1 - t)];
    return path(`M${x - 22} ${y}H${x + 22}L${x} ${y + 50}Z`, [palette.reward, palette.pink, palette.frame][i % 3]);
  }),
];
const scene = layers([1620, 480],
  svg([1620, 480],
    rect(0, 0, 1620, 480, 0, linear('#6a4ad8', '#e88ad0', '#ffd9a0')),
    rays(810, 400, 900, '#ffffff30', 20),
    ellipse(300, 520, 620, 170, linear('#8fdc5a', '#3f9e3a')),
    ellipse(1340, 520, 620, 170, linear('#8fdc5a', '#3f9e3a')),
    ellipse(810, 540, 520, 130, linear('#b5ee6e', '#58b53f')),
    bunting),
  art('cloud', 200).at(-640, -40).opacity(0.85), art('cloud', 170).at(620, -70).opacity(0.85),
  art('deciduous-tree', 170).at(-190, 120), art('deciduous-tree', 150).at(190, 130),
  art('evergreen-tree', 200).at(-690, 90), art('evergreen-tree', 190).at(660, 90),
  art('castle', 300).at(0, 50).shadow());

const cardGlow = (colour) => svg([344, 240], group({ clip: rect(0, 0, 344, 240, 42) }, rays(172, 104, 210, colour, 14)), circle(172, 104, 100, radial('#ffffffc0', '#ffffff00')));

export default {
  'pass/ticket': ticket(palette.blue, svg(150, star(75, 78, 66, linear('#ffffff', '#d5ecff')))),
  'pass/gold_ticket': goldTicket,
  'pass/king': king,
  'pass/scene': scene,
  'pass/header': layers([760, 380], halo(380, '#fff3b0'), chest(palette.red, 210).rotate(-10).at(-250, 70), chest(royal, 210).rotate(10).at(250, 70), goldTicket.size(400).at(0, -10)),
  'pass/chests': layers(340, chest(royal, 180).at(-72, -40), chest(palette.blue, 170).at(80, -30), chest(palette.red, 230).at(0, 52)),
  'pass/crowns': layers(320, art('crown', 150).rotate(-18).at(-82, -40), art('crown', 150).rotate(18).at(82, -40), art('crown', 210).at(0, 36).shadow()),
  'pass/eight_lives': layers(256, art('red-heart', 240).shadow(), lettering('8', 124).at(0, -6)),
  'pass/level_on': level(linear('#ffb92e', '#ff9410'), palette.reward),
  'pass/level_off': level(linear('#3b2a80', '#5b3fb5'), theme('#9d97d5')),
  'pass/free_card': cardGlow('#f0c98a80'),
  'pass/gold_card': cardGlow('#ffffff90'),
  'pass/lock_open': art('unlocked', 128).outline('#ffffff', 3),
  'pass/arrow_down': svg(100, path('M34 10H66V46H86L50 90L14 46H34Z', { fill: palette.reward, stroke: '#fff3b0', strokeWidth: 8, strokeLinejoin: 'round' })),
};
