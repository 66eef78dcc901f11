// What the two merge games have in common.
import { art, halo, layers, palette, path, svg } from '#art';

export default {
  'merge_shared/arrow': svg([160, 130], path('M16 46H84V16L146 65L84 114V84H16Z', {
    fill: palette.go, stroke: palette.go.bottom, strokeWidth: 12, strokeLinejoin: 'round',
  })).shadow(),
  'merge_shared/won_level': layers(300, halo(300, '#fff3b0'), art('trophy', 250).shadow()),
};
