// Matches, specials and boosters. These play all the time and on top of each other, so most are short and dry.
import { sound } from '#score';

const match = (low, high) =>
  sound(`marimba: ${low} ${high}; ocarina 55: ${low}>${high}`, { step: 0.045, tail: 0.25, gain: -2, reverb: 0.12 });

export default {
  'Audios/match_1': match('c5', 'g5'),
  'Audios/match_2': match('d5', 'a5'),
  'Audios/match_3': match('e5', 'c6'),
  'Audios/m_exchange': sound('breath: g5>d6*2; kalimba 50: g4 c5', { tail: 0.12, gain: -8, reverb: 0.05 }),
  'Audios/m_jumpdown': sound('pizzicato: c3; drums 70: lowbongo', { tail: 0.2, gain: -4, reverb: 0.05 }),
  'Audios/jump_element': sound('ocarina: c4>c5>g4*3; pizzicato 80: c4', { gain: -4 }),

  'Audios/rocket_merge': sound('marimba: c5 e g; celesta 80: .*2 c6*2', { step: 0.045 }),
  'Audios/tnt_merge': sound('marimba: c4 g c5; timpani 75: .*2 c3; celesta 70: .*2 g5', { step: 0.05 }),
  'Audios/snitch_merge': sound('kalimba: e5 g a; flute 65: .*2 c6 d c d', { step: 0.04 }),
  'Audios/disco_merge': sound('celesta: c5..e6; vibes 70: .*5 c6+g*4', { step: 0.035 }),

  'Audios/rocket1': sound('whistle 60: g4>g6*7; breath 120: c4>c6*7', { gain: -3 }),
  'Audios/rocket_explode': 'blast 55: c5>c6*4; breath 120: c5>c7*6; whistle 50: c5>c7*5; tom 80: c4',
  'Audios/tnt_explode': sound('blast 85: c3*7; taiko 110: c3; drums: kick', { gain: 2 }),
  'Audios/bigboom': sound('blast: g2*14; taiko 115: g2*2 c3?; timpani: c2*8; drums 55: kick+crash', { gain: 3 }),
  'Audios/bomb_all': sound(
    'blast: c3*3 g2*3 c2*12; taiko 110: c3*3 g2*3 c2; celesta 70: .*7 c7..c6; drums 50: .*6 crash',
    { gain: 3 },
  ),
  'Audios/propeller_fly': sound('panpipe: g4 c5 g4 c5 a4 d5 a4 d5 c e c e d g d g e? a? e? a?', { step: 0.04, gain: -6 }),
  'Audios/propeller_hit': 'tom: g3; marimba: c5+g; blast 45: c5*2',
  'Audios/color_begin': sound('celesta: c5..c7; pad 70: c4+g+e5*14', { step: 0.05, gain: -1 }),
  'Audios/color_color': sound(
    'harp: c3..c7; celesta 75: .*8 c5..g7; strings 70: c4+g+d5*12 c4+g+e5*14; timpani 60: c3 c c c c c c c c c c c!',
    { step: 0.06, gain: 1, reverb: 0.4 },
  ),
  'Audios/disco_ray': sound('celesta: a6; ocarina 55: a5>a6*2', { step: 0.04, tail: 0.25, gain: -7 }),
  'Audios/colorbomb_ray3': sound('vibes: e6; ocarina 55: e5>e6*2', { step: 0.04, tail: 0.25, gain: -7 }),
  'Audios/match_explode6': sound('celesta: c6+e+g c7..e6*0.6; taiko 85: c4; marimba: c4+g+c5', { gain: 1 }),

  'Audios/booster_appear': sound('ocarina 60: c5>c6*2; celesta: . e6 g c7', { step: 0.05, gain: -2 }),
  'Audios/booster_reveal': 'drums 70: claves; harp: . c5..c6*0.6; celesta: .*4 e6+c7*4',
  'Audios/booster_glove': 'breath: c5>g5*2 g5>c5*2; pizzicato: g4*2 c5*2',
  'Audios/booster_hammer': sound('woodblock 110: c4; taiko: g3; vibes 60: c5+g', { gain: 1 }),
};
