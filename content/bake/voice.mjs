// The game speaks to the player in one voice in each language. These are the forms of the other voice, so that a text
// which slips into it is caught when it is baked. Each list holds the forms that cannot be read any other way.

/** Matches any of the whole words, in any case. */
const words = (forms) => new RegExp(`(?<!\\p{L})(?:${forms.join('|')})(?!\\p{L})`, 'giu');
/** Matches the words only where they are capitalised inside a sentence, which sets the polite pronoun apart. */
const capitalisedInside = (forms) => new RegExp(`(?<![.!?:…]\\s*|^\\s*|\\p{L})(?:${forms.join('|')})(?!\\p{L})`, 'gu');

// Russian says "вы": the familiar pronoun, its verbs ("получишь") and the imperatives for one ("собери") are out.
const RUSSIAN_FAMILIAR_PRONOUNS = [
  'ты', 'тебя', 'тебе', 'тобой', 'тобою',
  'тво(?:й|я|ё|е|и|его|ей|ему|им|их|ими|ю|ём|ем)',
];
const RUSSIAN_FAMILIAR_VERBS = '\\p{L}+(?:ешь|ёшь|ишь|ашь)(?:ся)?';
const RUSSIAN_FAMILIAR_IMPERATIVES = [
  'бей', 'включи', 'возьми', 'вступай', 'введи', 'выбери', 'выиграй', 'выигрывай', 'вылови', 'выполни', 'выполняй',
  'добавь', 'дойди', 'досмотри', 'жди', 'жми', 'забери', 'забирай', 'заверши', 'заполни', 'заряди', 'застели',
  'заходи', 'играй', 'копи', 'купи', 'лови', 'меняй', 'набирай', 'нажимай', 'нажми', 'найди', 'накопи', 'напиши',
  'начинай', 'начни', 'обнови', 'объединяй', 'освободи', 'открой', 'открывай', 'оцени', 'очисти', 'перемешай',
  'перетащи', 'победи', 'побеждай', 'подготовься', 'подожди', 'поделись', 'получай', 'получи', 'поменяй', 'помоги',
  'пополни', 'попробуй', 'попроси', 'посмотри', 'поставь', 'потрать', 'пробей', 'продавай', 'продолжай', 'пройди',
  'проходи', 'прочитай', 'разбей', 'снеси', 'собери', 'собирай', 'соедини', 'соединяй', 'создай', 'сотри', 'спаси',
  'сдайся', 'трать', 'убери', 'убирай', 'ударь', 'финишируй',
];

export const OTHER_VOICE = {
  ru: [words(RUSSIAN_FAMILIAR_PRONOUNS), words([RUSSIAN_FAMILIAR_VERBS]), words(RUSSIAN_FAMILIAR_IMPERATIVES)],
  // German says "du": a capital "Sie" or "Ihr" inside a sentence is the polite form, and "euch" speaks to many.
  de: [capitalisedInside(['Sie', 'Ihnen', 'Ihre?[mnrs]?']), words(['euch', 'euer', 'eure[mnrs]?'])],
  // French says "tu": not "vous", nor the imperatives that go with it ("touchez").
  fr: [words(['vous', 'votre', 'vos']), words(['(?!(?:assez|chez|nez|rez)(?!\\p{L}))\\p{L}+ez'])],
  // Spanish and Italian say "tú" and "tu", Portuguese "você".
  es: [words(['usted', 'ustedes', 'vosotr[oa]s', 'vuestr[oa]s?', 'os'])],
  it: [capitalisedInside(['Lei', 'Suo', 'Sua', 'Suoi', 'Sue']), words(['voi', 'vostr[oaie]'])],
  pt: [words(['tu', 'te', 'ti', 'teus?', 'tuas?', 'contigo', 'vós'])],
};

/** The forms of the other voice in a text of the language `code`, each once. */
export function otherVoiceIn(code, text) {
  const found = (OTHER_VOICE[code] ?? []).flatMap((pattern) => text.match(pattern) ?? []);
  return [...new Set(found)];
}
