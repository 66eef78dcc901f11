// The calls of the week's animals, played when the week's rescue begins. Each is named as the screen asks for it.
import { sound } from '#score';

export default {
  'Audios/animal/fox': sound('ocarina 70: g5>c6 e6*2 . c6>g5*2', { step: 0.07, gain: -3 }),
  'Audios/animal/cat': sound('voice 65: e5>g5*3 e5>c5*3; harp 50: .*3 c4', { step: 0.08, gain: -3 }),
  'Audios/animal/dog': sound('pizzicato: g4 . g4 c5*2; drums 45: .*2 lowbongo', { step: 0.08, gain: -2 }),
  'Audios/animal/animal': sound('kalimba: c6 e6 c6 e6*2; celesta 60: .*4 g6', { step: 0.06, gain: -3 }),
  'Audios/animal/deer': sound('whistle 60: c6>g5*3 e5*2; harp: .*3 c4+g', { step: 0.08, gain: -4 }),
  'Audios/animal/tuzi': sound('marimba: e5 g e g c6*2; drums 40: shaker*4', { step: 0.06, gain: -2 }),
  'Audios/animal/songshu': sound('celesta: g6 e6 g6 e6 c7*2; woodblock 50: c5 . c5', { step: 0.05, gain: -3 }),
  'Audios/animal/duck': sound('bassoon 70: c4 c4 . c4*2; marimba 60: .*3 e5', { step: 0.09, gain: -3 }),
  'Audios/animal/pig': sound('muted 70: g3>c4 . g3>c4*2; pizzicato: .*4 c3', { step: 0.08, gain: -3 }),
  'Audios/animal/qie': sound('vibes: c5 e g c6*2; bells 60: .*4 e6', { step: 0.07, gain: -3 }),
};
