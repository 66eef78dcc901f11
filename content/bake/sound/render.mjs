// Score to MIDI to samples to Ogg Vorbis.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { SAMPLE_RATE, masterLoop, masterSound } from './mastering.mjs';
import { toMidi } from './midi.mjs';

const SOUND_FONT = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';

const run = promisify(execFile);

async function synthesise(midi, folder) {
  // Without its font the synthesiser only warns, and writes silence.
  if (!fs.existsSync(SOUND_FONT)) throw new Error(`${SOUND_FONT} is missing; install fluidr3mono-gm-soundfont`);
  fs.writeFileSync(path.join(folder, 'score.mid'), midi);
  const settings = ['dynamic-sample-loading=1', 'lock-memory=0', 'reverb.room-size=0.55', 'reverb.damp=0.4'];
  const options = `-niq -C0 -g 0.5 -r ${SAMPLE_RATE} -T raw -O float -F synthesised.raw`.split(' ');
  const synth = settings.flatMap((setting) => ['-o', `synth.${setting}`]);
  await run('fluidsynth', [...options, ...synth, SOUND_FONT, 'score.mid'], { cwd: folder });
  return new Float32Array(new Uint8Array(fs.readFileSync(path.join(folder, 'synthesised.raw'))).buffer);
}

async function encode(samples, channels, folder) {
  fs.writeFileSync(path.join(folder, 'mastered.raw'), new Int16Array(samples.map((sample) => sample * 0x7fff)));
  const options = `--quiet --raw --raw-chan ${channels} --raw-rate ${SAMPLE_RATE} --quality 4 --serial 1`.split(' ');
  await run('oggenc', [...options, '-o', 'sound.ogg', 'mastered.raw'], { cwd: folder });
  return fs.readFileSync(path.join(folder, 'sound.ogg'));
}

export async function renderOgg(score) {
  const { voices, step, tail, gain, loop } = score;
  const seconds = step * Math.max(...voices.map((voice) => voice.steps));
  const withTail = seconds + tail;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-sound-'));
  try {
    const stereo = await synthesise(toMidi(score, withTail), folder);
    if (loop) return await encode(masterLoop(stereo, seconds, gain), 2, folder);
    return await encode(masterSound(stereo, withTail, gain), 1, folder);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}
