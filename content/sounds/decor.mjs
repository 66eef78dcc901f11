import { sound } from '#score';

export default {
  // A piece of furniture lands after 0.4 s; what hangs or floats only chimes.
  'Audios/decor/001': sound('harp 70: g5 e c; woodblock: .*7 c4; marimba: .*7 c4+g . e5 g c6*2', { gain: -2 }),
  'Audios/decor/002': sound('harp: c5..c6; celesta 80: .*7 e6+g*4', { gain: -3 }),
};
