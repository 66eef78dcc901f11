// Item pieces, obstacles, cell layers and the targets' icons.
import { each, table } from '#art';
import big from './big_obstacles.mjs';
import icons from './icons.mjs';
import items from './items.mjs';
import cellLayers, { frames } from './layers.mjs';
import { places } from './places.mjs';
import small from './small_obstacles.mjs';

export default {
  ...each(Object.entries({ ...items, ...small, ...big, ...cellLayers }), ([name, picture]) => [`element_pic/${name}`, picture]),
  ...frames,
  ...icons,
  'element_pic/places': table(places),
};
