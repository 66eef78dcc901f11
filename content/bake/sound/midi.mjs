// Writes a score as a single-track MIDI file.
import { WIDEST_SLIDE } from './score.mjs';

const TICKS_PER_BEAT = 1000;
/** A file that sets no tempo plays two beats a second. */
const TICKS_PER_SECOND = 2 * TICKS_PER_BEAT;
const BENDS_PER_SECOND = 250;
const PERCUSSION_CHANNEL = 9;
const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND] = [0x80, 0x90, 0xb0, 0xc0, 0xe0];
const [DATA_ENTRY, PAN, REVERB, PARAMETER_LOW, PARAMETER_HIGH] = [6, 10, 91, 100, 101];
const END_OF_TRACK = [0xff, 0x2f, 0];
/** Where a piece's voices sit, first to last; 64 is the centre. */
const SEATING = [64, 48, 80, 64, 40, 88];

function bend(channel, semitones) {
  const value = Math.min(0x3fff, Math.round(0x2000 * (1 + semitones / WIDEST_SLIDE)));
  return [BEND | channel, value & 0x7f, value >> 7];
}

function slideEvents(channel, start, length, slide) {
  const points = [0, ...slide];
  const count = Math.ceil(length * BENDS_PER_SECOND);
  return Array.from({ length: count }, (_, i) => {
    const place = ((i + 1) / count) * slide.length;
    const leg = Math.min(Math.floor(place), slide.length - 1);
    const semitones = points[leg] + (points[leg + 1] - points[leg]) * (place - leg);
    return [start + (length * i) / count, bend(channel, semitones)];
  });
}

function noteEvents({ instrument, notes }, channel, step) {
  return notes.flatMap(({ key, start, length, velocity, slide }, i) => {
    // A ringing note must be let go before its key is struck again, or that release would cut the new note short.
    const again = notes.slice(i + 1).find((note) => note.key === key)?.start ?? Infinity;
    const end = Math.min(start * step + Math.max(length * step, instrument.ring), again * step);
    return [
      [start * step, bend(channel, 0)],
      [start * step, [NOTE_ON | channel, key, velocity]],
      ...(slide ? slideEvents(channel, start * step, length * step, slide) : []),
      [end, [NOTE_OFF | channel, key, 0]],
    ];
  });
}

function voiceEvents(voice, index, { step, reverb, loop }) {
  const channel = voice.instrument.percussion ? PERCUSSION_CHANNEL : index + (index >= PERCUSSION_CHANNEL ? 1 : 0);
  const controls = [
    // Parameter 0 is the range of the pitch bend.
    [PARAMETER_HIGH, 0],
    [PARAMETER_LOW, 0],
    [DATA_ENTRY, WIDEST_SLIDE],
    [REVERB, Math.round(reverb * 127)],
    [PAN, SEATING[loop ? index % SEATING.length : 0]],
  ];
  return [
    [0, [PROGRAM | channel, voice.instrument.program]],
    ...controls.map((control) => [0, [CONTROL | channel, ...control]]),
    ...noteEvents(voice, channel, step),
  ];
}

function variableLength(value) {
  const bytes = [value & 0x7f];
  for (let rest = value >> 7; rest > 0; rest >>= 7) bytes.unshift(0x80 | (rest & 0x7f));
  return bytes;
}

function chunk(type, bytes) {
  const head = Buffer.alloc(8, type);
  head.writeUInt32BE(bytes.length, 4);
  return Buffer.concat([head, Buffer.from(bytes)]);
}

/** The file lasts `seconds`, since the synthesiser stops where it ends. */
export function toMidi(score, seconds) {
  const events = [...score.voices.flatMap((voice, i) => voiceEvents(voice, i, score)), [seconds, END_OF_TRACK]]
    .map(([time, bytes]) => ({ tick: Math.round(time * TICKS_PER_SECOND), bytes }))
    .sort((a, b) => a.tick - b.tick);
  const track = events.flatMap(({ tick, bytes }, i) => [...variableLength(tick - (events[i - 1]?.tick ?? 0)), ...bytes]);
  const header = [0, 0, 0, 1, TICKS_PER_BEAT >> 8, TICKS_PER_BEAT & 0xff];
  return Buffer.concat([chunk('MThd', header), chunk('MTrk', track)]);
}
