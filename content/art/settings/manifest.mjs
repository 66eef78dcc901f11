// The icons of the settings, and the pictures of the small notices.
import { art, halo, layers } from '#art';

const white = (name) => art(name, 160).wash('#fff', 0.85);

export default {
  'settings/music': white('musical-note'),
  'settings/sound': white('speaker-high-volume'),
  'settings/hint': white('light-bulb'),
  'settings/globe': art('globe-showing-europe-africa', 160),
  'settings/letter': art('love-letter', 340).shadow(),
  'settings/privacy': art('locked-with-key', 340).shadow(),
  'settings/soon': layers(340, art('construction', 290).at(0, 20), art('sparkles', 120).at(108, -108)).shadow(),
  'settings/rate': layers([760, 380], halo(380, '#fff3b0'), art('sparkling-heart', 160).rotate(-16).at(-240, 20),
    art('sparkling-heart', 130).rotate(16).at(240, 0), art('fox', 330).at(0, -14).shadow()),
};
