import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import test from 'node:test';
import { SAMPLE_RATE } from '../sound/mastering.mjs';
import { renderOgg } from '../sound/render.mjs';
import { music, sound } from '../sound/score.mjs';

async function samplesOf(score) {
  const raw = execFileSync('oggdec', ['--quiet', '--raw', '-o', '-', '-'], { input: await renderOgg(score) });
  return new Int16Array(new Uint8Array(raw).buffer);
}
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

test('the notation gives keys and times', () => {
  const [{ notes, steps }] = sound('harp: c4 bb*2 . c5+e e..c6*0.5 g4>c5').voices;
  const written = notes.map(({ key, start }) => `${key}@${start}`).join(' ');
  assert.equal(written, '60@0 70@1 72@4 76@4 76@5 79@5.5 81@6 84@6.5 67@7');
  assert.deepEqual([steps, notes.at(-1).slide], [8, [5]]);
});

test('a piece whose bars or voices do not line up is refused', () => {
  assert.throws(() => music('harp: c*8 | c*7 | c', { bpm: 100 }), /harp: bar 2/);
  assert.throws(() => music('harp: c*24; bass: c*16', { bpm: 100 }), /bass: 16 steps/);
});

test('sounds start at once and come out equally loud', async () => {
  const quiet = await samplesOf(sound('marimba 40: .*5 c5'));
  const loud = await samplesOf(sound('marimba 120: c5'));
  assert.ok(peakOf(quiet.subarray(0, SAMPLE_RATE / 50)) > peakOf(quiet) / 2);
  assert.ok(Math.abs(peakOf(quiet) / peakOf(loud) - 1) < 0.25);
});

test('a loop lasts exactly its bars, and its last note rings on into its start', async () => {
  const samples = await samplesOf(music('vibes: .*7 c5 |', { bpm: 120 }));
  assert.equal(samples.length, 2 * 2 * SAMPLE_RATE);
  assert.ok(peakOf(samples.subarray(0, 1000)) > peakOf(samples.subarray(-1000)) / 2);
});
