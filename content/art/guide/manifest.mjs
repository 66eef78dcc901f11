// The tutorial's character and pointers.
import { alpha, art, palette, path, rect, svg } from '#art';

const arrow = 'M80 16L146 96H108V176H52V96H14Z';

export default {
  'guide/girl': art('woman-artist', 512),
  // The portrait that the overlay's speech frame shows at its own size.
  'guide/girl_portrait': art('woman-artist', 250),
  'guide/hand': art('backhand-index-pointing-up', 256).recolour('#f4eefc').outline(palette.ink, 6).shadow(),
  'guide/arrow': svg([160, 192],
    path(arrow, { fill: '#fff', stroke: '#fff', strokeWidth: 26 }),
    path(arrow, { fill: palette.reward, stroke: palette.reward, strokeWidth: 12 }),
    rect(86, 60, 12, 104, 6, alpha('#fff', 0.5))).shadow(),
};
