// The timed events and the merge game.
import { sound } from '#score';

export default {
  'Audios/book1': sound('drums 70: cabasa; harp: c5 e g', { gain: -2 }),
  'Audios/book2': sound('harp: c4..c6; celesta 70: .*10 g6', { step: 0.045, gain: -2 }),
  'Audios/book3': sound('vibes: e5 g c6+e*4; pizzicato: c4*2 c3', { step: 0.09 }),
  'Audios/bingo1': sound('marimba: c5 d e g a; bells 65: .*5 c6*3', { step: 0.07 }),
  'Audios/bingo2': sound('ocarina 60: g5>c5*4; marimba: .*4 c5+g', { gain: -2 }),
  'Audios/dream1': sound('musicbox: g5 c6 e', { gain: -4 }),
  'Audios/dream2': sound('celesta: c6+g; harp 70: c5', { gain: -4 }),
  'Audios/dream3': sound('musicbox: e6 g c7; vibes 65: c5+g', { step: 0.05, gain: -3 }),

  'Audios/pvp_player': sound('marimba: c5 g4 d5 a4 e5 c g d a e c6 g5; drums 40: snare*6 snare*6', { step: 0.08, gain: -2 }),
  'Audios/pvp_attact': sound('breath: c5>c6*2; taiko: .*2 c4; drums 75: .*2 clap+kick', { step: 0.05 }),
  'Audios/pvp_win': sound(
    'trumpet 75: c5 c c g*3 e g c6*6; horn 70: e4*3 e+g*5 e+g*6; timpani: c3*3 g2*5 c3; celesta 65: .*8 e6 g c7',
    { step: 0.1, gain: 1, reverb: 0.4 },
  ),
  'Audios/pvp_lose': sound('muted 80: g4*2 f*2 e*2 d>c*6; pizzicato: e3*2 d*2 c*2 a2', { step: 0.12, gain: -2 }),

  'Audios/merge/move': sound('kalimba: g4; drums 45: lowbongo', { tail: 0.15, gain: -7, reverb: 0.05 }),
  'Audios/merge/drag_item': sound('ocarina: g4>e5', { tail: 0.15, gain: -8, reverb: 0.05 }),
  'Audios/merge/merge1': sound('marimba: e5 g c6; ocarina 50: c5>c6', { step: 0.045, gain: -2 }),
  'Audios/merge/merge5': sound('marimba: e5 g c6 e; celesta 75: .*3 g6 c7', { step: 0.05 }),
  'Audios/merge/new_task': sound('vibes: e6*2 c6*3', { step: 0.09, gain: -3 }),
  'Audios/merge/complete': sound('marimba: g4 c5 e g*2 e+c6*3; celesta 70: .*5 g6+c7; pizzicato: c3*3 g*2 c4', { step: 0.08 }),
  'Audios/merge/shop_buy': sound('drums 60: rim jingle; celesta: . e6 c7*3', { gain: -2 }),
  'Audios/merge/unlock': sound('drums 70: claves castanets; harp: .*2 g4..g5*0.6; celesta: .*6 c6+g', { gain: -1 }),
};
