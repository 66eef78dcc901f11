// The decoration rooms under a roof. `fixtures` and `residents` are always there, behind and in front of the `steps`,
// which are bought in the order of their list. No step may rest on another, since two can be bought in either order.
import {
  awning, bunting, casement, chalkboard, curtains, fairyLights, hanging, hangingBasket, pendant, portrait, shelf, tapestry, wallClock,
} from './fittings.mjs';
import {
  TABLE_TOP, armchair, barrel, bed, bookcase, cabinet, cauldron, chest, counter, crate, desk, easel, houseplant, pedestal,
  roundTable, rug, stool, stove, tableLamp, tepee, toyBlocks, towelRack, vase, washstand,
} from './furniture.mjs';
import { PAPER, chequers, interior, planks } from './interiors.mjs';
import { bench, crystals, planter, rockingHorse } from './outdoor.mjs';
import { BRIGHTS, CREAM, GOLD, PINE, WALNUT, item } from './prop.mjs';
import { AIR, hang, put, stand } from './stage.mjs';

export const bedroom = {
  air: AIR.dust,
  backdrop: interior({ wall: '#c0a8f0', paper: PAPER.dots, dado: '#f4ecff', floor: planks('#e0a870'), sunAt: 0 }),
  fixtures: { window: hang(casement(340, 340, { view: 'dusk' }), 0, 830) },
  steps: {
    rug: put(rug(880, '#4fc0c8'), 0, 1700),
    curtains: hang(curtains(520, 480, '#ffb84d'), 0, 870),
    bed: stand(bed('#f2789c').scale(1.1), 0, 1480),
    nightstand: stand(cabinet(190, 200, '#fff0d4', 2).with(tableLamp('#ff9cb8'), 0, 202), -400, 1300),
    dresser: stand(cabinet(220, 300, '#6fc4e8', 3).with(item('alarm-clock', 96), -50, 302).with(vase('#ffd45c', 'tulip'), 52, 302), 395, 1300),
    picture: hang(portrait('rainbow', 170), -390, 740),
    shelf: hang(shelf(200, ['books', 'nesting-dolls'], undefined, 92), 390, 700),
    armchair: stand(armchair('#ffc04d', '#f2789c').scale(0.92), 340, 1690),
    plant: stand(houseplant('#6fc4e8', 330), -430, 1700, 'sway'),
    teddy: stand(item('teddy-bear', 200), 110, 1820),
  },
  residents: { cat: stand(item('cat', 260).flip(), -190, 1800, 'role') },
};

export const bakery = {
  air: AIR.dust,
  backdrop: interior({ wall: '#ffc4cc', paper: PAPER.stripes, dado: '#8fdcc8', floor: chequers('#fff4e0', '#b98a6a'), sunAt: 0 }),
  fixtures: { window: hang(casement(400, 300), 0, 880) },
  steps: {
    counter: stand(counter('#f2789c', ['cupcake', 'shortcake', 'doughnut', 'custard']).with(item('birthday-cake', 170), -110, 270).with(item('bellhop-bell', 80), 170, 270), 40, 1380),
    awning: hang(awning(560, '#f2566b'), 0, 600),
    oven: stand(stove('#6fc4e8').with(item('bread', 130), 0, 276), -365, 1280),
    loaves: hang(shelf(220, ['baguette-bread', 'croissant']).with(shelf(220, ['pretzel', 'bagel']), 0, -180), -375, 680),
    menu: hang(chalkboard(['cupcake', 'croissant', 'cookie']), 380, 860),
    bunting: put(bunting(980), 0, 450),
    plant: stand(houseplant('#fffaf0', 400), 420, 1330, 'sway'),
    berries: stand(crate('strawberry'), -380, 1560),
    table: stand(roundTable(330, '#8fdcc8').with(item('teapot', 130), -60, TABLE_TOP).with(item('cupcake', 96), 76, TABLE_TOP).with(stool('#f2789c'), -235, -14).with(stool('#f2789c'), 235, -14), 190, 1720),
  },
  residents: { chipmunk: stand(item('chipmunk', 240).flip(), -250, 1830, 'eager_role') },
};

export const bathroom = {
  air: AIR.bubbles,
  backdrop: interior({ wall: '#6fc8ec', paper: PAPER.tiles, floor: chequers('#f4fbff', '#a4d8ec'), sunAt: -60 }),
  fixtures: { window: hang(casement(320, 320, { shape: 'round', view: 'sea' }), -40, 820) },
  steps: {
    mat: put(rug(700, '#ff9cb8'), -20, 1690),
    washstand: stand(washstand('#ffc04d').scale(1.1), 350, 1290),
    towels: stand(towelRack(['#ff8f8f', '#ffd45c']).scale(1.1), -400, 1270),
    tub: stand(item('bathtub', 560), -50, 1500),
    mirror: hang(item('mirror', 280), 350, 860),
    shelf: hang(shelf(220, ['lotion-bottle', 'soap'], CREAM), -370, 760),
    lamp: put(pendant('#ffd45c', 230), -40, 440, 'swing'),
    fern: stand(houseplant('#ff8f8f', 420), 400, 1660, 'sway'),
    basket: stand(item('basket', 220).with(item('roll-of-paper', 100), 120, -10), -390, 1690),
  },
  residents: { duck: stand(item('duck', 240), 70, 1800, 'role') },
};

export const playroom = {
  air: AIR.dust,
  backdrop: interior({ wall: '#ffdc78', paper: PAPER.stars, dado: '#7fd0f0', floor: planks('#e8b47c'), sunAt: 0 }),
  fixtures: { window: hang(casement(300, 400, { shape: 'arch' }), 0, 930) },
  steps: {
    rug: put(rug(900, '#7ccb4e'), 0, 1680),
    tepee: stand(tepee('#f2566b').scale(1.1), -300, 1350),
    toy_shelf: stand(bookcase(260, '#f4ecff', ['teddy-bear', 'game-die', 'nesting-dolls', 'rocket']), 365, 1260),
    bunting: put(bunting(980), 0, 470),
    toy_chest: stand(chest('#3fa8d8', BRIGHTS).scale(0.9), 70, 1330),
    kite: hang(item('kite', 240), -350, 760),
    plane: put(hanging(item('small-airplane', 170), 120, 400), 360, 650, 'swing'),
    horse: stand(rockingHorse(), 340, 1600),
    blocks: stand(toyBlocks().scale(0.85), -350, 1660),
    train: stand(item('locomotive', 220), 250, 1850),
  },
  residents: { puppy: stand(item('dog', 260).flip(), -70, 1760, 'eager_role') },
};

export const greenhouse = {
  air: AIR.leaves,
  backdrop: interior({ wall: '#a8dcc0', paper: PAPER.glazing, dado: '#d98a68', floor: chequers('#e8a078', '#f3c9a0'), sunAt: 0 }),
  steps: {
    potting_bench: stand(desk(340, PINE).with(item('potted-plant', 140), -100, 172).with(item('cactus', 120), 4, 172).with(vase('#3fb8d8', 'hyacinth'), 104, 172), -310, 1280),
    palm: stand(houseplant('#3fb8d8', 600), 350, 1300, 'sway'),
    baskets: put(hangingBasket('hibiscus', 420).with(hangingBasket('blossom', 300), 190, 120), -350, 690),
    fountain: stand(item('fountain', 400), 30, 1450),
    roses: put(hangingBasket('cherry-blossom', 340), 250, 610, 'swing'),
    bench: stand(bench('#4fb8a8').scale(0.9), -330, 1600),
    tulips: stand(planter(300, ['tulip', 'hyacinth']), 350, 1600),
    sunflowers: stand(planter(360, ['sunflower'], '#fff0d4').scale(1.1), 250, 1880),
    butterflies: put(item('butterfly', 110).with(item('butterfly', 80).paint((picture) => picture.hue(190)), 130, 100), -20, 930, 'float'),
  },
  residents: { turtle: stand(item('turtle', 260).flip(), -200, 1830, 'role') },
};

export const studio = {
  air: AIR.dust,
  backdrop: interior({ wall: '#e08a6c', paper: PAPER.bricks, floor: planks('#d8b48c'), sunAt: -120 }),
  fixtures: { window: hang(casement(400, 480, { shape: 'arch', frame: '#5a5484' }), -190, 980) },
  steps: {
    rug: put(rug(820, '#ffc04d'), 0, 1700),
    paint_chest: stand(cabinet(340, 230, '#4fb8a8', 2).with(item('artist-palette', 130), -80, 232).with(vase(CREAM, 'rose'), 90, 232), -310, 1280),
    gallery: hang(portrait('parrot', 190, '#ffe9b8').with(portrait('tulip', 150, '#d8f4d0', WALNUT), 196, 70).with(portrait('sailboat', 150, undefined, CREAM), 196, -130), 180, 700),
    statue: stand(pedestal(230).with(item('amphora', 210), 0, 228), 390, 1290),
    easel: stand(easel('sunflower').scale(1.2), 70, 1520),
    lights: put(fairyLights(1000), 0, 440),
    still_life: stand(roundTable(260, CREAM).with(item('grapes', 100), -56, TABLE_TOP).with(item('pear', 96), 60, TABLE_TOP).with(item('red-apple', 80), 4, TABLE_TOP - 10), -350, 1600),
    stool: stand(stool('#6fc4e8').with(item('teapot', 110), 0, 124), 380, 1600),
    paint_pots: stand(item('bucket', 140).with(item('bucket', 110).paint((picture) => picture.hue(140)), 120, -20).shadowed(260), 210, 1840),
  },
  residents: { peacock: stand(item('peacock', 300), -140, 1850, 'role') },
};

export const wizardTower = {
  air: AIR.glitter,
  backdrop: interior({ wall: '#6a58a8', paper: PAPER.blocks, trim: '#9a8cc8', floor: chequers('#7a6cab', '#8f82bd'), sunAt: 0, light: '#c8dcff' }),
  fixtures: { window: hang(casement(300, 480, { shape: 'arch', view: 'night', frame: '#c4b8e8' }), 0, 960) },
  steps: {
    circle: put(rug(840, '#3a3a9a', GOLD), 0, 1640),
    spell_books: stand(bookcase(270, WALNUT, ['', 'scroll', '', 'hourglass-done', '']), -360, 1250),
    bench: stand(desk(320, WALNUT).with(item('alembic', 160), -60, 172).with(item('candle', 110), 90, 172).lit(90, 260, 300), 330, 1290),
    cauldron: stand(cauldron('#7fe86a').scale(1.15), 0, 1600),
    potions: hang(shelf(250, ['test-tube', 'jar', 'mushroom'], WALNUT, 86), 350, 910),
    banner: hang(tapestry('#c8385e'), 350, 700),
    clock: hang(wallClock(GOLD), -360, 500),
    crystal_ball: stand(pedestal(220).with(item('crystal-ball', 180), 0, 218).lit(0, 310, 400, '#e0b0ff'), 380, 1640),
    barrel: stand(barrel().with(item('jack-o-lantern', 140), 0, 172), -390, 1600),
    crystals: stand(crystals('#5fd8f0').scale(0.85), 260, 1890),
  },
  residents: { dragon: stand(item('dragon', 300).flip(), -200, 1850, 'role') },
};
