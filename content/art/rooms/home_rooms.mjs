// The rooms behind the home screen. What matters lies between y 400 and 1650, which the interface leaves free. Props are
// listed back to front, which is also the order in which a new room is furnished; the last is the room's character.
import { linear, rect } from '#art';
import {
  casement, curtainedWindow, curtains, fairyLights, hanging, hangingBasket, marquee, pendant, portrait, shelf, wallClock, wallCupboard,
} from './fittings.mjs';
import {
  TABLE_TOP, armchair, bookcase, cabinet, crate, desk, fireplace, floorLamp, fridge, houseplant, loudspeaker, piano, pouffe, roundTable, rug,
  sofa, stool, stove, tableLamp, vase,
} from './furniture.mjs';
import { PAPER, chequers, interior, lanes, planks } from './interiors.mjs';
import { DAY, HORIZON, clouds, deck, dusk, meadow, ridge, sea, sun, trail, woods } from './landscapes.mjs';
import { bench, bush, cottage, deckChair, dinghy, fence, lighthouse, planter, tree } from './outdoor.mjs';
import { CREAM, GOLD, WALNUT, ball, blob, drawn, flat, item, slab, spread } from './prop.mjs';
import { AIR, hang, put, stand } from './stage.mjs';

const pin = (x, y) => [blob(x, y + 34, 23, 37, '#a89cd8'), blob(x, y + 34, 20, 35, '#f4f0ff'), flat(x, y + 56, 17, 34, '#f4f0ff'), ball(x, y + 98, 14, '#f4f0ff'), flat(x, y + 72, 18, 8, '#e6485e')];
const pins = () => drawn(190, 140, spread(4, 46, (x) => pin(x, 20)), spread(3, 48, (x) => pin(x, 10)), spread(2, 50, (x) => pin(x, 0)));
const bowlingBall = (x, y, radius, colour) =>
  [ball(x, y + radius, radius, colour), [[0.1, 1.5], [0.42, 1.36], [0.2, 1.1]].map(([dx, dy]) => ball(x + dx * radius, y + dy * radius, radius * 0.11, '#2e2448'))];
const ballRack = () => drawn(280, 190, spread(2, 220, (x) => slab(x, 0, 20, 100, '#c8cde2', 8)),
  spread(3, 86, (x, i) => bowlingBall(x, 100, 42, ['#f2566b', '#3fb8d8', '#7ccb4e'][i])), slab(0, 80, 280, 30, '#f2568e'));
const pinBays = [-322, 0, 322].map((x) => [rect(x - 146, 976, 292, 224, 26, '#ffc533'), rect(x - 132, 990, 264, 212, 16, linear('#170f38', '#4a3a90'))]);

export const HOME_ROOMS = [
  {
    name: 'Living room', unlockLv: 1, air: AIR.dust,
    backdrop: interior({ wall: '#ffc890', paper: PAPER.stripes, dado: '#f6e3c4', floor: planks('#d08e52'), sunAt: 0 }),
    props: {
      window: hang(curtainedWindow(340, 400, '#f2677a'), 0, 960),
      picture: hang(portrait('sunflower', 150), -385, 660),
      shelf: hang(shelf(190, ['books', 'cactus'], undefined, 88), 385, 820),
      rug: put(rug(860, '#e85a78'), 0, 1530),
      lamp: stand(floorLamp('#ffd45c'), -370, 1290),
      plant: stand(houseplant('#e8845a', 400), 400, 1300, 'sway'),
      sofa: stand(sofa('#3f9fdc', ['#ffd45c', '#ff9cb8']), 0, 1350),
      table: stand(roundTable(210, CREAM).with(item('teapot', 110), 0, TABLE_TOP).scale(0.92), 330, 1510),
      wool: stand(item('yarn', 90), 10, 1560),
      cat: stand(item('cat', 270).flip(), -190, 1590, 'role'),
    },
  },
  {
    name: 'Kitchen', unlockLv: 21, air: AIR.dust,
    backdrop: interior({ wall: '#8fdcc8', paper: PAPER.tiles, floor: chequers('#fff1d8', '#f09a80'), sunAt: 0 }),
    props: {
      window: hang(casement(290, 330).with(curtains(400, 300, '#ffd45c'), 0, 100), 20, 880),
      cupboard: hang(wallCupboard(230, '#fff0d4'), -350, 690),
      shelf: hang(shelf(230, ['honey-pot', 'jar']), -350, 900),
      clock: hang(wallClock('#f2566b'), 365, 640),
      fridge: stand(fridge('#ff8f8f'), 375, 1270),
      counter: stand(cabinet(450, 280, '#4fb0d8').with(item('bread', 120), -120, 280).with(item('potted-plant', 130), 130, 280).with(item('cheese-wedge', 90), 0, 280), 20, 1265),
      stove: stand(stove('#fff0d4').with(item('teapot', 130), 50, 278), -340, 1270),
      stool: stand(stool('#ffc533'), 400, 1500),
      table: stand(roundTable(340, '#f2677a').with(item('birthday-cake', 140), -50, TABLE_TOP - 6).with(item('glass-of-milk', 84), 84, TABLE_TOP), 170, 1510),
      apples: stand(crate('red-apple').scale(0.85), -420, 1460),
      dog: stand(item('dog', 280).flip(), -190, 1610, 'eager_role'),
    },
  },
  {
    name: 'Cottage garden', unlockLv: 41, air: AIR.leaves,
    backdrop: [
      DAY, sun(280, 500), clouds(), ridge(1000, 70, '#a8e0b0', '#8fd49a', 1), woods(HORIZON, '#62bd78'), meadow('#74c94e'),
      put(fence(30), 0, 1210), trail(50, 1270, '#f3d9a4'), dusk(0.25),
    ],
    props: {
      cloud: put(item('cloud', 240), -60, 600, 'drift'),
      tree: stand(tree(undefined, '#f2566b').scale(1.1), -390, 1270, 'sway'),
      cottage: stand(cottage().scale(1.05), 50, 1280),
      roses: stand(bush(undefined, '#ff8fb8'), 400, 1320),
      bench: stand(bench('#ffb84d').scale(0.85), -310, 1440),
      tulips: stand(planter(300, ['tulip', 'sunflower']), 330, 1500),
      butterfly: put(item('butterfly', 84), 330, 1190, 'float'),
      basket: stand(item('basket', 140).before(item('carrot', 100), 10, 50), -380, 1610),
      rabbit: stand(item('rabbit', 230), -150, 1610, 'eager_role'),
    },
  },
  {
    name: 'Bowling alley', unlockLv: 71, air: AIR.glitter,
    backdrop: [interior({ wall: '#5a44b0', paper: PAPER.stars, trim: '#ff8fc0', floor: lanes('#efbc78', '#4a3a90'), light: '#ffd0f0' }), pinBays],
    props: {
      lights: put(fairyLights(1000), 0, 560),
      sign: hang(marquee('bowling', '#f2568e').scale(1.15), 0, 890),
      cups: hang(shelf(170, ['trophy'], GOLD, 130), -385, 880),
      medals: hang(portrait('sports-medal', 150, '#9fe6ff'), 385, 860),
      left_pins: stand(pins(), -322, 1205),
      right_pins: stand(pins(), 322, 1205),
      pins: stand(pins().scale(1.15), 0, 1215),
      rack: stand(ballRack(), 360, 1490),
      snacks: stand(stool('#3fb8d8').with(item('popcorn', 130), 0, 124), -410, 1500),
      ball: stand(drawn(110, 110, bowlingBall(0, 0, 55, '#8d4be0')), 30, 1490),
      penguin: stand(item('penguin', 290), -150, 1620, 'bowler'),
    },
  },
  {
    name: 'Library', unlockLv: 101, air: AIR.dust,
    backdrop: interior({ wall: '#3f9484', paper: PAPER.diamonds, dado: '#9a6240', trim: '#e8b878', floor: planks('#a86c44'), light: '#ffd890' }),
    props: {
      left_books: stand(bookcase(260, WALNUT, ['', 'amphora', '', 'hourglass-done', '', 'books']), -365, 1245),
      right_books: stand(bookcase(261, WALNUT, ['scroll', '', 'trophy', '', 'potted-plant', '']), 365, 1245),
      painting: hang(portrait('sailboat', 230, '#ffe2b0'), 0, 690),
      rug: put(rug(860, '#c8405a', GOLD), 0, 1530),
      fireplace: stand(fireplace('#c9705a').with(item('mantelpiece-clock', 130), 0, 398).with(item('candle', 100), -160, 398).with(item('candle', 100), 160, 398), 0, 1255),
      armchair: stand(armchair('#f0a63c', '#c8405a'), 300, 1500),
      table: stand(roundTable(200, CREAM).with(tableLamp('#7ccb4e'), 0, TABLE_TOP).scale(0.9), -390, 1480),
      pouffe: stand(pouffe('#3fa8c8'), -130, 1610),
      owl: put(item('owl', 220), -130, 1520, 'role'),
    },
  },
  {
    name: 'Seaside veranda', unlockLv: 151, air: AIR.glitter,
    backdrop: [DAY, sun(190, 620), clouds(), sea(900), put(lighthouse().scale(0.5), -250, 940), deck(planks('#e6b67c'))],
    props: {
      boat: put(dinghy(), 150, 1030, 'float'),
      flowers: put(hangingBasket('hibiscus', 300), 340, 720, 'swing'),
      buoy: hang(item('ring-buoy', 170), 10, 1240),
      rug: put(rug(820, '#35b4cc'), 0, 1540),
      plant: stand(houseplant('#fffaf0', 440), -420, 1340, 'sway'),
      chair: stand(deckChair('#ff7a59').scale(1.2), -190, 1430),
      other_chair: stand(deckChair('#ffc533').scale(1.2), 350, 1430),
      table: stand(roundTable(220, CREAM).with(item('tropical-drink', 110), -40, TABLE_TOP).with(item('pineapple', 120), 44, TABLE_TOP), 80, 1490),
      crab: stand(item('crab', 130), -400, 1600),
      flamingo: stand(item('flamingo', 330).flip(), -170, 1640, 'role'),
    },
  },
  {
    name: 'Music room', unlockLv: 221, air: AIR.glitter,
    backdrop: interior({ wall: '#d890c8', paper: PAPER.diamonds, dado: '#8a5aa8', trim: '#ffe6b0', floor: chequers('#f6e6d8', '#9a7ac0'), sunAt: 0 }),
    props: {
      window: hang(curtainedWindow(330, 430, '#c8385e', { shape: 'arch', view: 'dusk' }), 0, 930),
      violin: hang(portrait('violin', 170, '#ffe2b0'), -385, 690),
      trumpet: hang(portrait('trumpet', 170, '#b8e6ff'), 385, 690),
      rug: put(rug(840, '#3f8fc8', GOLD), 0, 1540),
      speaker: stand(loudspeaker('#5a4a94').with(item('radio', 140), 0, 288), -390, 1290),
      piano: stand(piano('#8a4a3c').with(vase('#3fb8d8', 'rose'), -160, 396).with(item('candle', 100), 170, 396), 0, 1330),
      lamp: stand(floorLamp('#ff9cb8'), 390, 1300),
      stool: stand(stool('#c8385e'), 20, 1420),
      drum: stand(item('drum', 210), 330, 1520),
      notes: put(item('musical-notes', 110).paint((picture) => picture.recolour(GOLD)), -300, 1350, 'float'),
      poodle: stand(item('poodle', 290).flip(), -200, 1620, 'eager_role'),
    },
  },
  {
    name: 'Attic', unlockLv: 301, air: AIR.glitter,
    backdrop: interior({ wall: '#4a56b0', paper: PAPER.boards, trim: '#c9975e', floor: planks('#9a6a58'), sunAt: 0, light: '#c8dcff' }),
    props: {
      window: hang(casement(520, 520, { shape: 'round', view: 'night', frame: '#f0c060' }), 0, 1060),
      lights: put(fairyLights(1000), 0, 520),
      planet: put(hanging(item('ringed-planet', 150), 110, 520), -385, 780, 'swing'),
      lamp: put(pendant('#ff8f45', 500), 385, 750, 'swing'),
      rug: put(rug(860, '#7a56d0', GOLD), 0, 1530),
      desk: stand(desk(300).with(item('globe-showing-europe-africa', 120), -66, 172).with(item('books', 110), 66, 172), -340, 1300),
      books: stand(bookcase(230, WALNUT, ['', 'rocket', '']), 385, 1260),
      telescope: stand(item('telescope', 440), 60, 1440),
      pouffe: stand(pouffe('#f2677a'), 390, 1520),
      cat: stand(item('cat', 260).paint((picture) => picture.recolour('#e6e0f6')).flip(), -190, 1600, 'role'),
    },
  },
];
