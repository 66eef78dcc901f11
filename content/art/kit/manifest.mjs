// White shapes that the kit and the effects tint.
import { circle, halo, line, path, polar, rays, rect, sparkle, star, svg, times } from '#art';

export default {
  'kit/rays': svg(512, rays(256, 256, 256, '#ffffff', 12)),
  'kit/glow': halo(256, '#ffffff'),
  'kit/sparkle': svg(96, sparkle(48, 48, 46, '#fff')),
  'kit/star': svg(64, star(32, 34, 28, '#fff')),
  'kit/dot': svg(64, circle(32, 32, 24, '#fff')),
  'kit/ring': svg(256, circle(128, 128, 116, { fill: 'none', stroke: '#fff', strokeWidth: 16 })),
  'kit/confetti': svg(64, rect(6, 18, 52, 28, 6, '#fff')),
  'kit/spinner': svg(160, times(10, (i) => circle(...polar(80, 80, 60, -i * 36), 8 + i * 0.7, { fill: '#fff', opacity: 0.2 + i * 0.088 }))),
  'kit/bubble_tail': svg([72, 44], path('M5 0V6L32 37Q36 41 40 37L67 6V0Z', '#fffaf0'), line('M4 6L32 37Q36 41 40 37L68 6', '#e2bd85', 6)),
};
