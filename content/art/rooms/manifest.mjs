import { art, circle, each, halo, layers, palette, path, radial, rays, rect, shine, svg, table } from '#art';
import { decorAssets } from './decor_rooms.mjs';
import { HOME_ROOMS } from './home_rooms.mjs';
import { contactShadow, sceneAssets, thumbnail } from './stage.mjs';

const logoOf = (number) => `Room/logo/${number}`;

export default {
  'Room/shadow': contactShadow([256, 64]),
  'Room/light': halo(192),
  'Room/bubble': svg(64, circle(32, 32, 29, { fill: radial('#fff0', [0.7, '#fff2'], '#fff9'), stroke: '#fffa', strokeWidth: 2 }), shine(32, 32, 29, 1)),
  'Room/petal': svg(48, path('M4,40Q4,6 44,8Q44,42 4,40Z', '#fff')),
  'Room/list_icon': art('door', 128).shadow(),
  'decor/list_icon': art('world-map', 128).shadow(),
  'decor/furniture': art('couch-and-lamp', 256).shadow(),
  'decor/area/champion': layers([690, 552],
    rect(0, 0, 690, 552, 30, palette.title), rays(345, 276, 276, '#ffe27a'), halo(460, '#ffe27a').opacity(0.6), art('trophy', 340).shadow()),

  ...decorAssets(),
  'Room/RoomConfig': table({ config: HOME_ROOMS.map(({ name, unlockLv }, i) => ({ roomName: name, unlockLv, logo: logoOf(i + 1) })) }),
  ...each(HOME_ROOMS, (room, i) => [logoOf(i + 1), thumbnail(room, room.props, 1090)]),
  ...Object.assign({}, ...HOME_ROOMS.map((room, i) => sceneAssets(`Room/home/${i + 1}`, room, room.props))),
};
