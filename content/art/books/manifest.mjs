import { art, halo, layers, linear, rays, rect, svg } from '#art';

const VISTA = [790, 420];
const card = svg(VISTA, rect(0, 0, ...VISTA, 40, '#fff'));
const prop = (name, size, x, y) => art(name, size).shadow().at(x, y);
// A plank whose top is at `top`, from the picture's top edge.
const shelf = (x, top, width) => rect(x, top, width, 20, 8, linear('#c98b4f', '#9a5f2e'));

// The books event: books in the week, drones at the weekend, and a golden burst where they land.
export default {
  'books/book': art('blue-book', 200).shadow(),
  'books/drone': art('helicopter', 200).shadow(),
  'books/big_book': layers(720, halo(720, '#fff3b0'), art('open-book', 460).shadow()),
  'books/glow': layers(320, svg(320, rays(160, 160, 160, '#ffe27a99', 14)), halo(260, '#fff3b0')),
  // A reading room with two bookcases, and room in the middle for the phase's book or drone.
  'books/vista': layers(VISTA,
    svg(VISTA, rect(0, 0, ...VISTA, 0, linear('#ffe7c2', '#ffd08f')), rect(0, 350, 790, 70, 0, linear('#d59a5e', '#b0713c')),
      shelf(30, 150, 230), shelf(30, 300, 230), shelf(530, 150, 230), shelf(530, 300, 230)),
    prop('books', 120, -290, -122), prop('green-book', 80, -205, -102), prop('globe-showing-europe-africa', 100, -300, 38),
    prop('ledger', 80, -210, 50), prop('owl', 100, 290, -112), prop('orange-book', 80, 210, -102),
    prop('potted-plant', 110, 300, 33), prop('books', 100, 210, 40),
    art('sparkles', 80).at(-120, -140), art('sparkles', 60).at(140, 60)).mask(card),
  'books/track_header': layers([900, 300], art('books', 260).shadow().at(-250, 0), art('closed-book', 200).rotate(-12).shadow().at(250, 10)),
};
