// Champion mode: the crowned cup in its laurels.
import { art, each, ellipse, halo, layers, linear, polar, svg, times } from '#art';

const leaf = (degrees, distance, lean) => {
  const [x, y] = polar(240, 250, distance, degrees);
  return ellipse(x, y, 15, 36, { fill: linear('#b5ee6e', '#3f9e3a'), transform: `rotate(${degrees + lean} ${x} ${y})` });
};
const laurels = svg(480, [-1, 1].map((side) => times(8, (i) => [leaf(side * (55 + i * 15), 204, -side * 55), leaf(side * (55 + i * 15), 172, -side * 120)])));
const cup = layers(480, laurels, art('trophy', 310).at(0, 44).shadow(), art('crown', 170).at(0, -150));

export default {
  'champion/cup': cup,
  'champion/header': layers([760, 380], halo(380, '#fff3b0'), art('party-popper', 200).flip().at(-250, 50), art('party-popper', 200).at(250, 50), cup.size(380)),
  ...each(3, (n) => [`champion/rank_${n}`, art(`${['1st', '2nd', '3rd'][n - 1]}-place-medal`, 128)]),
};
