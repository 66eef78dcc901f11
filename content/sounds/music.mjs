// The three pieces, all in C major, so that every sound fits whichever is playing.
import { music } from '#score';

/** The bass's root and fifth, then three notes for the middle voices, placed so that they move little between chords. */
const CHORDS = {
  C: 'c3 g2 e4 g4 c5',
  Dm: 'd3 a2 d4 f4 a4',
  Em: 'e2 b2 e4 g4 b4',
  F: 'f2 c3 f4 a4 c5',
  G: 'g2 d3 d4 g4 b4',
  G7: 'g2 d3 f4 g4 b4',
  Am: 'a2 e2 e4 a4 c5',
};

/** Plays a one-bar figure over each chord. In it, R is the root, F the fifth, and L, M, H the low, middle and high note. */
function over(chords, figure) {
  const bar = (chord) => figure.replace(/[RFLMH]/g, (role) => CHORDS[chord].split(' ')['RFLMH'.indexOf(role)]);
  return chords.split(' ').map(bar).join(' | ');
}

const HOME = 'C Am F G C Em Dm G F G Em Am Dm G7 C G';
const home = `
  marimba 96:
    e5*2 g e c*2 d e   | c*3 a4 .*2 c5 e   | f*2 a f c*2 d e   | d*4 .*2 c d |
    e*2 g e c6*2 b5 a  | g*3 e .*2 g b4    | d5*2 f a g*2 f e  | d*4 .*4 |
    .*32                                                       |
    f5*2 a f d*2 e f   | g*2 b g f*2 e d   | c*2 e g c6*4      | .*4 g4? b? d5? f? |;
  pizzicato 58: ${over(HOME, '.*2 L+M+H*2 .*2 L+H M?')};
  flute 68:
    .*64 |
    a5*3 c6 a5*2 f*2   | g*3 b g*2 d*2     | e*2 g*2 b*3 a     | a*6 .*2 | .*32 |;
  bass 68: ${over(HOME, 'R*3 R? F*3 .')};
  celesta 64: .*28 g5 b d6 g | .*28 b5 d6 g b5 | .*28 e6 c a5 c6 | .*20 e6 g c7*2 | .*8 |;
  pad 34: ${over(HOME, 'L+M+H*8')};
  drums 66: shaker shaker? rim? shaker? shaker shaker? rim? shaker? |`;

// Heard for minutes on end under the board's own sounds, so it stays low and leaves gaps.
const LEVEL = 'C Em F G C Am Dm G Am Em F C Dm Em F G F G C G7';
const level = `
  vibes 86:
    g4*2 c5*2 e*3 d    | b4*6 .*2          | a*2 c5*2 f*3 e    | d*6 .*2 |
    g4*2 c5*2 e*2 g*2  | e*3 c a4*4        | f*2 a*2 d5*3 c    | b4*6 .*2 |
    .*32                                                       |
    f5*3 e d*2 a4*2    | g5*3 e b4*4       | a*2 c5*2 f*2 a*2  | g*6 .*2 |
    a*3 g f*2 c*2      | d*3 e d*2 b4*2    | c5*8              | .*8 |;
  kalimba 66: ${over(LEVEL, 'L . H M? . H? M .')};
  clarinet 70:
    .*64 |
    e5*3 d c*2 a4*2    | b*3 g e*4         | f*2 a*2 c5*2 d*2  | e*6 .*2 | .*64 |;
  bass 64: ${over(LEVEL, 'R*3 F*3 R*2?')};
  pad 33: ${over(LEVEL, 'L+M+H*8')};
  drums 54: lowconga shaker? shaker bongo? . shaker? conga? shaker? | lowconga shaker? shaker bongo? . bongo? shaker . |`;

const BOOT = 'C Em F C Dm Am F G C Em F Am Dm G7 C G7';
const boot = `
  celesta 100:
    g5*2 c6*2 e*2  | d*3 b5 g*2    | a*2 c6*2 f*2  | e*6 |
    f*3 e d*2      | e*2 c*2 a5*2  | c6*3 a5 f*2   | g*6 |
    g*2 c6*2 e*2   | g*3 e b5*2    | a*2 f6*2 a*2  | e*4 c*2 |
    d*2 f*2 a5*2   | b*3 c6 d*2    | c*6           | .*6 |;
  harp 62: ${over(BOOT, 'R L M H M? L?')};
  strings 37: ${over(BOOT, 'L+M+H*6')};
  bass 56: ${over(BOOT, 'R*5 .')}`;

export default {
  'Audios/music/home': music(home, { bpm: 100 }),
  'Audios/music/level': music(level, { bpm: 104, gain: -2 }),
  'Audios/music/boot': music(boot, { bpm: 88, beats: 3 }),
};
