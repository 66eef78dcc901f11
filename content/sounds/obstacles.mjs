// Each obstacle sounds like what it is made of.
import { sound } from '#score';

const hit = (notation, step = 0.045) => sound(notation, { step, tail: 0.35, gain: -2, reverb: 0.12 });

export default {
  'Audios/obs_explode1': hit('blast 55: g4*3; tom: c3; woodblock 70: g4 e? c?'),
  'Audios/match_wood': hit('woodblock: g3 c4? e3?; marimba 80: c4'),
  'Audios/match_bookshelf': hit('woodblock: c3 . e3?; drums 75: lowconga cabasa lowbongo cabasa?'),
  'Audios/match_grass': hit('drums: cabasa shaker? maracas?; kalimba 50: a4'),
  'Audios/match_flower': hit('harp: e5 a c6; drums 50: shaker'),
  'Audios/match_chick': hit('ocarina: e6>a6>g6*2 . g6>c7>a6*2'),
  'Audios/match_pig': hit('bassoon: g2>d3*2 . a2>e3>c3*3; celesta 50: .*3 g6 c7'),
  'Audios/match_clow': hit('pizzicato: e4 a; drums 65: lowbongo bongo'),
  'Audios/match_key': hit('bells 70: e6 a; drums 60: claves'),
  'Audios/match_pear': hit('woodblock 75: e4; musicbox: . a5 e6'),
  'Audios/match_pear2': hit('musicbox: c6 e a c7; marimba 70: a4'),
  'Audios/match_toaster': hit('drums 70: rim; ocarina 65: g4>g5*2; bells 70: .*2 c6'),
  'Audios/match_vase': hit('xylophone: a6 e? g? d?; tinkle 55: e6 c?; drums 50: tambourine', 0.03),
  'Audios/bowtie': hit('pizzicato: c5 g; breath 80: g5>c6*2'),
  'Audios/bubblemachine_collect': hit('ocarina: c5>c6 . e5>e6 . g5>g6', 0.035),
  'Audios/candypot': hit('xylophone: g5 e6? c a5? d6?; drums 55: maracas*2 maracas', 0.035),
  'Audios/colorpot': hit('steeldrum: e5 a; ocarina 60: a4>a5*2'),
  'Audios/Cactus1': hit('pizzicato: a4 e5?; drums 65: guiro'),
  'Audios/Cactus2': hit('pizzicato: a4 c5 e a; drums 70: conga cabasa; marimba 70: .*3 a5'),
  'Audios/duck_collect2': hit('muted: e4>c4*2 . g4>d4*3'),
  'Audios/fireword1': hit('whistle 55: c5>c7*5; blast 50: .*5 c5*3; celesta 70: .*5 c7 g6 a e'),
  'Audios/jam_click': hit('ocarina: g4>c4>a4*3; drums 65: lowconga'),
  'Audios/monst': hit('voice: c3>g3>e3*5; pizzicato 70: c3*3 g3'),
  'Audios/m_jerry2': hit('whistle: a6>c7 . a6>d7 . c7>g6*2'),
  'Audios/ruler': hit('woodblock: g4 e? d? c? a3?; kalimba 70: g3', 0.03),
  'Audios/shell': hit('drums: castanets; xylophone 75: e5 a?'),
  'Audios/soil_state_1': hit('drums: lowconga+cabasa shaker?; taiko 55: c4'),
  'Audios/soil_destroy': hit('taiko: g3; blast 50: g3*3; drums 75: cabasa lowbongo? shaker lowconga?'),
  'Audios/window': hit('woodblock 75: c5 c d d e e; vibes: .*6 g5+c6'),
  'Audios/fly_bird': sound('ocarina: g6>c7 . e6>a6 . g6>d7*2; breath 80: c5 . d . e .', { step: 0.05, gain: -5 }),
  'Audios/fly_key': sound('celesta: e5..a6; breath 80: c5>c6*7', { step: 0.05, gain: -4 }),
};
