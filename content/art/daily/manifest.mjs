// The daily sign-in's calendar.
import { art, glossy, halo, layers, palette, rect, svg, text } from '#art';

const calendar = svg(256,
  glossy(24, 36, 208, 204, palette.paper, { radius: 36 }),
  glossy(24, 30, 208, 72, palette.alert, { radius: 30 }),
  [72, 164].map((x) => rect(x, 10, 20, 52, 10, palette.steel)),
  text('7', 128, 164, 124, palette.title));

export default {
  'daily/calendar': calendar,
  'daily/header': layers([760, 380], halo(380, '#fff3b0'),
    art('balloon', 170).rotate(-14).at(-290, -50), art('balloon', 170).hue(200).rotate(14).at(290, -60),
    art('wrapped-gift', 210).rotate(-12).at(-190, 30), art('money-bag', 210).rotate(10).at(190, 30),
    calendar.size(300).rotate(-5).at(0, -30).shadow()),
};
