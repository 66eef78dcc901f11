// Marks where the lines of Chinese and Japanese texts, which have no spaces between words, may break: between words,
// and never where the next line would begin with something that belongs to the end of the one before.
//
// The words come from Node's own word segmenter (ICU's dictionaries); the rules below join what it cuts too finely.

/** What the game's line breaker reads as the end of a phrase. It is never drawn. */
export const PHRASE_BOUNDARY = '\u200b';

const LOCALES = { ja: 'ja', 'zh-Hans': 'zh-Hans', 'zh-Hant': 'zh-Hant' };

/** The game's own words that the segmenter cuts in two; a line never breaks inside one. */
export const GAME_WORDS = [
  ...['进度条', '進度條', '卡包', '关卡', '關卡', '书本', '書本', '冰淇淋', '存钱罐', '存錢罐', '充能', '萨克斯'],
  ...['连胜礼物', '連勝禮物', '拯救小动物', '拯救小動物', '敬请', '敬請', '隐私政策', '隱私權政策'],
  ...['连成一线', '連成一線', '阳光礼包', '陽光禮包', '纸杯蛋糕', '杯子蛋糕', '弹出广告', '彈出廣告', '重复卡片'],
  ...['重複卡片', '集齐', '集齊', '书本阶段', '書本階段', '合成订单', '合成訂單'],
  ...['どうぶつ', '宝さがし', 'くつ下', 'ごほうび', 'もようがえ', '満タン', '洋ナシ', '受け取', 'そろえ', '手に入れ'],
  ...['お助けアイテム', '元に戻', '子ども部屋'],
];

// Placeholders and colour tags are not words. A placeholder reads as a digit, which most of them hold.
const MARKUP = /\{\d+\}|<color=#[0-9a-fA-F]+>|<\/color>/g;
const PLACEHOLDER_STAND_IN = '0';

/** Chinese, Japanese kana and the full-width forms: the letters between which a line may break with no space. */
const CJK = /[\u2e80-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef\u{20000}-\u{3ffff}]/u;
const TWO_CJK = new RegExp(`${CJK.source}{2}`, 'u');
const KATAKANA = /[\u30a1-\u30fa\u30fc\uff66-\uff9f]/;
const HIRAGANA = /^[\u3041-\u309f]/;
const DIGIT = /\p{Nd}/u;

/** Never begin a line: closing marks, the marks that end a clause, small kana and the marks that repeat or lengthen. */
export const NEVER_BEGINS_LINE =
  '、。，．・：；？！‼⁉ー～〜…‥）」』】》〉〕〗〙］｝〟”’々〻ゝゞヽヾ' +
  'ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ%),.:;?!';
/** Never end a line: opening marks. */
export const NEVER_ENDS_LINE = '（「『【《〈〔〖〘［｛〝“‘(';

// Chinese words of one letter that end the phrase before them: aspect and mood particles, the possessive, the plural,
// and the words of time and place that follow what they qualify ("时间结束时", "激活后", "游戏中", "木箱旁"). The
// segmenter may give two of them as one word ("商店|中的", "它|旁边"), which goes with the word before as well.
const CHINESE_ENDINGS = new Set([...'了的着著过過吗嗎呢吧啊呀哦啦们們时時后後前中里裡内內旁边邊']);
// Chinese words of one letter that stand on their own: prepositions, conjunctions, adverbs, pronouns and the commonest
// verbs. Any other that the segmenter gives alone is a part of a word that it does not know ("解|锁", "点|击",
// "无人|机"), or a prefix that goes with the word after it ("新|任务", "小|礼物").
const CHINESE_WORDS = new Set([
  ...'来來在和与與或并並把将將从從向用就也都还還才再又已未不没沒很最更太仍均可会會能要被给給对對让讓即而且于於以',
  ...'为為到你我他她它请請赢贏得送换換买買领領看拿加去放助',
]);
const CHINESE_RESULTS = new Set([...'完到来來']);
// The words that say which way a verb went, which never part from it ("会长/回来" is "grows back", "跳出来").
const CHINESE_DIRECTIONS = new Set([
  ...['回来', '回來', '回去', '出来', '出來', '出去', '起来', '起來', '下来', '下來', '上来', '上來', '进来', '進來'],
]);
// Prefixes, which go with the word after them ("新任务", "小礼物"), "未" among them ("未领取的" is "unclaimed").
const CHINESE_PREFIXES = new Set([...'新小大古老热熱红紅超全整多同高预預未']);
// A count with its counter word ("一个", "{0}张", "每条", "下个"), the words that pick out which ones ("其他", "所有",
// "每日") and those that say what kind ("额外", "黄金", "超级"): each stays with the word that it counts or qualifies
// ("一个/棋子", "每条/留言", "每日/任务", "超级/彩球").
const CHINESE_COUNT = /^(?:[〇一二两兩三四五六七八九十百千万萬几幾每这這那哪上下整]|\p{Nd})+$/u;
const CHINESE_COUNTER = /^[个個条條份张張次只隻种種位件颗顆块塊套本架瓶片截枚步部段款面则則些日]$/;
const CHINESE_PICKERS = new Set([
  ...['其他', '其它', '所有', '这些', '這些', '那些', '每日', '每周', '每週', '额外', '額外', '黄金', '黃金', '超级'],
  ...['超級', '困难', '困難', '超难', '超難', '任意', '金色', '免费', '免費'],
]);
// Prepositions and the "让" that makes something happen, which keep the word that they govern ("从/5", "向/队友",
// "为/超级彩球", "让/3个"); a lone "到" or "以" leads what follows as well ("持续/到你输掉", "合成/以发现").
const CHINESE_PREPOSITIONS = new Set([...'从從向把将將与與对對为為被给給在离離跟往朝按让讓到以', '通过', '通過', '透過']);
// A preposition and the pronoun that it governs, which keep the verb after them ("为它/充能", "对它们/无效").
const CHINESE_PRONOUN_OBJECT = /^[从從向把将將与與对對为為给給让讓跟][你我他她它][们們]?$/;
// Adverbs, which keep the verb or the word after them ("已/结束", "就/会长回来", "尚未/领取的", "正在/下载", "即/表示",
// "最/喜欢的"), and before which a pronoun does not end a line ("你/最").
const CHINESE_ADVERBS = new Set([...'已再又还還也才就都最即仍', '已经', '已經', '尚未', '正在']);
// Verbs of one letter, which keep what they take ("赢/大奖", "领/礼物", "换/新牌面", "送/你", "助/你").
const CHINESE_SHORT_VERBS = new Set([...'赢贏送领領换換买買助']);
// The verbs that put things into a shape keep the shape ("摆成/方块", "摆成/L形").
const CHINESE_SHAPING = /^[摆擺排拼]成$/;
// The words of their own that may follow a number, which is then what the verb before it takes ("存满/{0}/即可").
const CHINESE_AFTER_NUMBER = /^(?:即可|即|可|就|都|也|才)$/;
// Quotation marks hold a name ("“拯救小动物”"), which a line never breaks.
const CHINESE_QUOTES = { '“': '”', '「': '」', '『': '』' };
// The "为止" that ends the clause after a "到" of until when, before the clause ends otherwise, and close enough for a
// line to hold the clause whole.
const CHINESE_UNTIL = /^[^，、。！？：；,.!?:;]{0,8}[为為]止/;
const CLAUSE_END = /[，、。！？：；,.!?:;]/;
// Numerals, the words that pick out how many or which ("每个", "两次", "这一", "此阶段") and the ordinal "第": each stays
// with the counter word or noun that follows.
const CHINESE_COUNTS = /^[〇一二两兩三四五六七八九十百千万萬几幾每这這那哪此该該本各某第]+$/;
const JAPANESE_COUNTS = /^[〇一二三四五六七八九十百千万毎各第]+$/;
// Japanese particles, after which a word written in kana may begin a phrase of its own ("ほかの" in "レベルやほかの").
const JAPANESE_PARTICLES = new Set([
  ...['を', 'に', 'が', 'は', 'で', 'と', 'も', 'の', 'や', 'へ', 'て', 'か', 'から', 'まで', 'より', 'ほど'],
]);
// Words in kana that are never the ending of the word before them ("ご意見|ありがとう", "難しいほど|たくさん").
const JAPANESE_KANA_WORDS = /^(ありがとう|たくさん|すべて|もっと)/;
// The particles that no other follows: after them even a word that the segmenter gives letter by letter begins anew
// ("チャームを|もらおう").
const JAPANESE_PHRASE_ENDS = new Set(['を', 'が', 'は']);
// What goes on a verb after its "て": the helping verbs and "から" ("入力して|ください", "開いて|いる", "充電して|から").
const JAPANESE_AFTER_TE = /^(くだ|い[るまてたな]|お[くき]|く[るれ]|み[るよたて]|しま|あげ|もら|から)/;
// Japanese words of one letter that belong to the word before ("待機中", "2日目", "キャンプ場") or after (the polite
// "お", "ご", and "子ブタ", "大爆発").
const JAPANESE_SUFFIXES = new Set([...'中目屋済後時的性用式者場地名家主文']);
const JAPANESE_PREFIXES = new Set([...'おご子大小今未全超新再無不非']);
// The last letter of the stem of a verb that a second verb follows ("刈り取ろう", "飛び出した"). Some verbs go on the
// stem of any other, even one that ends as a "て" does or that the segmenter does not know ("当て続けよう",
// "そろえ続けよう").
const JAPANESE_STEM = /^\p{Script=Han}*[いきぎしちびみりえけげせねべめれ]$/u;
const JAPANESE_ANY_STEM = /(^\p{Script=Han}+て|[いきぎしちびみりえけげせねべめれ])$/u;
const JAPANESE_SECOND_VERB = /^(続け|始め|終わ|終え|直[しすさせ]|込)/;
// Words that go on the noun before them as its suffix, and the words that say "or more", "or fewer" and "in a row"
// after a count ("解放済み", "手数切れ", "ブースター付き", "アイテム同士", "3文字以上", "3日連続").
const JAPANESE_SUFFIX_WORDS = new Set(['済み', '切れ', '付き', '同士']);
const JAPANESE_AFTER_COUNT = new Set(['以上', '以下', '未満', '連続']);
// Words of Han letters that say how much of something a verb takes in, and stand apart from it ("全部/シャッフル"),
// though not from their particles or their "です".
const JAPANESE_ADVERBS = new Set(['全部']);
// "This", "that" and "which" before the word that they pick out.
const JAPANESE_DEMONSTRATIVES = new Set(['この', 'その', 'あの', 'どの']);
// What a title or a line ends with, on the noun before it with no particle between: a verb made of two Han letters or
// "ゲット" ("ポイント獲得！", "スーパーボール発動！", "賞品ゲット！"). After a "を" a line may break, as after any
// particle ("ゴールド報酬を/解放").
const JAPANESE_CLOSING_VERB = /^(\p{Script=Han}{2}|ゲット)$/u;
// An adjective of Han letters and its "い" or "しい", which keeps the noun that it qualifies ("新しいシート",
// "古いカギ").
const JAPANESE_ADJECTIVE = /^\p{Script=Han}+し?い$/u;
// Two words of two or more Han letters side by side are one compound ("進行状況", "特別報酬", "蒸気機関車") when the two
// are short enough for a line to hold them whole. A Han letter after a number is its counter, after which a word begins,
// and a word that "する" makes a verb is a verb of its own ("3文字以上/入力して").
const JAPANESE_VERB_ENDING = /^(し|す[るれ]|さ[せれ]|でき)/;
const JAPANESE_COMPOUND_LETTERS = 5;
const HAN_WORD = /^\p{Script=Han}+$/u;
const LATIN_LETTER = /[A-Za-z]/;
const CLOSING_MARKS = /[）」』】》〉〕〗〙］｝”’)]/;
const HAN = /^\p{Script=Han}$/u;

const segmenters = new Map();
const segmenterOf = (code) => {
  if (!segmenters.has(code)) segmenters.set(code, new Intl.Segmenter(LOCALES[code], { granularity: 'word' }));
  return segmenters.get(code);
};

/**
 * Whether a line may break between two words of the text, `before` and `word`; `earlier` is the word before
 * `before`, `next` the word after `word`, `after` all of the text after it, and `gameWord` is set when `word` is one
 * of the game's own.
 */
function mayBreakBetween(code, { earlier, before, word, next, after, gameWord }) {
  const [last, first] = [before.at(-1), word[0]];
  if (/\s/.test(last) || /\s/.test(first)) return false; // A line breaks at a space anyway.
  if (NEVER_BEGINS_LINE.includes(first) || NEVER_ENDS_LINE.includes(last)) return false;
  // Inside Latin words and numbers, and between two katakana, the line breaker never breaks.
  if (!CJK.test(last) && !CJK.test(first)) return false;
  if (KATAKANA.test(last) && KATAKANA.test(first)) return false;
  // A counter said twice is one word: "一个个回合" is round after round.
  if (last === first && /[个個次关關场場张張步份回]/.test(first)) return false;
  // In Chinese, a word of its own may follow a number on the next line ("存满{0}/即可").
  if (code !== 'ja' && /^\p{Nd}+$/u.test(before) && CHINESE_AFTER_NUMBER.test(word)) return true;
  // A number keeps its counter ("5个", "3回"), and a count in two units stays whole ("2小时5分").
  if (DIGIT.test(last) || (DIGIT.test(first) && DIGIT.test(earlier?.at(-1)))) return false;
  // A word in katakana keeps the number that it names ("レベル5", "ラウンド{0}").
  if (KATAKANA.test(last) && DIGIT.test(first)) return false;
  if (code === 'ja') {
    if (JAPANESE_COUNTS.test(before) || JAPANESE_PREFIXES.has(before) || JAPANESE_SUFFIXES.has(word)) return false;
    if (JAPANESE_SUFFIX_WORDS.has(word) && (HAN.test(last) || KATAKANA.test(last))) return false;
    // A noun with "付き" names the noun after it ("報酬つき動画").
    if (/^(付き|つき)$/.test(before) && (HAN.test(first) || KATAKANA.test(first))) return false;
    if (JAPANESE_AFTER_COUNT.has(word) && DIGIT.test(before + (earlier ?? ''))) return false;
    const compound =
      [before, word].every((part) => HAN_WORD.test(part) && part.length > 1) &&
      before.length + word.length <= JAPANESE_COMPOUND_LETTERS &&
      !JAPANESE_AFTER_COUNT.has(before) &&
      !JAPANESE_VERB_ENDING.test(after);
    if (compound) return false;
    if (JAPANESE_ADVERBS.has(before)) return !JAPANESE_PARTICLES.has(word) && !/^(で|だ|じゃ)/.test(word);
    // A word of Han letters names the katakana word after it ("無料ブースター", "無限ライフ", "お得パック"), and a
    // katakana word the Han word after it ("ゴールド報酬", "インターネット接続").
    const politeHan = HAN_WORD.test(before) && /^[おご]$/.test(earlier ?? '');
    if (HAN_WORD.test(before) && (before.length > 1 || politeHan) && KATAKANA.test(first)) return false;
    if (KATAKANA.test(last) && HAN_WORD.test(word) && word.length > 1) return false;
    if (JAPANESE_DEMONSTRATIVES.has(before)) return false;
    if (JAPANESE_CLOSING_VERB.test(word) && /^\P{L}*$/u.test(after) && (HAN.test(last) || KATAKANA.test(last))) {
      return false;
    }
    if (JAPANESE_ADJECTIVE.test(before) && (HAN.test(first) || KATAKANA.test(first))) return false;
    // A count keeps the game's verb that it counts ("3つそろえて"), as it does any verb in kana.
    if (gameWord && [...before].length === 1 && DIGIT.test(earlier?.at(-1) ?? '')) return false;
    // A Latin letter keeps the Han letter that names what it is ("L字", "T字"), and a Latin name the katakana word
    // that it names ("Orvaneページ"); "もう" keeps the count that it adds ("もう1つ").
    if (LATIN_LETTER.test(last) && HAN_WORD.test(word) && word.length === 1) return false;
    if (LATIN_LETTER.test(last) && KATAKANA.test(first)) return false;
    if (before === 'もう' && DIGIT.test(first)) return false;
    // A noun keeps the count of it that follows ("音符10個", "威力2倍の", "毎週5つの").
    if (HAN_WORD.test(before) && before.length > 1 && DIGIT.test(first)) return false;
    if (JAPANESE_ANY_STEM.test(before) && JAPANESE_SECOND_VERB.test(word + after)) return false;
    // A verb keeps the 時 that says when it holds ("開いている時に").
    if (word.startsWith('時') && /[るたい]$/.test(before)) return false;
    // A word of one letter that ends the text goes with the word before, so that no line holds it alone ("世界の旅").
    if ([...word].length === 1 && /^\P{L}*$/u.test(after) && /\p{L}/u.test(word)) return false;
    // Kana after a word or a closing mark are its endings or its particles; after a particle, a word in kana may
    // begin anew.
    if (HIRAGANA.test(word) && !gameWord && (!/\P{L}/u.test(last) || CLOSING_MARKS.test(last))) {
      if (/^[てで]$/.test(before) && JAPANESE_AFTER_TE.test(word)) return false;
      // The polite past of a "not" ends in "でした", which the segmenter cuts after its "で".
      if (before === 'で' && /せん$/.test(earlier ?? '') && word.startsWith('した')) return false;
      // A polite word begins anew ("もう一度|お試しください", "ご|意見"), and so does one that is never an ending.
      if (/^[おご]$/.test(word) && HAN.test(next?.[0] ?? '')) return true;
      if (JAPANESE_KANA_WORDS.test(word)) return true;
      // After a verb's stem of one Han letter, "か" is its ending ("効かない").
      if (before === 'か' && HAN_WORD.test(earlier ?? '') && [...earlier].length === 1) return false;
      return (word.length > 1 || JAPANESE_PHRASE_ENDS.has(before)) && JAPANESE_PARTICLES.has(before);
    }
    if (JAPANESE_STEM.test(before) && HAN.test(first)) return false;
    // The segmenter gives a word it does not know letter by letter, or cuts its last letter off ("果樹|園",
    // "ミルク|瓶"): such letters stay together.
    return !(HAN.test(word) && (HAN.test(last) || KATAKANA.test(last)));
  }
  // What a word keeps after it: the number that it takes, the verb after a preposition and its pronoun, an adverb's
  // verb, a verb of one letter's object and the shape that things are put into.
  if (/^\p{Nd}+$/u.test(word) && HAN.test(last) && CHINESE_AFTER_NUMBER.test(next ?? '')) return false;
  const governed = CHINESE_PRONOUN_OBJECT.test(before) || CHINESE_PRONOUN_OBJECT.test((earlier ?? '') + before);
  if (governed && HAN.test(first) && !CHINESE_ENDINGS.has(first) && !CHINESE_WORDS.has(word)) return false;
  if (CHINESE_ADVERBS.has(before) && HAN.test(first)) return false;
  if (/^[你我他她它]$/.test(before) && CHINESE_ADVERBS.has(word)) return false;
  if (CHINESE_SHORT_VERBS.has(before) && HAN.test(first) && !CHINESE_ENDINGS.has(first)) return false;
  if (CHINESE_SHAPING.test(before) && (HAN.test(first) || LATIN_LETTER.test(first))) return false;
  // "并" and "或" begin what they join ("填满进度条/并打开/宝箱", "一列/或对角线").
  if (/^[并並或]$/.test(before) && (HAN.test(first) || LATIN_LETTER.test(first))) return false;
  // "可" keeps the verb that it makes a quality of ("可/交换的", "可/领取的").
  if (before === '可' && HAN.test(first) && (word.endsWith('的') || next === '的')) return false;
  // A word after a count stays with it, and so does one made only of endings or of place that the segmenter gives as
  // one ("它们旁边", "商店中的", "对手之前", "一关为止").
  if (CHINESE_COUNTS.test(before) || [...word].every((letter) => CHINESE_ENDINGS.has(letter))) return false;
  // But "之前" before "所有" or "的" is "previous", and goes with what it qualifies ("完成/之前所有阶段").
  const previous = /^[之以]前$/;
  if (previous.test(before) && /^(?:所有|全部)$/.test(word)) return false;
  const qualifiesNext = previous.test(word) && /^(?:所有|全部|的)/.test(after);
  if (HAN.test(last) && /^(?:[之以][前后後间間中内內外]|[为為]止)$/.test(word) && !qualifiesNext) return false;
  const counted = (phrase, preceding) =>
    CHINESE_COUNTER.test(phrase.at(-1)) &&
    (phrase.length > 1 ? CHINESE_COUNT.test(phrase.slice(0, -1)) : CHINESE_COUNT.test(preceding ?? ''));
  // The segmenter may cut a picker in two when a game word follows it ("超|难|关卡").
  const picked = CHINESE_PICKERS.has(before) || CHINESE_PICKERS.has((earlier ?? '') + before);
  // Not when what follows is a word of its own, such as "可" or "都" ("一枚/可/消除").
  if (HAN.test(first) && !CHINESE_WORDS.has(first) && (counted(before, earlier) || picked)) {
    return false;
  }
  if ((HAN.test(first) || DIGIT.test(first) || CHINESE_QUOTES[first]) && CHINESE_PREPOSITIONS.has(before)) return false;
  // A count keeps the words that say which of them, up to their "的" ("每个/完成/任务的" is "each finished task's").
  const afterCount = CHINESE_COUNTER.test(earlier ?? '') || counted(earlier ?? '', '');
  if (afterCount && HAN.test(last) && HAN.test(first) && /^[的]/.test(next ?? '')) return false;
  // "在" or "当" with a "时" says when, and the two hold what is between them ("在时间/结束时").
  const closesWhen = /^\p{Script=Han}+[时時]?$/u.test(word) && /[时時]$/.test(word + (next ?? ''));
  if (/^[在当當]$/.test(earlier ?? '') && closesWhen) return false;
  // "Together" goes with the verb that brings things there ("拖到/一起", "合/在一起").
  if (/^[到在]?一起/.test(word) && (word !== '一起' || /[到在]$/.test(before))) return false;
  // A letter of its own or a count at the end of the text or of a clause goes with the word before, rather than stand
  // alone on the last line ("送给/你！", "更近/一步！").
  const atEnd = !/[\p{L}\p{N}]/u.test(after) || (HAN.test(word) && /^[，、。！？：；]/.test(after));
  if (HAN.test(last) && atEnd && (HAN.test(word) || counted(word, before))) return false;
  // After "到", a pronoun begins the clause that says until when, and stays with it ("持续到/你/输掉").
  if (/^[你我他她它]$/.test(before) && /到$/.test(earlier ?? '') && HAN.test(first)) return false;
  // And so does one at the start of the text or of a clause with the word after it ("已/完成", "你/赢了！", "，再/清除",
  // "，可/消除"), which would end a line alone.
  const clauseBegins = earlier === undefined || /^[，、。！？：；,.!?:;]+$/.test(earlier);
  if (clauseBegins && HAN.test(before) && HAN.test(first)) return false;
  // A pronoun before a verb and its "的" is who does what the "的" names ("抛出/你/需要的/东西", "它/显示的/颜色"), and
  // a word of place is where ("消除/里面/显示的/每种颜色", "收集/锁上/显示的/物品").
  const doneBy = /^\p{Script=Han}+$/u.test(word) && (word.endsWith('的') || next === '的');
  const doer = /^(?:[你我他她它]|里面|裡面)$/.test(before) || /^\p{Script=Han}*[上里裡]$/u.test(before);
  if (doer && doneBy && !CHINESE_ENDINGS.has(first)) return false;
  // "它" after a verb and before a word of its own is what the verb acts on ("打开它/并/取出").
  if (/^它[们們]?$/.test(word) && HAN.test(last) && CHINESE_WORDS.has(next ?? '')) return false;
  // A verb keeps the word that says it is done or where it went, before "了" or "的" ("用完了", "收集到的",
  // "送来了"), and "用来" is "used to".
  if (HAN.test(last) && CHINESE_RESULTS.has(word[0]) && /^.[了的]/.test(word.length > 1 ? word : word + (next ?? ''))) {
    return false;
  }
  if (/^[来來]$/.test(word) && before === '用') return false;
  if (HAN.test(last) && CHINESE_DIRECTIONS.has(word)) return false;
  if (/[^\p{L}\p{N}]/u.test(last)) return true;
  if (CHINESE_PREFIXES.has(before) && HAN.test(first)) return false;
  // Before a count, "上" and "下" are "the last" and "the next" ("下一关", "上个"); elsewhere they follow what they
  // qualify ("棋盘上", "赢下").
  const lastOrNext = (letter, after) => /^[上下]$/.test(letter) && /^一?[个個关關次场場]/.test(after ?? '');
  if (lastOrNext(before, word + after)) return false;
  if (/^[上下]$/.test(word)) return lastOrNext(word, after);
  // What the segmenter gives letter by letter stays together, and a letter left alone goes with the word before it.
  const fragment = (letter) =>
    HAN.test(letter) &&
    ![CHINESE_WORDS, CHINESE_PREFIXES, CHINESE_ENDINGS].some((set) => set.has(letter)) &&
    !CHINESE_COUNTS.test(letter);
  // A verb of one letter that begins a clause keeps the preposition that it takes ("，抢/在").
  const clauseStart = !/[\p{L}\p{N}]/u.test(earlier ?? '');
  if (word.length === 1 && CHINESE_PREPOSITIONS.has(word) && fragment(before) && clauseStart) return false;
  // Anywhere, it keeps the "向", "往" or "到" that says where it goes ("飞/向目标").
  if (/^[向往到]$/.test(word) && fragment(before)) return false;
  if (!fragment(word)) return true;
  const counter = CHINESE_COUNTS.test(earlier ?? '');
  return HAN.test(last) && (counter || !fragment(before)) && fragment(next ?? '');
}

// A game word that holds another is found first ("书本阶段", not "书本").
const LONGEST_GAME_WORDS_FIRST = [...GAME_WORDS].sort((a, b) => b.length - a.length);

/** The words of `text`: the game's own as they are, the rest as the segmenter finds them. */
function wordsOf(code, text) {
  const words = [];
  const addSegments = (from, to) => {
    for (const { segment, index } of segmenterOf(code).segment(text.slice(from, to))) {
      words.push({ word: segment, at: from + index });
    }
  };
  let from = 0;
  for (let at = 0; at < text.length; ) {
    const gameWord = LONGEST_GAME_WORDS_FIRST.find((word) => text.startsWith(word, at));
    if (!gameWord) {
      ++at;
      continue;
    }
    addSegments(from, at);
    words.push({ word: gameWord, at, gameWord: true });
    from = at += gameWord.length;
  }
  addSegments(from, text.length);
  return words;
}

/** The offsets in `text`, a text without markup, before which a line may break. */
function breaksOf(code, text) {
  const words = wordsOf(code, text);
  const breaks = [];
  const quotes = [];
  let until = false;
  for (let i = 1; i < words.length; ++i) {
    const { word, at, gameWord } = words[i];
    // In Chinese, nothing breaks between quotation marks, nor between a "到" and the "为止" that close the clause that
    // says until when ("持续/到你输掉一关为止").
    if (code !== 'ja') {
      for (const letter of words[i - 1].word) {
        if (CHINESE_QUOTES[letter]) quotes.push(CHINESE_QUOTES[letter]);
        else if (letter === quotes.at(-1)) quotes.pop();
      }
      if (quotes.length > 0) continue;
      if (/^[到直]到?$/.test(words[i - 1].word)) until = CHINESE_UNTIL.test(text.slice(at));
      else if (/[为為]止/.test(words[i - 1].word) || CLAUSE_END.test(words[i - 1].word)) until = false;
      if (until) continue;
    }
    const after = text.slice(at + word.length);
    const [earlier, before, next] = [words[i - 2]?.word, words[i - 1].word, words[i + 1]?.word];
    if (mayBreakBetween(code, { earlier, before, word, next, after, gameWord })) breaks.push(at);
  }
  return breaks;
}

/** Whether a Japanese text is a number and its counter alone ("{0}分"), which the line breaker would part unmarked. */
const oneJapaneseCounter = (code, words) => code === 'ja' && CJK.test(words) && DIGIT.test(words);

/** The text with PHRASE_BOUNDARY where its lines may break; a text of a language without word breaks stays as it is. */
export function markPhrases(code, text) {
  if (!LOCALES[code]) return text;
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

  // A text of one phrase starts with a mark, which tells the line breaker that its phrases are marked: such a text
  // breaks only when it is wider than the line.
  const breaks = breaksOf(code, words);
  if (breaks.length === 0 && (TWO_CJK.test(words) || oneJapaneseCounter(code, words))) breaks.push(0);
  let marked = '';
  let from = 0;
  for (const at of breaks) {
    marked += text.slice(from, starts[at]) + PHRASE_BOUNDARY;
    from = starts[at];
  }
  return marked + text.slice(from);
}
