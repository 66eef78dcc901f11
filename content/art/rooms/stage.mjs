// Turns a scene into its pictures and the table that the game builds it from. A scene is laid out on the design screen,
// with x from its middle and y DOWN from its top. It reaches beyond that screen, to cover wider and narrower ones.
import { alpha, group, halo, layers, palette, rect, svg, table } from '#art';

export const [LEFT, RIGHT, TOP, BOTTOM] = [-810, 810, -220, 2380];
export const [WIDTH, HEIGHT] = [RIGHT - LEFT, BOTTOM - TOP];
const MIDDLE = 1080;
/** Pixels to a unit. Backdrops are soft, and all that needs a sharp edge is a prop. */
const BACKDROP_DENSITY = 0.6;
const MOST_PIXELS_OF_A_PROP = 500000;
const SHADOW_SPREAD = 1.3;
/** A prop's foot is its front edge, so most of its shadow lies behind that. */
const SHADOW_SETBACK = 9;
const WALL_SHADOW_ROOM = 48;

/** On the ground, with a shadow. `motion` is one of the game's idle motions. */
export const stand = (prop, x, y, motion = 'still') => ({ prop, x, y, motion, shadow: prop.footprint * SHADOW_SPREAD });
/** Flat on the ground, afloat, or in the air. */
export const put = (prop, x, y, motion = 'still') => ({ prop, x, y, motion, shadow: 0 });
/** On the wall. */
export const hang = (prop, x, y, motion = 'still') => ({ ...put(prop, x, y, motion), onWall: true });

function flattened({ prop, onWall }) {
  const flat = prop.flatten();
  if (!onWall) return flat;
  const [width, height] = [flat.width + WALL_SHADOW_ROOM, flat.height + WALL_SHADOW_ROOM];
  return { ...flat, width, height, picture: layers([width, height], flat.picture.shadow({ x: -6, y: 9, blur: 6, opacity: 0.28 })) };
}

const shadowSize = (width) => [width, Math.min(width * 0.2, 30 + width * 0.07)];
export const contactShadow = (size) => halo(size, palette.ink).opacity(0.42);

/** A placed prop as layers of the whole stage. */
function painted(placed) {
  const { picture, x, y } = flattened(placed);
  const at = (layer, right, up) => layer.at(placed.x + right, placed.y - up - MIDDLE);
  const { light } = placed.prop;
  return [
    placed.shadow > 0 && at(contactShadow(shadowSize(placed.shadow)), 0, SHADOW_SETBACK),
    at(picture, x, y),
    light && at(halo(light.size, light.colour).opacity(0.4), light.x, light.y),
  ];
}

/** Shapes and placed props, back to front, as one picture. */
function backdropOf(parts) {
  const runs = [];
  for (const part of parts.flat(Infinity).filter(Boolean)) {
    if (typeof part !== 'string') runs.push(part);
    else if (Array.isArray(runs.at(-1))) runs.at(-1).push(part);
    else runs.push([part]);
  }
  const drawing = (shapes) => svg([WIDTH, HEIGHT], group({ transform: `translate(${-LEFT} ${-TOP})` }, shapes));
  return layers([WIDTH, HEIGHT], runs.map((run) => (Array.isArray(run) ? drawing(run) : painted(run))));
}

const rgb = (colour) => parseInt(alpha(colour, 1).slice(1, 7), 16);
const point = (x, y) => ({ x: Math.round(x), y: Math.round(y) });

/** The middle of a placed prop, in the game's units. */
export function centreOf(placed) {
  const { x, y } = placed.prop.flatten();
  return point(placed.x + x, MIDDLE - placed.y + y);
}

/** The manifest entries of a scene: its table at `key`, and its pictures under it. */
export function sceneAssets(key, { backdrop, air }, props) {
  const assets = { [`${key}/backdrop`]: backdropOf(backdrop).size(WIDTH * BACKDROP_DENSITY, HEIGHT * BACKDROP_DENSITY) };
  const rows = Object.entries(props).map(([name, placed]) => {
    const { picture, width, height, x, y } = flattened(placed);
    const density = Math.min(1, Math.sqrt(MOST_PIXELS_OF_A_PROP / (width * height)));
    assets[`${key}/${name}`] = density < 1 ? picture.size(width * density, height * density) : picture;
    const { light } = placed.prop;
    return {
      name,
      picture: `${key}/${name}`,
      foot: point(placed.x, MIDDLE - placed.y + SHADOW_SETBACK),
      centre: point(x, y - SHADOW_SETBACK),
      size: point(width, height),
      shadow: point(...shadowSize(placed.shadow)),
      motion: placed.motion,
      light: light && { centre: point(light.x, light.y - SHADOW_SETBACK), size: light.size, colour: rgb(light.colour) },
      button: placed.button,
    };
  });
  assets[key] = table({ backdrop: `${key}/backdrop`, air: { ...air, colour: rgb(air.colour) }, props: rows });
  return assets;
}

const [THUMBNAIL_VIEW, THUMBNAIL_SIZE] = [[1400, 1120], [690, 552]];

/** The furnished scene around the height `y`, with round corners. */
export function thumbnail({ backdrop }, props, y) {
  const whole = layers([WIDTH, HEIGHT], backdropOf(backdrop), Object.values(props).map(painted));
  const corners = svg(THUMBNAIL_SIZE, rect(0, 0, ...THUMBNAIL_SIZE, 30, '#fff'));
  return layers(THUMBNAIL_VIEW, whole.at(0, MIDDLE - y)).size(THUMBNAIL_SIZE).mask(corners);
}

/** What drifts through a scene. Speeds are units a second, and directions degrees counter-clockwise from the right. */
export const AIR = {
  dust: { picture: 'kit/glow', colour: '#fff6d0', size: 26, speed: 14, direction: 100, rate: 3 },
  fireflies: { picture: 'kit/glow', colour: '#f4ff9a', size: 44, speed: 26, direction: 80, rate: 4 },
  glitter: { picture: 'kit/sparkle', colour: '#fff3b0', size: 34, speed: 10, direction: 90, rate: 4 },
  bubbles: { picture: 'Room/bubble', colour: '#ffffff', size: 44, speed: 70, direction: 90, rate: 3 },
  snow: { picture: 'kit/dot', colour: '#ffffff', size: 18, speed: 90, direction: 260, rate: 16 },
  petals: { picture: 'Room/petal', colour: '#ffc4dc', size: 30, speed: 70, direction: 235, rate: 4 },
  leaves: { picture: 'Room/petal', colour: '#b8e878', size: 28, speed: 60, direction: 225, rate: 2 },
};
