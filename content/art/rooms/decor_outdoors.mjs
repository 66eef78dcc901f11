// The decoration rooms in the open; decor_indoors.mjs explains their parts.
import { linear, rect } from '#art';
import { bunting, fairyLights } from './fittings.mjs';
import { chest, crate, pedestal, pouffe, rug, stool } from './furniture.mjs';
import {
  DAY, HORIZON, clouds, craters, drifts, dusk, firs, meadow, mountains, pyramids, ridge, sea, sky, stars, sun, sunShafts, surf, trail, woods,
} from './landscapes.mjs';
import {
  balloons, barn, bench, bush, campfire, carousel, cottage, crystals, deckChair, dinghy, dome, fence, fir, flagpole, footbridge, hayBales, igloo,
  lampPost, lighthouse, logSeat, pagoda, palm, parasol, pavilion, planter, pond, rocket, rover, sandcastle, seaweed, signpost, solarPanels, stall,
  stoneLantern, surfboards, tent, tree, well, wreck,
} from './outdoor.mjs';
import { GOLD, PINE, WALNUT, item } from './prop.mjs';
import { AIR, BOTTOM, LEFT, TOP, WIDTH, put, stand } from './stage.mjs';

const hued = (prop, degrees) => prop.paint((picture) => picture.hue(degrees));
/** Beyond the sides of the design screen, for wider ones. */
const flanking = (prop, y) => [stand(prop, -690, y), stand(prop.flip(), 700, y + 60)];
const school = (fish) => fish.with(fish.scale(0.75), 130, 80).with(fish.scale(0.65), 150, -50);

export const farmyard = {
  air: AIR.leaves,
  backdrop: [
    DAY, sun(-260, 480), clouds(), ridge(960, 80, '#c4e6a0', '#a4d884', 3), ridge(1060, 50, '#f5dc78', '#e6c050', 5.5), meadow('#80c84a'),
    put(fence(30, PINE), 0, 1210), trail(-110, 1280, '#e8c48c'), flanking(bush(), 1500), dusk(0.2),
  ],
  steps: {
    apple_tree: stand(tree(undefined, '#f2566b'), 380, 1250, 'sway'),
    barn: stand(barn().scale(1.1), -110, 1290),
    hay: stand(hayBales().scale(0.85).with(item('rooster', 150), 0, 170), -380, 1440),
    well: stand(well('#3fa8c8').scale(0.85), 170, 1460),
    tractor: stand(item('tractor', 340).flip(), -330, 1690),
    sunflowers: stand(planter(230, ['sunflower']), 420, 1480),
    cow: stand(item('cow', 330), 340, 1730, 'breathe'),
    harvest: stand(crate('carrot').with(crate('tomato'), 200, -20).shadowed(380), 170, 1930),
    chicks: stand(item('baby-chick', 90).with(item('hatching-chick', 100), 96, -10), -40, 1590, 'breathe'),
  },
  residents: { pig: stand(item('pig', 240).flip(), -130, 1880, 'eager_role') },
};

export const beach = {
  air: AIR.glitter,
  backdrop: [DAY, sun(60, 500), clouds(), sea(860), surf(1240), drifts(1240, '#f8dc9c', '#c9964e'), flanking(palm().scale(0.9), 1400), dusk(0.14)],
  steps: {
    lighthouse: put(lighthouse().scale(0.68), 370, 900),
    palm: stand(palm().scale(1.1), -410, 1380, 'sway'),
    boat: put(dinghy().scale(1.1), 90, 960, 'float'),
    juice_bar: stand(stall('#2fc0c8', ['pineapple', 'tropical-drink', 'watermelon']).scale(0.95), 320, 1490),
    surfboards: stand(surfboards().scale(0.85), 0, 1430),
    lounger: stand(parasol('#f2566b').with(deckChair('#3f9fdc'), 90, -30), -320, 1760),
    sandcastle: stand(sandcastle().with(item('bucket', 110), 170, -16), 230, 1790),
    dolphin: put(item('dolphin', 160).paint((picture) => picture.recolour('#c4cdf0')), -150, 1010, 'float'),
    beach_toys: stand(item('ring-buoy', 160).with(item('volleyball', 110), 120, -14).shadowed(260), 270, 1990),
  },
  residents: { crab: stand(item('crab', 190), -60, 1910, 'eager_role') },
};

export const campsite = {
  air: AIR.fireflies,
  backdrop: [
    sky('#171452', [0.55, '#46399c'], [0.85, '#b06ab0']), stars(110), sun(250, 450, '#fff2c0', 66), mountains('#4a449c', '#c4c0f0'), firs(HORIZON + 60, '#25506e'),
    meadow('#2f7f68', []), trail(60, 1240, '#8a7a7c'), flanking(fir('#2a8068').scale(1.2), 1450), dusk(0.4),
  ],
  steps: {
    firs: stand(fir('#2f9070').scale(1.3).before(fir('#287c68'), 170, 50), -410, 1300, 'sway'),
    lights: put(fairyLights(1240), 0, 800),
    tent: stand(tent('#ff8f45').scale(1.1), 200, 1370),
    signpost: stand(signpost().with(item('owl', 130), 0, 322), -220, 1420),
    campfire: stand(campfire().scale(1.1), 0, 1680, 'breathe'),
    telescope: stand(item('telescope', 290), 400, 1570),
    log: stand(logSeat().with(item('banjo', 190), -30, 60), -350, 1680),
    supplies: stand(item('backpack', 190).with(item('wood', 140), 140, -6).shadowed(300), 270, 1850),
    toadstools: stand(item('mushroom', 140).with(item('mushroom', 90), 96, -12), -400, 1860),
  },
  residents: { hedgehog: stand(item('hedgehog', 200).flip(), -80, 1900, 'role') },
};

export const teaGarden = {
  air: AIR.petals,
  backdrop: [
    sky('#8fb8f8', [0.5, '#ffd8e8'], [0.85, '#fff2d8']), sun(0, 520, '#fff0e0'), clouds('#ffe8f0'), mountains('#a8a4e0'), woods(HORIZON + 20, '#8cc898'),
    meadow('#86c868', ['#ffc4dc', '#ffffff']), trail(-200, 1270, '#e6dcd8'), flanking(tree('#ff9cc4').scale(0.8), 1420), dusk(0.18),
  ],
  steps: {
    pagoda: stand(pagoda('#dc4a48').scale(1.1), -220, 1280),
    pond: put(pond(600).with(item('lotus', 90), 170, -60).with(item('lotus', 70), -190, -50).with(item('swan', 120), 0, -74), 190, 1600),
    cherry_tree: stand(tree('#ff9cc4', '#ffffff').scale(1.05), 330, 1290, 'sway'),
    bamboo: stand(item('pine-decoration', 260), -420, 1460),
    bridge: put(footbridge('#e6504a').scale(1.2), 190, 1580),
    lantern: stand(stoneLantern(), -230, 1540),
    paper_lanterns: put([-330, -110, 110, 330].reduce((all, x) => all.with(item('red-paper-lantern', 130), x, -42 + (x / 810) ** 2 * 90), fairyLights(WIDTH)), 0, 470),
    tea_table: stand(stool(WALNUT).scale(1.3).with(item('teapot', 130), 0, 160).with(pouffe('#dc4a48').scale(0.7), -180, -6).with(pouffe('#3f7f8e').scale(0.7), 180, -6).shadowed(420), 240, 2010),
  },
  residents: { deer: stand(item('deer', 320).flip(), -300, 1880, 'role') },
};

export const winterVillage = {
  air: AIR.snow,
  backdrop: [
    sky('#3a4ab0', [0.5, '#8a9ce8'], [0.85, '#ffd4dc']), stars(40), mountains('#94a4e4'), firs(HORIZON + 50, '#6a94c0'), drifts(HORIZON + 40, '#dfeaff', '#8aa4e0'),
    flanking(fir(undefined, true), 1420), dusk(0.16),
  ],
  steps: {
    firs: stand(fir(undefined, true).scale(1.25).before(fir('#2a8468', true), -170, 40), 420, 1260),
    cabin: stand(cottage({ wall: '#c98a5a', roof: '#b8485a', door: '#2f9a68', glass: '#ffd45c', snow: true }).scale(1.05), -180, 1290),
    rink: put(pond(620, '#9fdcf8', '#f4f8ff'), -170, 1800),
    igloo: stand(igloo().scale(0.9), 340, 1450),
    lamp: stand(lampPost(), -440, 1540),
    festive_tree: stand(item('christmas-tree', 420).with(item('wrapped-gift', 110), -120, -14).with(hued(item('wrapped-gift', 90), 160), 120, -16), 20, 1540),
    lights: put(fairyLights(1240), 0, 560),
    snowman: stand(item('snowman-without-snow', 310), 360, 1760),
    sled: stand(item('sled', 230), 280, 1950),
  },
  residents: { penguin: stand(item('penguin', 220), -190, 1820, 'eager_role') },
};

export const funfair = {
  air: AIR.glitter,
  backdrop: [
    sky('#5a48c0', [0.45, '#e884c0'], [0.85, '#ffd890']), stars(24), clouds('#ffc8dc'), woods(HORIZON + 20, '#8a68b8'), meadow('#62b864'), put(fence(30), 0, 1200),
    trail(0, 1260, '#f6d4b0'), flanking(lampPost(), 1500), dusk(0.25),
  ],
  steps: {
    wheel: stand(item('ferris-wheel', 760), 220, 1240),
    big_top: stand(item('circus-tent', 540), -290, 1310),
    bunting: put(bunting(1240), 0, 520),
    carousel: stand(carousel().scale(0.85), 290, 1560),
    sweets: stand(stall('#3fb8d8', ['popcorn', 'lollipop', 'soft-ice-cream']).scale(0.85), -340, 1640),
    fireworks: put(item('sparkles', 170).lit(0, 80, 360), -330, 740, 'float'),
    balloons: stand(balloons().scale(0.85), -30, 1560, 'sway'),
    bench: stand(bench('#f2568e').scale(0.85).with(item('teddy-bear', 130), 60, 86), 320, 1880),
    drum: stand(item('drum', 170), -390, 1850),
  },
  residents: { elephant: stand(item('elephant', 300).flip(), -90, 1900, 'role') },
};

export const coralReef = {
  air: AIR.bubbles,
  backdrop: [
    rect(LEFT, TOP, WIDTH, BOTTOM - TOP, 0, linear('#5fe0f0', [0.25, '#28a4e0'], [0.55, '#1f64c0'])), ridge(960, 130, '#2478c8', '#1f64c0', 1), ridge(1100, 70, '#2a62b4', '#2456a4', 4),
    drifts(1240, '#e6d6a0', '#8a9cb8'), sunShafts(), flanking(seaweed('#2fa888', 640), 1460), dusk(0.3),
  ],
  steps: {
    wreck: stand(wreck(), 170, 1320),
    kelp: stand(seaweed('#3fc080', 640), -410, 1370, 'sway'),
    ruins: stand(pedestal(330, '#cfe0f0').with(pedestal(190, '#cfe0f0'), 150, -30).with(item('amphora', 150), 150, 158).shadowed(320), -250, 1460),
    fish: put(school(item('tropical-fish', 150).paint((picture) => picture.recolour('#ffb02e'))), -230, 640, 'drift'),
    coral: stand(item('coral', 330), 370, 1600),
    jellyfish: put(hued(item('jellyfish', 200), 90).lit(0, 110, 380, '#ffc0f0'), 330, 620, 'float'),
    treasure: stand(chest(WALNUT).lit(0, 170, 420), 20, 1680),
    anchor: stand(item('anchor', 260), -380, 1740),
    pearl: stand(item('oyster', 190).with(hued(item('coral', 170), -60), 140, 0).shadowed(300), 270, 1910),
    turtle: put(item('turtle', 210).flip(), -170, 960, 'drift'),
  },
  residents: { octopus: stand(item('octopus', 250), -140, 1930, 'role') },
};

export const oasis = {
  air: AIR.dust,
  backdrop: [
    sky('#48a8e8', [0.5, '#b4e4f0'], [0.85, '#ffe6b0']), sun(-120, 520, '#fff0b0', 96), pyramids(), ridge(1120, 50, '#f5c078', '#e8a860', 1), drifts(1220, '#f8cf88', '#c9803e'),
    flanking(item('cactus', 300), 1500), dusk(0.18),
  ],
  steps: {
    spring: put(pond(520, '#2fc8d8', '#d9a878'), 260, 1530),
    pavilion: stand(pavilion('#c8407a'), -220, 1340),
    palms: stand(palm(-1).before(palm().scale(0.72), 70, 20), 350, 1420, 'sway'),
    carpet: put(rug(560, '#7a48c0', GOLD).with(pouffe('#f2566b').scale(0.75), -130, -10).with(pouffe('#2fc0c8').scale(0.75), 130, -10).with(item('teapot', 110).paint((picture) => picture.recolour(GOLD)), 0, -30), -250, 1600),
    jars: stand(item('amphora', 220).with(item('amphora', 150), 100, -16).shadowed(220), -450, 1470),
    flamingo: stand(item('flamingo', 250), 400, 1780, 'breathe'),
    pennant: stand(flagpole('#2fc0c8').scale(0.9), 60, 1380),
    treasure: stand(chest('#c8407a').scale(0.8), 310, 2020),
    cactus: stand(item('cactus', 210), -420, 1880),
  },
  residents: { camel: stand(item('camel', 340).flip(), -70, 2000, 'role') },
};

export const moonBase = {
  air: AIR.glitter,
  backdrop: [
    sky('#0f0c3a', [0.55, '#2c2078'], [0.9, '#6a48b0']), stars(170), sun(-280, 540, '#6ab8ff', 70), put(item('globe-showing-americas', 280), -280, 665),
    ridge(1060, 80, '#8078b8', '#6a62a4', 2), ridge(1160, 26, '#bab4dc', '#8f88bc', 5), craters('#a49ecc'), flanking(crystals('#c58cff'), 1520), dusk(0.3),
  ],
  steps: {
    dome: stand(dome('#ff8f45').before(item('deciduous-tree', 210), -100, 70).before(item('potted-plant', 150), 120, 76), -220, 1320),
    rocket: stand(rocket('#f2566b'), 340, 1290),
    antenna: stand(item('satellite-antenna', 260), -400, 1560),
    panels: stand(solarPanels(), 330, 1560),
    planet: put(item('ringed-planet', 230), 300, 560, 'float'),
    flag: stand(flagpole('#ff8f45'), -60, 1560),
    saucer: put(item('flying-saucer', 220), 20, 860, 'drift'),
    rover: stand(rover('#3fb8d8'), 270, 1860),
    crystals: stand(crystals('#5fe8c8').scale(0.8), -410, 1810),
  },
  residents: { visitor: stand(item('alien-monster', 200).paint((picture) => picture.recolour('#6ad84e')), -120, 1900, 'eager_role') },
};
