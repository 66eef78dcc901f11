// The popups before and after a level, and the win streak.
import { art, circle, each, ellipse, glossy, halo, layers, linear, palette, path, rect, shaded, sparkle, star, svg, theme } from '#art';

const HEADER = [760, 380];

const coin = (size) => svg(256,
  circle(128, 134, 112, '#c9750f'),
  circle(128, 124, 112, linear('#ffe873', '#ffab1f')),
  circle(128, 124, 86, linear('#f29a14', '#ffc93c')),
  star(128, 127, 62, linear('#fff7c2', '#ffdd55'))).size(size, size);

const coinHeap = layers([500, 420], ...[
  [0, -105, 170, 6], [-80, -30, 175, -14], [85, -25, 175, 12], [-155, 75, 170, -20], [158, 78, 170, 18], [0, 80, 230, 0],
].map(([x, y, size, turn]) => coin(size).rotate(turn).at(x, y))).shadow();

/** A wrapped box; a longer streak earns a richer colour and more stars on its front. */
const giftBox = (colour, ribbon, stars) => svg(256,
  ellipse(128, 238, 96, 12, '#1a103033'),
  path('M128 74C96 8 40 22 62 58C74 76 104 76 128 74C152 76 182 76 194 58C216 22 160 8 128 74Z',
    { fill: ribbon, stroke: ribbon.lip, strokeWidth: 5, strokeLinejoin: 'round' }),
  glossy(36, 104, 184, 134, colour, { radius: 22, gloss: 0 }),
  rect(108, 104, 40, 126, 0, ribbon),
  glossy(22, 72, 212, 60, colour, { radius: 20 }),
  rect(104, 70, 48, 58, 10, ribbon),
  circle(128, 68, 17, shaded(ribbon)),
  ...Array.from({ length: stars }, (_, i) => {
    const x = 128 + (i - (stars - 1) / 2) * 58;
    return [star(x, 183, 36, colour.lip), star(x, 179, 31, linear('#ffffff', '#ffe27a'))];
  }));

const BOXES = [
  [theme('#a9a3c2'), theme('#d6d2e6')],
  [palette.blue, palette.reward],
  [palette.pink, palette.reward],
  [palette.reward, palette.alert],
];

const roundel = (colour, picture) => layers(230,
  svg(230, circle(115, 119, 108, colour.lip), circle(115, 112, 108, colour), circle(115, 112, 92, '#ffffff44')),
  picture.shadow().at(0, -4));

const tear = (x, y) => svg([40, 56], path('M20 2C28 18 38 28 38 38A18 17 0 0 1 2 38C2 28 12 18 20 2Z', linear('#c9efff', '#48b0f5'))).at(x, y);
const glint = (size, x, y) => svg(size, sparkle(size / 2, size / 2, size / 2, '#fff3b0')).at(x, y);
const fox = art('fox', 330).shadow();

const EVENT_REWARDS = {
  merge: 'package', piggy: 'pig-face', books: 'books', race: 'balloon', task: 'bullseye', pass: 'ticket', milk: 'glass-of-milk',
};

export default {
  'level_start/coin_heap': coinHeap,
  'level_start/free_booster': art('wrapped-gift', 112).rotate(10).outline('#fff', 5),

  'level_end/hourglass': art('hourglass-done', 230).rotate(-12).outline('#fff', 7).shadow(),
  'level_end/open_lock': art('unlocked', 160),
  'level_end/revive_header': layers(HEADER,
    art('hourglass-not-done', 190).rotate(-18).shadow().at(-230, 30), art('alarm-clock', 190).rotate(16).shadow().at(230, 34),
    fox.at(0, -24), glint(60, -170, -120), glint(44, 190, -110)),
  'level_end/lose_header': layers(HEADER,
    art('cloud-with-rain', 220).shadow().at(-236, -30), art('broken-heart', 190).rotate(14).shadow().at(232, 20),
    fox.at(0, -24), tear(-70, 46), tear(74, 58)),
  'level_end/win_header': layers(HEADER,
    halo(380, '#fff3b0'),
    art('party-popper', 200).flip().shadow().at(-250, 20), art('party-popper', 200).shadow().at(250, 20),
    fox.at(0, -24), glint(60, -176, -130), glint(48, 182, -140)),

  'level_end/unlock_animals': roundel(palette.green, art('rabbit-face', 160)),
  'level_end/unlock_merge': roundel(palette.orange, art('package', 150)),
  'level_end/unlock_icecream': roundel(palette.pink, art('soft-ice-cream', 160)),
  ...each(Object.keys(EVENT_REWARDS), (name) => [`level_end/reward_${name}`, art(EVENT_REWARDS[name], 160).shadow()]),

  ...each(BOXES, ([colour, ribbon], streak) => [`streak/box_${streak}`, giftBox(colour, ribbon, streak)]),
};
