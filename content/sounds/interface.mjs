// Buttons, popups, rewards and the outcome of a level.
import { sound } from '#score';

export default {
  'Audios/button': sound('marimba: g5; ocarina 60: c5>g5', { step: 0.04, tail: 0.14, gain: -4, reverb: 0.05 }),
  'Audios/gem_click': sound('celesta: e6 a6; marimba 70: a5', { step: 0.05, gain: -4 }),
  'Audios/props_select': sound('marimba: e5 a5; celesta 60: . a6', { gain: -3 }),
  'Audios/ui_booster': 'harp: g4..g5*0.6; celesta: .*3 c6+g6*2',
  'Audios/ui_step': sound('marimba: c5 e g c6; vibes 70: .*3 e6+g*3', { step: 0.08 }),
  'Audios/ui_daily': sound('vibes: g5 c6 e6*3; pizzicato: c4 . g4', { step: 0.1 }),
  'Audios/ui_daily_reward': sound('celesta: e5 g c6 e . d e+g*4; pizzicato: c4*2 g*2 g3*2 c4*2', { step: 0.09 }),
  'Audios/unlock-area': sound('harp: c4..c6; celesta: .*10 e6+g+c7*12; strings 60: .*4 c4+g+e5*16', { step: 0.05 }),

  'Audios/reward1': sound('celesta: c6 e g c7*4; harp: c4+g4+e5*4', { step: 0.07 }),
  'Audios/reward2': sound('celesta: g5 c6 e*3; marimba 70: g4 c5 g', { step: 0.08 }),
  'Audios/chest_open': sound('woodblock 80: g3 c4; harp: .*3 c4..c6*0.6; celesta: .*9 g6+c7*3 e6? g? c7*4?'),
  'Audios/shikai': sound('drums: scrape*4 cabasa; celesta 75: .*4 g5..g6*0.7', { gain: -2 }),
  'Audios/coin_appear': sound('celesta: g6 e a g c7*2; drums 45: jingle', { step: 0.045, gain: -3 }),
  'Audios/coin_collect': sound('celesta: g6 c7*2; bells 45: . c6', { step: 0.05, tail: 0.3, gain: -5, reverb: 0.1 }),
  'Audios/coin_counter': sound('celesta: e6 g e a g c7 a6 c7*2; drums 40: jingle*4 jingle', { gain: -4 }),
  'Audios/collect1': sound('marimba: c6; celesta 60: g6', { tail: 0.25, gain: -5, reverb: 0.1 }),
  'Audios/collect2': sound('kalimba: e5 a5; celesta 60: . e6', { gain: -3 }),
  'Audios/collect3': sound('marimba: g5 c6; vibes 60: . e6', { step: 0.05, gain: -4 }),
  'Audios/fly1': sound('breath: c5>c6*5; harp 55: g4..g5*0.7', { gain: -5 }),
  'Audios/fly2': sound('breath: c6>c5*5; harp 55: c6..c5*0.7', { gain: -5 }),
  'Audios/decor/water-short': sound(
    'ocarina: c5>c6 . g5>e6 e5>c6? .*2 a5>g6 . d5>a5? g5>g6?; surf 70: c6*12',
    { step: 0.05, gain: -5 },
  ),

  'Audios/goal_complete': sound('celesta: g5 c6 e g*4; marimba: .*3 c5+g', { step: 0.06 }),
  'Audios/success': sound(
    `marimba: c5 e g c6*2 g5 c6+e*6; celesta 70: .*6 g6 c7*5;
     pizzicato: c3*3 g3*3 c3+c4*6; strings 60: .*6 e4+g+c5*6`,
    { step: 0.11, gain: 1 },
  ),
  'Audios/levelcomplete': sound(
    `trumpet 72: g4 c5 e g*2 e a*2 b5 c6*8; marimba: g4 c5 e g*2 e f+a*2 g+b e+c6*8;
     horn 70: c4+e*6 c+f*2 d+g e+g*8; timpani 80: c3*6 f2*2 g2 c3*8; celesta 70: .*9 c6..c7*0.5;
     drums 45: .*9 crash`,
    { step: 0.12, gain: 2, reverb: 0.4 },
  ),
  'Audios/ui_fuhuo': sound('vibes: a5*2 f*2 d*5; pizzicato: f3*2 d*2 g2*5', { step: 0.1 }),
  'Audios/lose': sound(
    'clarinet 80: e5*2 d*2 c*2 a4*6; marimba 70: c5*2 b4*2 a*2 e*6; pizzicato: a3*2 g*2 f*2 a2*6',
    { step: 0.13, gain: -1 },
  ),
};
