// Where the board shows some of its pictures away from the middle of their cells, in units right and up, and at what
// scale. The pictures are drawn to meet their neighbours from there, and the board reads the same numbers from the
// table `element_pic/places`, so that the two cannot drift apart.

/** By a track's end, as the side on which it is open (below, above, right, left), and by a bend's shape. */
export const TRACK_HEAD_PLACES = [[-1, -2], [-1, 2], [2, 0], [-2, 0]];
export const TRACK_BEND_PLACES = [[3, 2.5], [-3.8, 2.5], [2.5, -3], [-2.5, -3]];
/** By a gun head's heading (down, up, right, left), and by a bend of its tube's shape. */
export const GUN_HEAD_PLACES = [[-10, -9], [10, 9], [5, -5], [-5, -5]];
export const GUN_BEND_PLACES = [[5.5, 9], [-9, 5.5], [9, -5], [-10, -9]];
/** A group's frame tiles are drawn larger than a cell, and shown at this share of their size. */
export const FRAME_SCALE = 0.572;
/** An open oven's door lies as a tray along its foot: where the door's middle goes, and the share of its width and
 * height that it keeps. */
export const OVEN_TRAY_PLACE = [0, -25.5];
export const OVEN_TRAY_SCALE = [1.24, 0.31];

export const places = {
  trackHeads: TRACK_HEAD_PLACES,
  trackBends: TRACK_BEND_PLACES,
  gunHeads: GUN_HEAD_PLACES,
  gunBends: GUN_BEND_PLACES,
  frameScale: FRAME_SCALE,
  ovenTrayPlace: OVEN_TRAY_PLACE,
  ovenTrayScale: OVEN_TRAY_SCALE,
};
