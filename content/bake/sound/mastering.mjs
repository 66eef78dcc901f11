// Brings the synthesiser's interleaved stereo samples to their final length and level.

export const SAMPLE_RATE = 44100;

const fromDecibels = (decibels) => 10 ** (decibels / 20);
/** Of a sound's loudest moment, and of a piece as a whole. Both leave room for several sounds at once. */
const SOUND_LEVEL = fromDecibels(-19);
const MUSIC_LEVEL = fromDecibels(-28);
const HIGHEST_PEAK = fromDecibels(-5);
/** Relative to the sound's peak. */
const AUDIBLE = fromDecibels(-42);
const SILENCE = 1e-4;
const MOMENT = SAMPLE_RATE / 10;
const LEAD_IN = 32;
const RUMBLE_HERTZ = 70;
const SHRILL_HERTZ = 6500;

const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The root mean square of the loudest stretch of `window` samples. */
function loudnessOf(samples, window) {
  let [sum, loudest] = [0, 0];
  for (let i = 0; i < samples.length; i++) {
    sum += samples[i] ** 2 - (i >= window ? samples[i - window] ** 2 : 0);
    loudest = Math.max(loudest, sum);
  }
  return Math.sqrt(loudest / window);
}

function levelled(samples, level, window, gain) {
  const peak = peakOf(samples);
  if (peak < SILENCE) throw new Error('is silent; its notes may be out of the range of their instrument');
  const factor = Math.min((level * fromDecibels(gain)) / loudnessOf(samples, window), HIGHEST_PEAK / peak);
  return samples.map((sample) => sample * factor);
}

function lowPass(samples, hertz) {
  const follow = 1 - Math.exp((-2 * Math.PI * hertz) / SAMPLE_RATE);
  let value = 0;
  return samples.map((sample) => (value += follow * (sample - value)));
}

/** Mixes down, takes the edge off the treble, and drops the rumble that small speakers cannot play. */
function softMono(stereo) {
  const mono = new Float32Array(stereo.length / 2).map((_, i) => stereo[2 * i] + stereo[2 * i + 1]);
  const rumble = lowPass(mono, RUMBLE_HERTZ);
  return lowPass(mono.map((sample, i) => sample - rumble[i]), SHRILL_HERTZ);
}

/** Mono samples that start at once and fade away within `longest` seconds. */
export function masterSound(stereo, longest, gain) {
  const mono = softMono(stereo).subarray(0, Math.round(longest * SAMPLE_RATE));
  const threshold = peakOf(mono) * AUDIBLE;
  const isAudible = (sample) => Math.abs(sample) >= threshold;
  const samples = mono.slice(Math.max(0, mono.findIndex(isAudible) - LEAD_IN), mono.findLastIndex(isAudible) + 1);
  const fade = Math.floor(samples.length / 2);
  for (let i = 0; i < fade; i++) samples[samples.length - 1 - i] *= i / fade;
  return levelled(samples, SOUND_LEVEL, MOMENT, gain);
}

/** Stereo samples of exactly `seconds`. What rings on past the end is mixed into the start, so the loop has no seam. */
export function masterLoop(stereo, seconds, gain) {
  const length = 2 * Math.round(seconds * SAMPLE_RATE);
  const samples = new Float32Array(length);
  stereo.forEach((sample, i) => (samples[i % length] += sample));
  return levelled(samples, MUSIC_LEVEL, length, gain);
}
