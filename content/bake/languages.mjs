// Turns the per-feature text files, which hold every language of a key side by side, into one file per language.
import { assetOfBytes } from './copies.mjs';
import { markPhrases } from './phrases.mjs';
import { otherVoiceIn } from './voice.mjs';

/** Language code to the name of the file that the game asks for. */
export const LANGUAGE_FILES = {
  en: 'English',
  'zh-Hans': '中文简体',
  'zh-Hant': '繁体中文',
  de: '德语',
  fr: '法语',
  it: '意大利',
  ja: '日本',
  pt: '葡萄牙语',
  ko: '韩语',
  ru: '俄语',
  es: '西班牙',
};
const CODES = Object.keys(LANGUAGE_FILES);

const placeholdersOf = (text) => [...new Set(text.match(/\{\d+\}/g))].sort().join('');

function problemWith(texts) {
  const missing = CODES.filter((code) => typeof texts?.[code] !== 'string' || texts[code] === '');
  if (missing.length > 0) return `lacks ${missing.join(', ')}`;
  const unknown = Object.keys(texts).filter((code) => !CODES.includes(code));
  if (unknown.length > 0) return `has the unknown language ${unknown.join(', ')}`;
  const unlike = CODES.filter((code) => placeholdersOf(texts[code]) !== placeholdersOf(texts.en));
  if (unlike.length > 0) return `has other placeholders in ${unlike.join(', ')} than in English`;
  const voiced = CODES.map((code) => [code, otherVoiceIn(code, texts[code])]).filter(([, forms]) => forms.length > 0);
  if (voiced.length > 0) {
    const list = voiced.map(([code, forms]) => `${code} (${forms.map((form) => `"${form}"`).join(', ')})`);
    return `speaks in the other voice in ${list.join(', ')}`;
  }
  return undefined;
}

export function languageAssets(sources) {
  const merged = new Map();
  for (const source of sources.list('languages', /\.json$/)) {
    for (const [key, texts] of Object.entries(sources.json(source) ?? {})) {
      const problem = problemWith(texts);
      const first = merged.get(key);
      if (problem) sources.report(source, `"${key}" ${problem}`);
      else if (!first) merged.set(key, { source, texts });
      else if (first.texts.en !== texts.en) {
        sources.report(source, `"${key}" is "${texts.en}" here but "${first.texts.en}" in ${first.source}`);
      }
    }
  }
  return CODES.map((code) => {
    const table = Object.fromEntries([...merged].map(([key, { texts }]) => [key, markPhrases(code, texts[code])]));
    const json = `${JSON.stringify({ [code]: table }, null, 1)}\n`;
    return assetOfBytes(`Configs/language/${LANGUAGE_FILES[code]}.json`, 'languages', json);
  });
}
