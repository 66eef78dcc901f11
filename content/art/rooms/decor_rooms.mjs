// The decoration rooms in their order, with the prices of their steps and the groups in which those are offered.
import { layers, table } from '#art';
import { bakery, bathroom, bedroom, greenhouse, playroom, studio, wizardTower } from './decor_indoors.mjs';
import {
  beach, campsite, coralReef, farmyard, funfair, moonBase, oasis, teaGarden, winterVillage,
} from './decor_outdoors.mjs';
import { centreOf, sceneAssets, thumbnail } from './stage.mjs';

/** Their titles are the texts area_1 to area_16. */
const ROOMS = [
  bedroom, bakery, farmyard, bathroom, beach, playroom, campsite, greenhouse,
  teaGarden, studio, winterVillage, funfair, coralReef, oasis, wizardTower, moonBase,
];

/** Potions for the first room's steps: 19 wins in all. Each later room costs a share of that more. */
const PRICES = [10, 10, 15, 15, 20, 20, 20, 25, 25, 30];
const DEARER_PER_ROOM = 0.4;
const priceOf = (step, room) => Math.round((PRICES[step] * (1 + DEARER_PER_ROOM * room)) / 5) * 5;

/** Buttons keep this far from the middle of the screen at most, and this far from each other at least. */
const BUTTON_REACH = { x: 400, y: 660 };
const BUTTON_GAP = 300;
const MOST_ON_OFFER = 3;

function withButton(placed) {
  const centre = centreOf(placed);
  const within = (axis) => Math.max(-BUTTON_REACH[axis], Math.min(BUTTON_REACH[axis], centre[axis]));
  return { ...placed, button: { x: within('x'), y: within('y') } };
}

/** Neighbours in the list are offered together, as long as their buttons stay clear of each other. */
function ordersOf(buttons) {
  let [order, offered] = [1, []];
  return buttons.map((button) => {
    const crowded = offered.some(({ x, y }) => Math.hypot(x - button.x, y - button.y) < BUTTON_GAP);
    if (crowded || offered.length === MOST_ON_OFFER) [order, offered] = [order + 1, []];
    offered.push(button);
    return order;
  });
}

/** Of a long garland, only the middle makes a picture for its button. */
function croppedIcon({ prop }) {
  const { picture, width, height } = prop.flatten();
  return width > 4 * height ? layers([height * 1.3, height], picture) : undefined;
}

function assetsOf(room, index) {
  const [number, key] = [index + 1, `decor/scenery/${index + 1}`];
  const steps = Object.entries(room.steps).map(([name, placed]) => [name, withButton(placed)]);
  const orders = ordersOf(steps.map(([, placed]) => placed.button));
  const props = { ...room.fixtures, ...Object.fromEntries(steps), ...room.residents };
  const icons = Object.fromEntries(steps.map(([name, placed]) => [`${key}/${name}_icon`, croppedIcon(placed)]).filter(([, icon]) => icon));
  const iconOf = (name) => `${key}/${name}${icons[`${key}/${name}_icon`] ? '_icon' : ''}`;
  return {
    ...sceneAssets(key, room, props),
    ...icons,
    [`decor/area/${number}`]: thumbnail(room, props, 1260),
    [`decor/decor${number}`]: table({ list: steps.map(([name], i) => ({ name, icon: iconOf(name), order: orders[i], potion: priceOf(i, index) })) }),
  };
}

export const decorAssets = () => Object.assign({}, ...ROOMS.map(assetsOf));
