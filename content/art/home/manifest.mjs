import { art, ellipse, halo, layers, linear, palette, path, rays, rect, sparkle, glossy, svg, times } from '#art';

const drape = 'M0 0H560Q520 420 340 700Q400 1100 370 1500H0Z';

// The hall of champions, drawn for the widest screen.
const hall = svg([1620, 2160],
  rect(0, 0, 1620, 2160, 0, linear('#2a1a66', '#7a3fb8')),
  rays(810, 1000, 1300, '#ffd9664d', 18),
  rect(0, 1440, 1620, 720, 0, linear('#5b2a8f', '#2d1659')),
  path('M620 1440H1000L1260 2160H360Z', linear('#e63950', '#a11f38')),
  path(drape, linear('#ff5c70', '#a11f38')),
  path(drape, { fill: linear('#ff5c70', '#a11f38'), transform: 'translate(1620 0) scale(-1 1)' }),
  ellipse(810, 1500, 400, 60, { fill: '#1a1030', opacity: 0.4, blur: 14 }),
  glossy(470, 1380, 680, 130, palette.reward, { radius: 36 }),
  glossy(570, 1280, 480, 116, palette.reward, { radius: 32 }),
  times(22, (i) => sparkle(380 + ((i * 397) % 860), 380 + ((i * 251) % 860), 12 + (i % 4) * 8, '#fff3b0')));

export default {
  'home/tab_shop': art('shopping-bags', 200),
  'home/tab_home': art('house-with-garden', 200),
  'home/tab_album': art('framed-picture', 200),
  'home/champion_bg': layers([1620, 2160], hall, halo(900, '#fff3b0').at(0, -60), art('trophy', 520).shadow().at(0, -30), art('crown', 260).at(0, -400)),
};
