// The boxing duel: the ring in its four moods, the two fighters and their punches.
import {
  art, badge, circle, each, ellipse, glossy, layers, lettering, line, linear, palette, path, polygon, radial, rays, rect,
  shaded, star, svg, theme, times,
} from '#art';
import { avatarFaces } from '../cosmetics/manifest.mjs';

const HALL = [810, 850];

const crowd = (y, radius, colour, shift) => times(13, (i) => {
  const [x, top] = [shift + i * radius * 2.5, y + ((i * 7) % 3) * 9];
  return [circle(x, top, radius, colour), rect(x - radius * 1.25, top + radius * 0.8, radius * 2.5, 130, radius, colour),
    i % 2 ? [-1, 1].map((side) => circle(x + side * radius * 0.7, top - radius * 0.8, radius * 0.4, colour)) : []];
});

const post = (x, colour) => glossy(x, 440, 46, 250, colour, { radius: 18, lip: 6 });

const arena = (wall, glow) => layers(HALL,
  rect(0, 0, 810, 850, 0, linear(wall.lip, wall.bottom, wall.top)),
  rays(405, 260, 620, `${glow}44`, 16), circle(405, 260, 300, radial(`${glow}99`, `${glow}00`)),
  line('M0 70Q200 170 405 100Q610 170 810 70', '#ffffff88', 4),
  [[50, 92], [140, 116], [230, 124], [320, 118], [490, 118], [580, 124], [670, 116], [760, 92]].map(([x, y], i) =>
    polygon([[x - 26, y], [x + 26, y], [x, y + 56]], [palette.reward, palette.blue, palette.pink, palette.green][i % 4])),
  crowd(400, 27, wall.bottom, 10), crowd(460, 33, wall.lip, -20),
  rect(0, 560, 810, 290, 0, wall.lip),
  polygon([[60, 660], [750, 660], [860, 850], [-50, 850]], linear('#cdd8f5', '#ffffff')),
  ellipse(405, 762, 250, 62, { fill: 'none', stroke: `${wall.top}88`, strokeWidth: 12 }),
  ['#ff5d6c', '#ffffff', '#4aa8f7'].map((colour, i) => [rect(60, 482 + i * 56, 690, 16, 8, '#1a103055'), rect(60, 478 + i * 56, 690, 14, 7, colour)]),
  post(40, palette.blue), post(724, palette.red),
).mask(svg(HALL, rect(0, 0, 810, 850, 40, '#fff')));

const glove = (colour, size) => art('boxing-glove', size).recolour(colour.bottom);

// Both are drawn facing right.
const FIGHTERS = {
  blue: { head: 'fox', fur: theme('#f58a2e'), kit: palette.blue },
  red: { head: 'raccoon', fur: theme('#8f8a9e'), kit: palette.red },
};
const FIGURE = [400, 520];

// The fox's and the raccoon's bushy tail; a fighter in a player's face has none, since most avatars are no such beast.
const trunk = ({ fur, kit, tailless }, y) => [
  tailless ? [] : path(`M140 ${y + 110}C70 ${y + 140} 14 ${y + 80} 30 ${y + 6}C80 ${y + 20} 96 ${y + 62} 146 ${y + 66}Z`, fur),
  ellipse(195, y + 40, 78, 88, shaded(fur)), ellipse(204, y + 44, 46, 58, '#fff4e2'),
  glossy(118, y + 82, 156, 74, kit, { radius: 26, lip: 6, gloss: 0 }), rect(114, y + 76, 164, 24, 12, '#ffffff'),
  star(200, y + 88, 22, palette.reward),
];
const boot = (x, y, kit) => glossy(x, y, 84, 50, kit, { radius: 24, lip: 8 });

const body = (who) => [
  ellipse(200, 498, 140, 18, '#1a103033'),
  line('M162 410L146 470M232 410L250 470', who.fur.bottom, 42), boot(104, 456, who.kit), boot(222, 456, who.kit),
  line('M250 262L318 290', who.fur.lip, 38), trunk(who, 262), line('M144 268L150 318L196 306', who.fur.bottom, 38)];
const fists = (who) => [glove(who.kit, 140).rotate(30).shadow().at(128, -6), glove(who.kit, 140).rotate(55).shadow().at(22, 36)];
const standing = (who) => layers(FIGURE, body(who), art(who.head, 250).rotate(5).at(0, -122), fists(who));

// The face-off puts each player's own avatar on a fighter: a body in the corner's kit, the face, then the gloves over it.
const SUITED = {
  blue: { fur: theme('#f2d3a8'), kit: palette.blue, tailless: true },
  red: { fur: theme('#f2d3a8'), kit: palette.red, tailless: true },
};
// Both face right, as the fighters above; red is turned to face blue.
const suited = (side) => {
  const facing = (picture) => (side === 'red' ? picture.flip() : picture);
  return {
    [`duel/${side}_body`]: facing(layers(FIGURE, body(SUITED[side]))),
    [`duel/${side}_fists`]: facing(layers(FIGURE, fists(SUITED[side]))),
  };
};

const beaten = (who) => layers(FIGURE,
  ellipse(205, 496, 180, 20, '#1a103033'),
  line('M230 462L320 466', who.fur.bottom, 42), trunk(who, 340), glossy(308, 408, 52, 88, who.kit, { radius: 24, lip: 8 }),
  line('M140 350L100 440M252 350L286 400', who.fur.bottom, 36),
  art(who.head, 270).rotate(-18).at(-18, -34), art('adhesive-bandage', 76).recolour('#ffe2b8').at(14, -72),
  glove(who.kit, 130).rotate(200).at(-104, 190), glove(who.kit, 120).rotate(150).at(84, 160),
  ellipse(180, 84, 120, 30, { fill: 'none', stroke: '#ffe27a', strokeWidth: 7 }),
  [[66, 88, 26], [190, 112, 32], [292, 74, 24]].map(([x, y, r]) => star(x, y, r, palette.reward)));

const burst = (size) => svg(size,
  star(size / 2, size / 2, size * 0.49, linear('#ff8a3c', '#e63950'), { points: 11, inner: 0.68 }),
  star(size / 2, size / 2, size * 0.39, linear('#fff7c2', '#ffc93c'), { points: 11, inner: 0.7 }));

const gloves = layers(256, glove(palette.blue, 190).flip().rotate(24).at(-50, 6), glove(palette.red, 190).rotate(-24).shadow().at(50, 6));
const bolt = (size, x, y) => art('high-voltage', size).recolour('#ffcf33').outline('#ffffff', 4).at(x, y);

export default {
  'duel/arena_ready': arena(palette.title, '#c9b6ff'),
  'duel/arena_running': arena(theme('#2f6fd8'), '#bfe9ff'),
  'duel/arena_won': arena(theme('#f08a24'), '#fff3b0'),
  'duel/arena_lost': arena(theme('#4b4f7a'), '#9aa0c8'),
  'duel/blue': standing(FIGHTERS.blue),
  'duel/red': standing(FIGHTERS.red).flip(),
  'duel/blue_beaten': beaten(FIGHTERS.blue),
  ...suited('blue'),
  ...suited('red'),
  ...each(avatarFaces, (face, id) => [`duel/head/${id}`, art(face, 250).shadow()]),
  'duel/head/default': art('bust-in-silhouette', 250).wash('#f1eefa', 0.85),
  'duel/red_beaten': beaten(FIGHTERS.red).flip(),
  ...each(['blue', 'red'], (side) => [`duel/punch_${side}`, glove(palette[side], 190).rotate(side === 'blue' ? 90 : -90).outline('#ffffff', 6)]),
  'duel/icon': gloves.outline('#ffffff', 6),
  'duel/bang': burst(260),
  'duel/versus': layers(340, burst(340), lettering('VS', 140, { fill: '#ffffff', stroke: palette.ink, strokeWidth: 26 }).rotate(-8)),
  'duel/lightning': svg(600, polygon([[350, 20], [210, 290], [296, 290], [240, 580], [400, 240], [310, 240], [400, 20]],
    { fill: linear('#ffffff', '#ffe27a'), stroke: '#ffb020', strokeWidth: 8, strokeLinejoin: 'round' })).glow('#fff3b0', 26),
  'duel/rule_moves': layers(256, art('rocket', 200).shadow().at(-20, -14), bolt(120, 72, 10), badge('+5', 100).at(40, 74)),
  'duel/rule_time': layers(256, art('stopwatch', 210).shadow().at(-16, -10), glove(palette.red, 130).rotate(-30).at(66, 60)),
  'duel/rule_prize': layers(256, art('trophy', 210).shadow().at(-16, -10), glove(palette.blue, 130).rotate(20).at(68, 60)),
};
