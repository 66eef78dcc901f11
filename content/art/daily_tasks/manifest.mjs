import { art, circle, glossy, halo, layers, palette, radial, rect, svg } from '#art';

// The screen lays the day's picture on the sheet.
const clipboard = svg([340, 380],
  glossy(10, 30, 320, 380, palette.wood, { radius: 40 }),
  rect(38, 62, 264, 330, 20, palette.paper),
  circle(170, 178, 112, radial('#ffe27a', '#ffe27a00')),
  circle(170, 28, 24, palette.steel),
  glossy(100, 26, 140, 54, palette.steel, { radius: 20, lip: 6 }));

export default {
  'UI/task/header': layers([760, 380],
    halo(380, '#fff3b0'),
    art('wrapped-gift', 200).rotate(-12).shadow().at(-240, 44),
    art('alarm-clock', 196).rotate(12).shadow().at(240, 44),
    clipboard),
};
