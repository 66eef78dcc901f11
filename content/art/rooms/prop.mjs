// What rooms are furnished with. A prop is measured from its foot, the middle of where it stands, and y points UP.
import {
  across, alpha, art, circle, darken, ellipse, group, layers, lighten, linear, mix, palette, polygon, rect, shaded, star, svg,
} from '#art';

const DRAWING_MARGIN = 14;
/** The illustrations leave this share of their size empty on every side. */
const ILLUSTRATION_MARGIN = 1 / 16;

export class Prop {
  /** A part is {picture, width, height, x, y}, placed by its centre. `footprint` is the width of the shadow. */
  constructor(parts, footprint, light = undefined) {
    Object.assign(this, { parts, footprint, light });
  }

  #moved(x, y) {
    return this.parts.map((part) => ({ ...part, x: part.x + x, y: part.y + y }));
  }
  #lightWith(other, x, y) {
    return this.light ?? (other.light && { ...other.light, x: other.light.x + x, y: other.light.y + y });
  }

  /** With another prop's foot at (x, y), in front. */
  with(other, x, y = 0) {
    return new Prop([...this.parts, ...other.#moved(x, y)], this.footprint, this.#lightWith(other, x, y));
  }
  /** The same, behind. */
  before(other, x, y = 0) {
    return new Prop([...other.#moved(x, y), ...this.parts], this.footprint, this.#lightWith(other, x, y));
  }
  lit(x, y, size, colour = '#ffe9a0') {
    return new Prop(this.parts, this.footprint, { x, y, size, colour });
  }
  shadowed(footprint) {
    return new Prop(this.parts, footprint, this.light);
  }
  /** Changes every part's picture: `item('cat', 200).paint((picture) => picture.hue(40))`. */
  paint(change) {
    return new Prop(this.parts.map((part) => ({ ...part, picture: change(part.picture) })), this.footprint, this.light);
  }
  flip() {
    const parts = this.parts.map((part) => ({ ...part, picture: part.picture.flip(), x: -part.x }));
    return new Prop(parts, this.footprint, this.light && { ...this.light, x: -this.light.x });
  }
  scale(factor) {
    const parts = this.parts.map(({ picture, width, height, x, y }) => ({
      picture: picture.size(width * factor, height * factor),
      width: width * factor, height: height * factor, x: x * factor, y: y * factor,
    }));
    const { light } = this;
    const scaledLight = light && { ...light, x: light.x * factor, y: light.y * factor, size: light.size * factor };
    return new Prop(parts, this.footprint * factor, scaledLight);
  }

  /** One picture, and where its centre lies from the foot. */
  flatten() {
    const reach = (edge) => Math.max(...this.parts.map(edge));
    const [left, right] = [-reach((part) => part.width / 2 - part.x), reach((part) => part.width / 2 + part.x)];
    const [bottom, top] = [-reach((part) => part.height / 2 - part.y), reach((part) => part.height / 2 + part.y)];
    const [width, height] = [Math.ceil(right - left), Math.ceil(top - bottom)];
    const [x, y] = [(left + right) / 2, (bottom + top) / 2];
    const picture = layers([width, height], this.parts.map((part) => part.picture.at(part.x - x, y - part.y)));
    return { picture, width, height, x, y };
  }
}

/** An illustration of the set, standing on its lower edge. */
export function item(name, size) {
  const part = { picture: art(name, size), width: size, height: size, x: 0, y: size * (0.5 - ILLUSTRATION_MARGIN) };
  return new Prop([part], size * 0.72);
}

/** A drawing of ours. */
export function drawn(width, height, ...shapes) {
  const [fullWidth, fullHeight] = [width + 2 * DRAWING_MARGIN, height + 2 * DRAWING_MARGIN];
  const upright = { transform: `translate(${fullWidth / 2} ${height + DRAWING_MARGIN}) scale(1 -1)` };
  const picture = svg([fullWidth, fullHeight], group(upright, shapes));
  return new Prop([{ picture, width: fullWidth, height: fullHeight, x: 0, y: height / 2 }], width);
}

export const [WOOD, PINE, WALNUT, CREAM] = ['#c98a4e', '#e8b878', '#8a5436', '#fff3dc'];
export const [GOLD, IRON, STONE, LEAF] = ['#ffc533', '#4d4670', '#b4aec8', '#4cb85a'];
export const BRIGHTS = ['#f2566b', '#ffc533', '#3fb8d8', '#7ccb4e', '#a071e0', '#ff8f45'];

// Shapes for `drawn`. A box is given by the middle of its lower edge, and a round thing by its centre.

export const shade = (opacity) => alpha(palette.ink, opacity);
export const tone = (colour) => linear(darken(colour, 0.12), [0.45, colour], lighten(colour, 0.24));
const sideLight = across(shade(0.14), [0.3, shade(0)], [0.75, '#fff0'], '#ffffff26');
const unflipped = (x, y, shape) => group({ transform: `translate(${x} ${y}) scale(1 -1)` }, shape);

export const flat = (x, y, width, height, fill, radius = 0) => rect(x - width / 2, y, width, height, radius, fill);

/** A rounded block, lit from the upper right, that shades what lies under it. */
export const slab = (x, y, width, height, colour, radius = 12) => [
  flat(x - 1, y - 5, width + 2, height, shade(0.14), radius),
  flat(x, y, width, height, tone(colour), radius),
  flat(x, y, width, height, sideLight, radius),
  height > 24 && width > radius * 1.4 + 30 && flat(x, y + height - 12, width - radius * 1.4 - 10, 6, '#ffffff48', 3),
];

/** A polygon with rounded corners. */
export function facet(points, colour, round = 12) {
  return polygon(points, { fill: tone(colour), stroke: tone(colour), strokeWidth: round });
}
/** Symmetrical, from a width at its bottom to another at its top. */
export function taper(x, y, bottom, top, height, colour, round = 12) {
  const corners = [[x - bottom / 2, y], [x + bottom / 2, y], [x + top / 2, y + height], [x - top / 2, y + height]];
  return [facet(corners, colour, round), polygon(corners, { fill: sideLight, stroke: sideLight, strokeWidth: round })];
}
export const ball = (x, y, radius, colour) => unflipped(x, y, circle(0, 0, radius, shaded(colour)));
/** A ball without the gloss. */
export const tuft = (x, y, radius, colour) => circle(x, y, radius, linear(darken(colour, 0.16), [0.55, colour], mix(colour, '#f4ffb0', 0.34)));
export const blob = (x, y, rx, ry, colour) => unflipped(x, y, ellipse(0, 0, rx, ry, shaded(colour)));
export const starAt = (x, y, radius, colour = GOLD) => unflipped(x, y, star(0, 0, radius, colour));
/** `make(-1)` and `make(1)`: the left and the right of a pair. */
export const pair = (make) => [make(-1), make(1)];
/** `count` of them, side by side and centred on 0. */
export const spread = (count, pitch, make) => Array.from({ length: count }, (_, i) => make((i - (count - 1) / 2) * pitch, i));
export const cycle = (list, i) => list[((i % list.length) + list.length) % list.length];

/** From 0 to 1, scattered, and always the same for the same numbers. */
export function noise(a, b = 0) {
  const value = Math.sin(a * 127.1 + b * 311.7 + 1.3) * 43758.5453;
  return Math.floor((value - Math.floor(value)) * 1000) / 1000;
}
