import { art, halo, layers, rays, svg } from '#art';

// The books event: books in the week, drones at the weekend, and a golden burst where they land.
export default {
  'books/book': art('blue-book', 200).shadow(),
  'books/drone': art('helicopter', 200).shadow(),
  'books/big_book': layers(720, halo(720, '#fff3b0'), art('open-book', 460).shadow()),
  'books/glow': layers(320, svg(320, rays(160, 160, 160, '#ffe27a99', 14)), halo(260, '#fff3b0')),
  'books/track_header': layers([900, 300], art('books', 260).shadow().at(-250, 0), art('closed-book', 200).rotate(-12).shadow().at(250, 10)),
};
