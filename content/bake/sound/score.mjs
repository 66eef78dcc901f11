// What sound files import as '#score'. It reads the notation described in docs/content.md into timed notes.
import { DRUMS, INSTRUMENTS } from './instruments.mjs';

const SEMITONES = { c: 0, d: 2, e: 4, f: 5, g: 7, a: 9, b: 11 };
const PENTATONIC = [0, 2, 4, 7, 9];
const STRESS = { '!': 1.2, '?': 0.65, '': 1 };
const DEFAULT_VELOCITY = 90;
const MOST_VOICES = 15;
/** In seconds. */
const MUSIC_TAIL = 4;
/** In semitones. */
export const WIDEST_SLIDE = 24;

/** Reads one line of a score. Times are in steps. */
class VoiceReader {
  notes = [];
  steps = 0;
  #octave = 5;

  constructor(instrument, velocity, bar) {
    Object.assign(this, { instrument, velocity, bar });
  }

  read(token) {
    if (token === '|') return this.#checkBar();
    const [, body, written = '1', stress] = token.match(/^(.+?)(?:\*(\d*\.?\d+))?([!?]?)$/);
    const length = Number(written);
    const velocity = Math.min(127, Math.round(this.velocity * STRESS[stress]));
    for (const chord of this.#chordsOf(body)) {
      this.notes.push(...chord.map((note) => ({ ...note, start: this.steps, length, velocity })));
      this.steps += length;
    }
  }

  #checkBar() {
    if (this.bar && this.steps % this.bar !== 0) throw new Error(`bar ${Math.ceil(this.steps / this.bar)} is not whole`);
  }

  #chordsOf(body) {
    if (body === '.') return [[]];
    if (body.includes('..')) return this.#run(...this.#keys(body, '..')).map((key) => [{ key }]);
    if (!body.includes('>')) return [this.#keys(body, '+').map((key) => ({ key }))];
    const [key, ...through] = this.#keys(body, '>');
    const slide = through.map((target) => target - key);
    if (slide.some((span) => Math.abs(span) > WIDEST_SLIDE)) throw new Error(`"${body}" slides more than two octaves`);
    return [[{ key, slide }]];
  }

  #run(from, to) {
    const keys = Array.from({ length: Math.abs(to - from) + 1 }, (_, i) => from + i * Math.sign(to - from));
    return keys.filter((key) => key === from || key === to || PENTATONIC.includes(key % 12));
  }

  #keys(body, separator) {
    return body.split(separator).map((name) => this.#key(name));
  }

  #key(name) {
    if (this.instrument.percussion) {
      if (!DRUMS[name]) throw new Error(`no drum "${name}"; there are ${Object.keys(DRUMS).join(', ')}`);
      return DRUMS[name];
    }
    const [, letter, accidental, octave] = name.match(/^([a-g])([#b]?)([0-8]?)$/) ?? [];
    if (!letter) throw new Error(`"${name}" is not a note`);
    if (octave) this.#octave = Number(octave);
    return 12 * (this.#octave + 1) + SEMITONES[letter] + ({ '#': 1, b: -1 }[accidental] ?? 0);
  }
}

function readVoice(line, bar) {
  const [, name, velocity = DEFAULT_VELOCITY, tokens] = line.match(/^(\w+)(?: (\d+))?:(.*)$/s) ?? [];
  if (!name) throw new Error(`"${line}" does not begin with "instrument:"`);
  if (!INSTRUMENTS[name]) throw new Error(`no instrument "${name}"; there are ${Object.keys(INSTRUMENTS).join(', ')}`);
  const reader = new VoiceReader(INSTRUMENTS[name], Number(velocity), bar);
  try {
    for (const token of tokens.match(/\S+/g) ?? []) reader.read(token);
  } catch (error) {
    throw new Error(`${name}: ${error.message}`);
  }
  return { name, instrument: reader.instrument, notes: reader.notes, steps: reader.steps };
}

function readVoices(notation, bar) {
  const lines = notation.split(';').map((line) => line.trim()).filter(Boolean);
  if (lines.length === 0 || lines.length > MOST_VOICES) throw new Error(`a score has 1 to ${MOST_VOICES} voices`);
  return lines.map((line) => readVoice(line, bar));
}

/**
 * A one-off sound. `step`, and the `tail` in which the last notes die away, are in seconds; `gain` is in decibels from
 * the common level, and `reverb` from 0 to 1.
 */
export function sound(notation, { step = 0.06, tail = 0.7, gain = 0, reverb = 0.25 } = {}) {
  return { voices: readVoices(notation), step, tail, gain, reverb, loop: false };
}

/** A piece that loops seamlessly. A step is half a beat, and a voice shorter than the longest repeats. */
export function music(notation, { bpm, beats = 4, gain = 0, reverb = 0.45 }) {
  const written = readVoices(notation, 2 * beats);
  const steps = Math.max(...written.map((voice) => voice.steps));
  const voices = written.map((voice) => {
    if (steps % voice.steps !== 0) throw new Error(`${voice.name}: ${voice.steps} steps do not go evenly into ${steps}`);
    const pass = (_, i) => voice.notes.map((note) => ({ ...note, start: note.start + i * voice.steps }));
    return { ...voice, steps, notes: Array.from({ length: steps / voice.steps }, pass).flat() };
  });
  return { voices, step: 30 / bpm, tail: MUSIC_TAIL, gain, reverb, loop: true };
}
