// What a player's profile can wear: avatars, the banners that frame them, and charms.
import { alpha, art, circle, each, glossy, layers, lighten, linear, palette, polar, rays, rect, shaded, svg, times, group } from '#art';

const backing = (colour) => svg(256, glossy(0, 0, 256, 256, colour, { radius: 60, lip: 12, gloss: 0.3 }));
const avatar = (face, colour) => layers(256, backing(colour), face.shadow().at(0, -4));

const stillAvatars = [
  ['fox', 'frame'], ['cat-face', 'purple'], ['dog-face', 'blue'], ['panda', 'green'], ['rabbit-face', 'pink'], ['bear', 'yellow'],
  ['frog', 'orange'], ['koala', 'red'], ['monkey-face', 'ice'], ['tiger-face', 'title'], ['hamster', 'go'], ['penguin', 'pink'],
];
const animatedAvatars = [['unicorn', 'title'], ['lion', 'blue'], ['dragon-face', 'red']];
/** The face of each avatar, by its id. */
export const avatarFaces = [...stillAvatars, ...animatedAvatars].map(([face]) => face);
const radiant = (colour) =>
  layers(256, backing(colour), group({ clip: rect(0, 0, 256, 244, 60) }, rays(128, 124, 210, lighten(colour.top, 0.7))));

// A banner is 360 units wide around an avatar of 256: a rim with studs, a crest on top, and a trinket for each side.
const banners = [
  { colour: palette.reward, stud: palette.red, crest: 'crown', side: art('wing', 130).recolour('#ffd45e') },
  { colour: palette.green, stud: palette.yellow, crest: 'blossom', side: art('herb', 130) },
  { colour: palette.blue, stud: palette.ice, crest: 'glowing-star', side: art('wing', 130).recolour('#cdeeff') },
  { colour: palette.pink, stud: palette.paper, crest: 'strawberry', side: art('soft-ice-cream', 130).rotate(20) },
  { colour: palette.purple, stud: palette.reward, crest: 'gem-stone', side: art('wing', 130).recolour('#d9a6ff') },
];

function rim({ colour, stud }) {
  const ring = (stroke, strokeWidth, y = 0) => rect(52, 52 + y, 256, 256, 62, { fill: 'none', stroke, strokeWidth });
  const studs = [...times(4, (i) => polar(180, 180, 155, 45 + i * 90)), [180, 308]];
  return svg(360,
    ring(colour.lip, 32, 3),
    ring(linear(lighten(colour.top, 0.2), colour.bottom), 26),
    ring(alpha('#fff', 0.45), 5, -3),
    studs.map(([x, y]) => [circle(x, y + 1, 16, colour.lip), circle(x, y, 13, shaded(stud))]));
}

const charms = [
  ['penguin', 'ice'], ['dog', 'blue'], ['cat', 'purple'], ['duck', 'frame'], ['pig', 'green'],
  ['rabbit', 'pink'], ['hedgehog', 'go'], ['chipmunk', 'title'], ['deer', 'green'], ['fox', 'blue'],
];

const medal = (animal, colour) => layers(400,
  svg(400,
    times(16, (i) => circle(...polar(200, 204, 160, i * 22.5), 34, palette.reward.lip)),
    times(16, (i) => circle(...polar(200, 196, 160, i * 22.5), 34, palette.reward)),
    circle(200, 196, 168, linear('#fff2a6', '#ffa21f')),
    circle(200, 196, 146, colour.lip),
    circle(200, 199, 140, linear(lighten(colour.top, 0.35), colour.bottom))),
  art(animal, 230).shadow().at(0, -4));

export default {
  ...each(stillAvatars, ([face, colour], id) => [`tuandui/vorn_userlogo/${id}`, avatar(art(face, 206), palette[colour])]),
  ...each(animatedAvatars, ([face], i) => [`UI/info/avatar/face${stillAvatars.length + i}`, art(face, 210).shadow()]),
  ...each(animatedAvatars, ([, colour], i) => [`UI/info/avatar/back${stillAvatars.length + i}`, radiant(palette[colour])]),
  'UI/info/avatar/default': avatar(art('bust-in-silhouette', 180).wash('#f1eefa', 0.85), palette.stone),
  ...each(banners, (banner, i) => [`UI/info/banner/rim${i + 1}`, rim(banner)]),
  ...each(banners, ({ crest }, i) => [`UI/info/banner/crest${i + 1}`, art(crest, 160).shadow()]),
  ...each(banners, ({ side }, i) => [`UI/info/banner/side${i + 1}`, side.shadow()]),
  ...each(charms, ([animal, colour], i) => [`UI/info/charm/${i + 1}`, medal(animal, palette[colour])]),
};
