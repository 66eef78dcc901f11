// The shop's goods, from a few coins to an overflowing chest, and its awning.
import { alpha, art, circle, each, ellipse, halo, layers, linear, palette, path, rect, sparkle, star, svg, times } from '#art';

import { chests } from '../rewards/chests.mjs';

const GOODS = [320, 256];

const lyingCoin = (x, y) => [
  rect(x - 42, y - 8, 84, 32, 17, linear('#f0a21c', '#c46a0c')),
  ellipse(x, y, 42, 16, linear('#fff2a6', '#ffc52e')),
  ellipse(x, y, 28, 9, '#f7ad22'),
];
const stack = (x, y, height) => times(height, (i) => lyingCoin(x + (i % 2) * 4, y - i * 17));
const standingCoin = (x, y, r) => [
  circle(x - 3, y + 4, r, '#c9750f'),
  circle(x, y, r, linear('#ffe873', '#ffab1f')),
  circle(x, y, r * 0.76, linear('#f29a14', '#ffc93c')),
  star(x, y + 1, r * 0.55, linear('#fff7c2', '#ffdd55')),
];
const glints = [sparkle(280, 54, 20), sparkle(38, 96, 14)];
const heap = (...shapes) => svg(GOODS, ...shapes, glints);
const spill = (height) => heap(stack(50, 212, height), stack(268, 214, height - 1), standingCoin(104, 216, 30));
const among = (prize, height) => layers(GOODS, prize, spill(height)).shadow();
const chest = (kind) => layers(512, chests[kind - 1].body, chests[kind - 1].lid).tight().size(220).at(0, -4);

const STRIPE = 135;
const stripe = (i) => {
  const flap = (drop) => `M${i * STRIPE} 0h${STRIPE}v${44 + drop}a${STRIPE / 2} 48 0 0 1 -${STRIPE} 0Z`;
  return [path(flap(12), alpha(palette.ink, 0.35)), path(flap(0), i % 2 ? linear('#e8d4bd', '#fffaf0') : linear('#c92a45', '#ff6b72'))];
};

export default {
  'shop/awning': svg([12 * STRIPE, 108], times(12, stripe)),
  'shop/coins1000': heap(stack(190, 190, 3), standingCoin(124, 172, 50)).shadow(),
  'shop/coins5000': heap(stack(160, 170, 7), stack(86, 196, 4), stack(236, 198, 5), standingCoin(156, 196, 42)).shadow(),
  'shop/coins10000': among(art('money-bag', 210).at(0, 6), 3),
  'shop/coins25000': among(layers(GOODS, art('money-bag', 170).at(-56, -10).rotate(-8), art('money-bag', 210).at(34, 6)), 5),
  'shop/coins50000': among(chest(1), 6),
  'shop/coins100000': among(chest(6), 9),
  'shop/gift1': among(art('wrapped-gift', 210), 3),
  'shop/gift2': among(art('wrapped-gift', 210).hue(150), 2),
  ...each(5, (n) => [`shop/treasure${n}`, among(chest(n + 1), n + 2)]),
  'shop/thanks': layers([760, 380], halo(380, '#fff3b0'), art('party-popper', 220).at(230, 20), art('party-popper', 220).flip().at(-230, 20),
    art('shopping-bags', 310).at(0, -10).shadow()),
};
