// The General MIDI voices that scores may name.

/** Struck and plucked notes are left to ring for at least this long (seconds), however short they are written. */
const RING = 0.45;
const struck = (program) => ({ program, ring: RING });
const held = (program) => ({ program, ring: 0 });

export const INSTRUMENTS = {
  piano: held(0),
  keys: held(4),
  celesta: struck(8),
  bells: struck(9),
  musicbox: struck(10),
  vibes: struck(11),
  marimba: struck(12),
  xylophone: struck(13),
  chimes: struck(14),
  guitar: struck(24),
  bass: held(32),
  pizzicato: struck(45),
  harp: struck(46),
  timpani: struck(47),
  strings: held(48),
  voice: held(53),
  trumpet: held(56),
  tuba: held(58),
  muted: held(59),
  horn: held(60),
  oboe: held(68),
  bassoon: held(70),
  clarinet: held(71),
  flute: held(73),
  panpipe: held(75),
  bottle: held(76),
  whistle: held(78),
  ocarina: held(79),
  pad: held(89),
  kalimba: struck(108),
  tinkle: struck(112),
  steeldrum: struck(114),
  woodblock: struck(115),
  taiko: struck(116),
  tom: struck(117),
  breath: held(121),
  surf: held(122),
  bird: held(123),
  blast: held(127),
  drums: { program: 0, ring: RING, percussion: true },
};

/** The notes of the `drums` instrument. */
export const DRUMS = {
  kick: 36, rim: 37, snare: 38, clap: 39, hat: 42, crash: 49, tambourine: 54, splash: 55, cowbell: 56,
  bongo: 60, lowbongo: 61, conga: 63, lowconga: 64, cabasa: 69, maracas: 70, guiro: 73, scrape: 74, claves: 75,
  block: 76, lowblock: 77, squeak: 78, triangle: 81, shaker: 82, jingle: 83, belltree: 84, castanets: 85,
};
