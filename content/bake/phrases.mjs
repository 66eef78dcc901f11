// Marks the phrases of Chinese and Japanese texts, which have no spaces between words, so that the game breaks their
// lines between phrases and not inside a word.
import { pathToFileURL } from 'node:url';
import { packageFile } from './files.mjs';

/** What the game's line breaker reads as the end of a phrase. It is never drawn. */
export const PHRASE_BOUNDARY = '\u200b';

// The package's main module also loads an HTML parser and its DOM, which this has no use for; the segmenter and its
// models are plain modules of their own.
const fromPackage = async (file) => import(pathToFileURL(packageFile(`budoux/module/${file}`)).href);
const { Parser } = await fromPackage('parser.js');
const parserOf = async (model) => new Parser((await fromPackage(`data/models/${model}.js`)).model);
const PARSERS = {
  ja: await parserOf('ja'),
  'zh-Hans': await parserOf('zh-hans'),
  'zh-Hant': await parserOf('zh-hant'),
};

// Placeholders and colour tags are not words. A placeholder reads as a digit, which most of them hold.
const MARKUP = /\{\d+\}|<color=#[0-9a-fA-F]+>|<\/color>/g;
const PLACEHOLDER_STAND_IN = '0';

// Chinese numerals and the words that pick out how many or which ("每个", "两次", "这一"), in either script: the
// segmenter cuts them from the counter word or noun that follows, which is a break inside one word.
const CHINESE_COUNTS = /[〇一二两兩三四五六七八九十百千万萬几幾每这這那哪各某]/;

/** The text with PHRASE_BOUNDARY between its phrases; a text of a language without a segmenter stays as it is. */
export function markPhrases(code, text) {
  const parser = PARSERS[code];
  if (!parser) return text;
  // The words alone, and where each of their characters starts in the text.
  let words = '';
  const starts = [];
  let offset = 0;
  const addWords = (end) => {
    for (; offset < end; ++offset) {
      words += text[offset];
      starts.push(offset);
    }
  };
  for (const { 0: markup, index } of text.matchAll(MARKUP)) {
    addWords(index);
    if (markup.startsWith('{')) {
      words += PLACEHOLDER_STAND_IN;
      starts.push(index);
    }
    offset = index + markup.length;
  }
  addWords(text.length);

  const chinese = code.startsWith('zh');
  const cuts = parser.parseBoundaries(words).filter((at) => {
    const [before, after] = [words[at - 1], words[at]];
    // A line may already break at a space, a count keeps its counter word ("5个", "每个"), and a boundary must not
    // part the halves of one character.
    if (/[\s0-9]/.test(before) || (chinese && CHINESE_COUNTS.test(before))) return false;
    return !/\s/.test(after) && !/[\udc00-\udfff]/.test(after);
  });
  let marked = '';
  let from = 0;
  for (const at of cuts) {
    marked += text.slice(from, starts[at]) + PHRASE_BOUNDARY;
    from = starts[at];
  }
  return marked + text.slice(from);
}
