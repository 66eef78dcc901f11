import { circle, each, halo, path, radial, shine, svg, table } from '#art';
import { HOME_ROOMS } from './home_rooms.mjs';
import { contactShadow, sceneAssets, thumbnail } from './stage.mjs';

const logoOf = (number) => `Room/logo/${number}`;

export default {
  'Room/shadow': contactShadow([256, 64]),
  'Room/light': halo(192),
  'Room/bubble': svg(64, circle(32, 32, 29, { fill: radial('#fff0', [0.7, '#fff2'], '#fff9'), stroke: '#fffa', strokeWidth: 2 }), shine(32, 32, 29, 1)),
  'Room/petal': svg(48, path('M4,40Q4,6 44,8Q44,42 4,40Z', '#fff')),

  'Room/RoomConfig': table({ config: HOME_ROOMS.map(({ name, unlockLv }, i) => ({ roomName: name, unlockLv, logo: logoOf(i + 1) })) }),
  ...each(HOME_ROOMS, (room, i) => [logoOf(i + 1), thumbnail(room, room.props, 1090)]),
  ...Object.assign({}, ...HOME_ROOMS.map((room, i) => sceneAssets(`Room/home/${i + 1}`, room, room.props))),
};
