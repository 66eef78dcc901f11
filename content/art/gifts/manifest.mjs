// The emblems of the milestone, welcome-back and video gifts.
import { art, circle, halo, layers, palette, path, shaded, shine, star, svg } from '#art';

const medal = svg(480,
  path('M150 290L80 440L150 426L186 476L250 320Z', palette.alert),
  path('M330 290L400 440L330 426L294 476L230 320Z', palette.alert),
  star(240, 216, 200, palette.reward.lip, { points: 16, inner: 0.86 }),
  star(240, 208, 200, palette.reward, { points: 16, inner: 0.86 }),
  circle(240, 208, 152, '#fff6c9'),
  circle(240, 208, 140, shaded(palette.title)),
  shine(240, 208, 140));

export default {
  'gifts/medal': medal.shadow(),
  'gifts/welcome': layers([680, 460], art('balloon', 220).rotate(-14).at(-220, -90), art('balloon', 220).hue(200).rotate(14).at(220, -90),
    art('fox', 320).at(0, -60), art('wrapped-gift', 200).rotate(-10).at(-130, 120), art('bouquet', 210).at(130, 116)).shadow(),
  'gifts/cinema': layers([760, 380], halo(380, '#fff3b0'), art('popcorn', 220).rotate(-12).at(-220, 10),
    art('money-bag', 210).rotate(10).at(220, 20), art('clapper-board', 290).at(0, -30).shadow()),
};
