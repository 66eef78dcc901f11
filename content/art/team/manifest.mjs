import { art, circle, each, layers, lettering, line, palette, path, polygon, shaded, star, svg, theme, times } from '#art';

const SHIELD = 'M128 12 C162 32 194 38 224 38 Q234 38 234 50 V122 C234 186 186 226 128 248 C70 226 22 186 22 122 V50 Q22 38 32 38 C62 38 94 32 128 12 Z';
const INSET = 'translate(128 128) scale(0.86) translate(-128 -128)';

/** A gold-rimmed shield, lit on its right half, that bears an emblem. */
const crest = (emblem, colour) =>
  layers(
    256,
    svg(
      256,
      path(SHIELD, palette.reward),
      path(SHIELD, { fill: colour, transform: INSET, stroke: palette.reward.lip, strokeWidth: 4 }),
      path('M128 12 C162 32 194 38 224 38 Q234 38 234 50 V122 C234 186 186 226 128 248 Z', { fill: '#ffffff26', transform: INSET }),
    ),
    art(emblem, 138).shadow().at(0, -2),
  ).shadow();

const { blue, green, pink, purple, red, orange, frame, ice } = palette;
const night = theme('#3d428a');

const LOGOS = {
  board_golden: ['crown', purple],
  pattern_anchor01: ['anchor', ice],
  pattern_berry01: ['strawberry', green],
  pattern_blossom01: ['cherry-blossom', frame],
  pattern_bolt01: ['high-voltage', night],
  pattern_butterfly01: ['butterfly', orange],
  pattern_castle01: ['castle', blue],
  pattern_clover01: ['four-leaf-clover', night],
  pattern_dolphin01: ['dolphin', pink],
  pattern_doughnut01: ['doughnut', frame],
  pattern_fire01: ['fire', purple],
  pattern_fox01: ['fox', green],
  pattern_gem01: ['gem-stone', red],
  pattern_guitar01: ['guitar', ice],
  pattern_icecone02: ['soft-ice-cream', pink],
  pattern_lion01: ['lion', red],
  pattern_moon01: ['crescent-moon', night],
  pattern_owl01: ['owl', frame],
  pattern_palm01: ['palm-tree', ice],
  pattern_panda01: ['panda', green],
  pattern_rainbow01: ['rainbow', blue],
  pattern_rocket01: ['rocket', night],
  pattern_sun02: ['sun-with-face', blue],
  pattern_unicorn01: ['unicorn', purple],
};

const METALS = [palette.reward, theme('#aab6cf'), theme('#d1803f')];

const medal = (place) => {
  const metal = METALS[place - 1];
  return layers(
    [120, 140],
    svg(
      [120, 140],
      polygon([[30, 80], [58, 92], [44, 136], [33, 122], [14, 124]], red),
      polygon([[90, 80], [62, 92], [76, 136], [87, 122], [106, 124]], red),
      star(60, 58, 56, metal, { points: 14, inner: 0.88, round: 0.05 }),
      circle(60, 58, 39, { fill: shaded(metal), stroke: metal.lip, strokeWidth: 3 }),
    ),
    lettering(String(place), 50).at(0, -12),
  );
};

const FLAGS = [palette.reward, pink, green, '#ffffff', orange];
const flag = (i) => polygon([[i * 72 + 8, 0], [i * 72 + 64, 0], [i * 72 + 36, 44]], FLAGS[i % FLAGS.length]);

const MOTIFS = ['shield', 'red-heart', 'crown', 'glowing-star'];
const motif = (i) => {
  const [row, column] = [Math.floor(i / 6), i % 6];
  return art(MOTIFS[(column + row * 2) % MOTIFS.length], 52)
    .wash('#ffffff', 1)
    .rotate(row % 2 ? 14 : -14)
    .at((column - 2.75 + (row % 2) / 2) * 108, (row - 4.5) * 100);
};

const friend = (name, size, x, y, degrees) => art(name, size).rotate(degrees).shadow().at(x, y);

// The lives request's two faces: a heart to ask for, and one that waits its turn beside an hourglass.
const livesReady = layers(
  384,
  art('red-heart', 340).shadow().at(-12, 8),
  svg(384, circle(300, 300, 66, palette.reward.lip), circle(300, 294, 62, palette.reward), line('M300 262v64M268 294h64', '#ffffff', 20)),
);
const livesCounting = layers(
  384,
  art('red-heart', 340).wash('#c3cae6', 0.8).at(-12, 8),
  art('hourglass-not-done', 240).rotate(-10).outline('#ffffff', 8).shadow().at(86, 72),
);

export default {
  ...each(Object.keys(LOGOS), (name) => [`tuandui/vorn_teamlogo/teamlogo_${name}`, crest(...LOGOS[name])]),
  ...each(3, (place) => [`team/medal_${place}`, medal(place)]),
  'team/medal_plain': svg(96, circle(48, 50, 44, blue.lip), circle(48, 46, 44, blue)),
  'team/bunting': svg([1656, 48], times(23, flag), line('M0 1 H1656', '#ffffff', 4)),
  'team/pattern': layers([664, 996], ...Array.from({ length: 60 }, (_, i) => motif(i))),
  'team/crew': layers(
    [760, 380],
    friend('rabbit-face', 190, -285, 40, -14),
    friend('cat-face', 190, 285, 60, 14),
    friend('panda', 230, -165, 60, -8),
    friend('dog-face', 230, 165, 60, 8),
    crest('fox', blue).size(330).at(0, 10),
    friend('red-heart', 80, -200, -125, -16),
    friend('glowing-star', 90, 215, -120, 12),
  ),
  'team/farewell': layers([520, 340], crest('fox', blue).size(300).at(-70, 0), friend('waving-hand', 230, 125, 40, 0)),
  'team/letter': art('love-letter', 300).shadow(),
  'team/chat': art('speech-balloon', 128).shadow(),
  'team/lives_request_ready': livesReady,
  'team/lives_request_counting': livesCounting,
  'team/cards': layers(
    160,
    svg(
      160,
      path('M34 26 H92 Q104 26 104 38 V122 Q104 134 92 134 H34 Q22 134 22 122 V38 Q22 26 34 26 Z', { fill: pink, stroke: '#ffffff', strokeWidth: 7, transform: 'rotate(-14 63 80)' }),
      path('M66 26 H124 Q136 26 136 38 V122 Q136 134 124 134 H66 Q54 134 54 122 V38 Q54 26 66 26 Z', { fill: purple, stroke: '#ffffff', strokeWidth: 7, transform: 'rotate(10 95 80)' }),
      star(95, 80, 29, palette.reward),
    ),
  ).shadow(),
};
