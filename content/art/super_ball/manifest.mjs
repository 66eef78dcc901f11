// The super ball, and the stage on which it is introduced.
import { art, badge, circle, group, layers, linear, palette, path, rect, sparkle, star, svg, times } from '#art';
import { colourBall } from '../rewards/boosters.mjs';

const STAGE = [790, 500];
const beam = (x, colour) => path(`M${x - 24} 0H${x + 24}L${395 + (395 - x) * 0.5 + 130} 500H${395 + (395 - x) * 0.5 - 130}Z`, linear(`${colour}b0`, `${colour}00`));
const confetti = [palette.red, palette.yellow, palette.blue, palette.green, palette.pink];

export default {
  'element/super_lightball': layers(512, svg(512, star(256, 256, 254, palette.reward, { points: 12, inner: 0.8 })), colourBall.size(500, 500)),
  'super_ball/ten_wins': layers(320, art('trophy', 270).shadow(), badge('x10', 124).at(90, 90)),
  'super_ball/stage': svg(STAGE, group({ clip: rect(0, 0, ...STAGE, 40) },
    rect(0, 0, ...STAGE, 0, linear('#1c1660', '#5b3fd5')),
    beam(70, '#ff7bd0'), beam(720, '#6fe8ff'),
    times(22, (i) => circle((i * 173 + 40) % 790, (i * 97 + 30) % 500, 7 + (i % 3) * 4, confetti[i % 5])),
    times(9, (i) => sparkle((i * 263 + 90) % 790, (i * 151 + 70) % 500, 14 + (i % 3) * 6, '#ffffff')))),
};
