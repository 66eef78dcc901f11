import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { GAME_WORDS, NEVER_BEGINS_LINE, NEVER_ENDS_LINE, PHRASE_BOUNDARY, markPhrases } from '../phrases.mjs';

const shown = (code, text) => markPhrases(code, text).replaceAll(PHRASE_BOUNDARY, '/');

test('lines of Chinese and Japanese break between words, never inside one', () => {
  const cases = [
    // Each of these broke inside a word, or began a line with what belongs to the one before.
    ['zh-Hans', '用本周的旗帜换取额外奖励！', '用本周的/旗帜/换取/额外奖励！'],
    ['zh-Hans', '领取每个完成任务的积分，填满进度条并打开宝箱。', '领取/每个完成任务的/积分，/填满/进度条/并打开/宝箱。'],
    ['zh-Hans', '你已通过{0}关，解锁了这些额外奖励！', '你已通过{0}关，/解锁了/这些额外奖励！'],
    ['zh-Hans', '击倒对手，或在时间结束时领先，即可赢得奖励！', '击倒/对手，/或在时间结束时/领先，/即可/赢得/奖励！'],
    ['zh-Hans', '请通过商店中的Orvane页面联系我们', '请通过商店中的/Orvane页面/联系/我们'],
    ['zh-Hant', '籠中的棋子無法移動', '籠中的/棋子/無法/移動'],
    ['zh-Hant', '用本週的旗幟換取額外獎勵！', '用本週的/旗幟/換取/額外獎勵！'],
    ['zh-Hans', '第一包免费送给你！', '第一包/免费/送给你！'],
    ['zh-Hans', '喜欢Orvane吗？', '喜欢/Orvane吗？'],
    ['ja', 'どうぶつを救え', 'どうぶつを/救え'],
    ['ja', '達成したタスクのポイントを受け取り、バーを満たして宝箱を開けよう。',
      '達成した/タスクの/ポイントを/受け取り、/バーを/満たして/宝箱を/開けよう。'],
    ['ja', 'くつ下', '/くつ下'],
    // A word the segmenter does not know, which it gives letter by letter, stays whole.
    ['zh-Hans', '点击任意格子将它敲碎！', '点击/任意格子/将它敲碎！'],
    ['zh-Hans', '周末收集无人机。', '周末/收集/无人机。'],
    // Nor does a verb with the "出" that says where it goes, nor a game word that the segmenter cuts otherwise.
    ['zh-Hans', '击中三次，它就会抛出你需要的东西！', '击中/三次，/它就会/抛出/你需要的/东西！'],
    ['zh-Hant', '打碎它們鋪出地毯', '打碎/它們/鋪出/地毯'],
    ['zh-Hans', '存钱罐满啦！砸开即可获得全部金币。', '存钱罐满啦！/砸开/即可/获得/全部/金币。'],
    // A number or a counting word keeps what it counts, and "上", "下" before a count read "last" and "next".
    ['zh-Hans', '收集{0}个苹果，然后进入下一关。', '收集/{0}个苹果，/然后/进入/下一关。'],
    ['zh-Hant', '加入冠軍賽，贏下一個個回合來提高分數。', '加入/冠軍賽，/贏下一個個回合/來/提高/分數。'],
    ['zh-Hans', '打开全部四个宝箱', '打开/全部/四个宝箱'],
    ['zh-Hans', '收集更多奖杯来解锁此阶段', '收集/更多/奖杯/来/解锁/此阶段'],
    ['zh-Hant', '把兩個相同的物品拖到這裡，周一中午開始。', '把兩個相同的/物品/拖到/這裡，/周一/中午/開始。'],
    ['zh-Hans', '点击这里，把物品收集到棋盘上！', '点击/这里，/把物品/收集/到棋盘上！'],
    // A count keeps what it counts, and so does a word that picks out which or says what kind; but not a word of its
    // own after it.
    ['zh-Hans', '交换两个棋子，让3个相同的连成一线！', '交换/两个棋子，/让3个相同的/连成一线！'],
    ['zh-Hans', '每看一个视频都能获得金币，离下个宝箱更近一步！', '每看/一个视频/都能/获得/金币，/离下个宝箱/更近一步！'],
    ['zh-Hant', '啟用黃金通行證，每個階段再得一份獎勵！', '啟用/黃金通行證，/每個階段/再得/一份獎勵！'],
    ['zh-Hans', '在活动和每日任务中赢取卡包。', '在活动/和/每日任务中/赢取/卡包。'],
    ['zh-Hans', '通关赢取皇冠，困难关卡奖励更多！', '通关/赢取/皇冠，/困难关卡/奖励/更多！'],
    ['zh-Hans', '开局获得一枚可消除整行的火箭！', '开局/获得/一枚/可/消除/整行的/火箭！'],
    ['zh-Hant', '領取每個完成任務的積分', '領取/每個完成任務的/積分'],
    ['zh-Hans', '前方是超难关卡，做好准备！', '前方是/超难关卡，/做好/准备！'],
    ['zh-Hant', '你已有超過10個免費體力！', '你已有/超過/10個免費體力！'],
    ['zh-Hans', '两款阳光礼包，仅限本周末！', '两款阳光礼包，/仅限/本周末！'],
    // "之前" before "所有" is "previous", and the word that says which way a verb went stays on it.
    ['zh-Hans', '完成之前所有阶段即可解锁此任务！', '完成/之前所有阶段/即可/解锁/此任务！'],
    ['zh-Hant', '仙人掌不被擊中就會長回來，連續擊打它！', '仙人掌/不被/擊中/就會長回來，/連續/擊打它！'],
    // "到" and "为止" hold the clause that says until when; a "为止" of a later clause does not, nor one too far for a
    // line to hold the clause.
    ['zh-Hans', '效果持续到你输掉一关为止。', '效果/持续/到你输掉一关为止。'],
    ['zh-Hant', '效果持續到你輸掉一關為止。', '效果/持續/到你輸掉一關為止。'],
    ['zh-Hans', '收集到棋盘上的物品，直到目标完成为止。', '收集/到棋盘上的/物品，/直到目标完成为止。'],
    ['zh-Hans', '效果持续到你在任何一个活动中输掉一关为止。', '效果/持续/到你在/任何/一个活动中/输掉/一关为止。'],
    // A preposition keeps the word it governs.
    ['zh-Hans', '生命上限从5提升到8', '生命/上限/从5提升到8'],
    ['zh-Hans', '赢下10关为超级彩球充能。', '赢下/10关/为超级彩球/充能。'],
    // A name in quotation marks stays whole, and "together" stays with its verb.
    ['zh-Hans', '在“拯救小动物”中救出小鹿后解锁！', '在“拯救小动物”中/救出/小鹿后/解锁！'],
    ['zh-Hans', '点击“开始游戏”继续。', '点击/“开始游戏”/继续。'],
    ['zh-Hant', '在「幸運轉盤」中贏取獎勵！', '在「幸運轉盤」中/贏取/獎勵！'],
    ['zh-Hans', '把两个相同的冰淇淋拖到一起，合成更好的冰淇淋。', '把两个相同的/冰淇淋/拖到一起，/合成/更好的/冰淇淋。'],
    ['zh-Hans', '两个彩球合在一起可击中整个棋盘！', '两个彩球合在一起/可/击中/整个棋盘！'],
    // A letter of its own or a count at the end goes with the word before it, and a verb of one letter keeps its
    // preposition.
    ['zh-Hans', '闯关收集旗帜，抢在对手之前到达终点！', '闯关/收集/旗帜，/抢在对手之前/到达/终点！'],
    ['zh-Hans', '签到', '/签到'],
    ['zh-Hans', '已解锁！', '/已解锁！'],
    ['zh-Hans', '先打碎它们，再清除散落的东西！', '先打碎/它们，/再清除/散落的/东西！'],
    ['zh-Hant', '將彩球與棋子交換，可消除所有同色棋子！', '將彩球/與棋子/交換，/可消除/所有同色/棋子！'],
    ['zh-Hans', '现在离开将失去剩余的卡片和未领取的礼物。', '现在/离开/将失去/剩余的/卡片/和/未领取的/礼物。'],
    ['zh-Hant', '在燈旁消除它顯示的顏色', '在燈旁/消除/它顯示的/顏色'],
    ['zh-Hans', '在书柜旁消除，打开它并取出书本！', '在书柜旁/消除，/打开它/并取出/书本！'],
    ['zh-Hans', '该字符不可用！{0}', '该字符/不可用！/{0}'],
    ['zh-Hans', '收集能量球为它充能，然后击破它！', '收集/能量球/为它充能，/然后/击破它！'],
    // An adverb keeps its verb, and a pronoun the adverb after it; a verb of one letter keeps what it takes, a
    // preposition with its pronoun the verb after them, "可" the verb that it makes a quality of, and a verb of shaping
    // its shape. A number that a word of its own follows stays with the verb before it.
    ['zh-Hans', '活动已结束。正在下载资源', '活动/已结束。/正在下载/资源'],
    ['zh-Hans', '挑选你最喜欢的一个！', '挑选/你最喜欢的一个！'],
    ['zh-Hans', '今天送你无限生命！三次后换新牌面！', '今天/送你/无限/生命！/三次后/换新牌面！'],
    ['zh-Hans', '普通消除对它们无效', '普通/消除/对它们无效'],
    ['zh-Hans', '暂时没有可领取的生命', '暂时/没有/可领取的/生命'],
    ['zh-Hans', '4个摆成方块可合成螺旋桨', '4个摆成方块/可/合成/螺旋桨'],
    // "并" and "或" begin what they join.
    ['zh-Hans', '5个摆成L形或T形，连成一行、一列或对角线', '5个摆成L形/或T形，/连成/一行、/一列/或对角线'],
    ['zh-Hans', '存满{0}即可砸开！', '存满{0}/即可/砸开！'],
    ['zh-Hans', '合成以发现所有等级！', '合成/以发现/所有等级！'],
    ['zh-Hans', '在它旁边消除里面显示的每种颜色！', '在它旁边/消除/里面显示的/每种颜色！'],
    ['zh-Hans', '收集锁上显示的物品，它会飞向目标！', '收集/锁上显示的/物品，/它会飞向目标！'],
    // The game's own names that the segmenter cuts: a cupcake, a pop-up advertisement, a duplicate card, "collect all".
    ['zh-Hant', '當月集齊圖冊，用重複卡片的星星', '當月/集齊/圖冊，/用重複卡片的/星星'],
    ['zh-Hans', '永久去除弹出广告！', '永久/去除/弹出广告！'],
    ['zh-Hans', '纸杯蛋糕', '/纸杯蛋糕'],
    ['zh-Hant', '完成{0}個書本階段', '完成/{0}個書本階段'],
    ['ja', 'マスをタップして横一列を消そう！', 'マスを/タップして/横一列を/消そう！'],
    ['ja', '貯金箱がいっぱい！', '貯金箱が/いっぱい！'],
    ['ja', 'ひだまり果樹園', 'ひだまり/果樹園'],
    ['ja', 'ミルク瓶をタップしてごほうび。', 'ミルク瓶を/タップして/ごほうび。'],
    ['ja', '{0}日{1}時間', '/{0}日{1}時間'],
    ['ja', 'レベル21で解放！', 'レベル21で/解放！'],
    ['ja', 'ラウンド{0}', '/ラウンド{0}'],
    // The polite past of a "not" keeps its "でした".
    ['ja', '確認できませんでした。', '/確認できませんでした。'],
    // A verb keeps the word that says it is done or where it went, before "了" or "的".
    ['zh-Hans', '步数用完了！', '步数/用完了！'],
    ['zh-Hant', '收集到的無人機', '收集到的/無人機'],
    ['zh-Hans', '给全队送来了礼物！', '给全队/送来了/礼物！'],
    ['zh-Hans', '重复卡片可得星星，用来兑换宝箱。', '重复卡片/可得/星星，/用来/兑换/宝箱。'],
    ['zh-Hans', '萨克斯', '/萨克斯'],
    // A word of place follows what it qualifies.
    ['zh-Hans', '笼中的棋子无法移动', '笼中的/棋子/无法/移动'],
    ['zh-Hant', '在它們旁邊消除即可收集！', '在它們旁邊/消除/即可/收集！'],
    // Kana after a word are its endings and particles; after a particle a new word may begin.
    ['ja', 'レベルやほかのイベントで達成しよう。', 'レベルや/ほかの/イベントで/達成しよう。'],
    ['ja', '「どうぶつを救え」でシカを助けると解放！', '「どうぶつを/救え」で/シカを/助けると/解放！'],
    ['ja', '芝生の上でそろえて刈り取ろう！', '芝生の/上で/そろえて/刈り取ろう！'],
    // The helping verbs and "から" after a verb's "て" go on with it; a new word after it may begin a line.
    ['ja', '名前を入力してください！', '名前を/入力してください！'],
    ['ja', 'エネルギーボールを集めて充電してから壊そう！', 'エネルギーボールを/集めて/充電してから/壊そう！'],
    ['ja', '開いている時に当てよう！', '開いている時に/当てよう！'],
    // A suffix stays on its noun, "以上" on its count and a Latin letter keeps the Han letter that names its shape.
    ['ja', '手数切れ！', '/手数切れ！'],
    ['ja', '無料ブースター付きで始めよう', '無料ブースター付きで/始めよう'],
    ['ja', '報酬つき動画は引き続き見られます。', '報酬つき動画は/引き続き/見られます。'],
    ['ja', 'アイテム同士を入れ替えると大爆発！', 'アイテム同士を/入れ替えると/大爆発！'],
    ['ja', 'チーム名は3文字以上で入力してください。', 'チーム名は/3文字以上で/入力してください。'],
    ['ja', '5つをL字かT字にそろえるとTNTができるよ！', '5つを/L字か/T字に/そろえると/TNTが/できるよ！'],
    ['ja', 'ストアのOrvaneページからお寄せください。', 'ストアの/Orvaneページから/お寄せください。'],
    ['ja', '1箱買うと、もう2箱が無料！', '1箱/買うと、/もう2箱が/無料！'],
    // A noun keeps the count of it, and a count the "連続" that says "in a row".
    ['ja', '1ステップごとに音符10個', '1ステップごとに/音符10個'],
    ['ja', 'ライトボールが威力2倍のスーパーボールに！', 'ライトボールが/威力2倍の/スーパーボールに！'],
    ['ja', '1回の購入で3日連続ギフト！', '1回の/購入で/3日連続ギフト！'],
    // Two short words of Han letters are one compound, unless the second is a verb with "する", and so are a katakana
    // word and a Han word side by side.
    ['ja', 'ダウンロード進行状況：{0}', 'ダウンロード進行状況：/{0}'],
    ['ja', '制限時間は30分。', '制限時間は/30分。'],
    ['ja', '3文字以上入力してください。', '3文字以上/入力してください。'],
    ['ja', 'インターネット接続を確認して', 'インターネット接続を/確認して'],
    ['ja', '蒸気機関車', '/蒸気機関車'],
    ['ja', '子ども部屋', '/子ども部屋'],
    ['ja', '今週末だけの2つのお得パック！', '今週末だけの/2つの/お得パック！'],
    ['ja', 'となりでそろえると、お助けアイテムが出るよ！', 'となりで/そろえると、/お助けアイテムが/出るよ！'],
    // "全部" says how much the verb takes in, and stands apart from it, but not from its "です".
    ['ja', '盤面のピースを全部シャッフルしよう！', '盤面の/ピースを/全部/シャッフルしよう！'],
    ['ja', 'これで全部です。', 'これで/全部です。'],
    // A verb keeps the verb that goes on its stem, though the stem ends as a "て" does.
    ['ja', '元に戻るよ。当て続けよう！', '元に戻るよ。/当て続けよう！'],
    ['ja', '集めて充電しよう', '集めて/充電しよう'],
    // A polite word, a verb after "か" or "ほど", and the game's "そろえ" begin anew; what goes on a count or a
    // verb's stem does not, nor does a count part from the verb that it counts.
    ['ja', '通信に失敗しました。後でもう一度お試しください！', '通信に/失敗しました。/後でもう一度/お試しください！'],
    ['ja', 'ご意見ありがとうございます！', 'ご意見/ありがとうございます！'],
    ['ja', '合成の注文を{0}件こなす', '合成の/注文を/{0}件こなす'],
    ['ja', '3つまとめるとお得！', '3つまとめると/お得！'],
    ['ja', '同じものを3つそろえて集めよう！', '同じものを/3つそろえて/集めよう！'],
    ['ja', '失敗するかやめると、連勝はリセットされます。', '失敗するか/やめると、/連勝は/リセットされます。'],
    ['ja', '難しいほどたくさん！', '難しいほど/たくさん！'],
    ['ja', '何度か当てる必要があるよ。となりでそろえ続けよう！', '何度か/当てる/必要が/あるよ。/となりで/そろえ続けよう！'],
    ['ja', 'そろえるだけでは効かないよ。', 'そろえるだけでは/効かないよ。'],
    ['ja', 'マカロンは1手ごとに動くよ。2回ずつ当てよう！', 'マカロンは/1手ごとに/動くよ。/2回ずつ/当てよう！'],
    ['ja', 'パックを手に入れて続けよう。タップして続ける', 'パックを/手に入れて/続けよう。/タップして/続ける'],
    // A word keeps the word that it picks out or names, and an idiom stays whole.
    ['ja', '今のチームを抜けてこのチームに参加しますか？', '今の/チームを/抜けて/このチームに/参加しますか？'],
    ['ja', 'ライフ切れ？今日は無限ライフをプレゼント！', 'ライフ切れ？/今日は/無限ライフを/プレゼント！'],
    ['ja', 'レベルをクリアしてポーションを手に入れよう！', 'レベルを/クリアして/ポーションを/手に入れよう！'],
    // A title or a line that ends in a verb of two Han letters or "ゲット" keeps it on its noun.
    ['ja', 'ロケットでポイント獲得！', 'ロケットで/ポイント獲得！'],
    ['ja', 'KOするか、時間切れでリードしていれば賞品ゲット！', 'KOするか、/時間切れで/リードしていれば/賞品ゲット！'],
    ['ja', 'スーパーボール発動！', '/スーパーボール発動！'],
    // After its "を", as after any particle, a line may break: where the box is wide enough the lines keep the verb
    // with its object anyway, and where it is not, a phrase of both would shrink the caption beside its neighbours.
    ['ja', 'アイテムを盤に出そう！アイスを合成！', 'アイテムを/盤に/出そう！/アイスを/合成！'],
    ['ja', '30個のゴールド報酬を解放', '30個の/ゴールド報酬を/解放'],
    ['ja', 'アイテムをゲット', 'アイテムを/ゲット'],
    ['ja', '宝箱を開けて新エリアを解放しよう！', '宝箱を/開けて/新エリアを/解放しよう！'],
    // An adjective keeps the noun that it qualifies, and a line breaks after the particle before it.
    ['ja', 'ビンゴごとにギフト。3回で新しいシートへ！', 'ビンゴごとに/ギフト。/3回で/新しいシートへ！'],
    ['ja', '毎日新しいギフトをもらおう！', '毎日/新しいギフトを/もらおう！'],
    ['ja', '古いカギ', '/古いカギ'],
    ['ja', '難しいほどたくさん！', '難しいほど/たくさん！'],
    // A word of one letter at the end does not stand alone on the last line, nor does a number part from its counter.
    ['ja', '魔法使いの塔', '/魔法使いの塔'],
    ['ja', 'ゴールに必要な数', 'ゴールに/必要な数'],
    ['ja', 'ブタの貯金箱や箱、ミルク瓶', 'ブタの/貯金箱や/箱、/ミルク瓶'],
    ['ja', '{0}分', '/{0}分'],
    // Markup is no word: a mark goes after an opening tag, and a placeholder counts as a number.
    ['ja', '{0}個そろえて<color=#ff0000>クリア</color>しよう！', '{0}個そろえて<color=#ff0000>/クリア</color>しよう！'],
    // Only Chinese and Japanese are marked, and a text with nothing to break stays as it is.
    ['ko', '보상을 받아요!', '보상을 받아요!'],
    ['zh-Hans', 'OK', 'OK'],
  ];
  for (const [code, text, marked] of cases) assert.equal(shown(code, text), marked, text);
});

// Every Chinese and Japanese text of the game, as the bake marks it.
const LANGUAGES = new URL('../../languages/', import.meta.url);
const TEXTS = fs
  .readdirSync(LANGUAGES)
  .filter((file) => file.endsWith('.json'))
  .flatMap((file) => Object.values(JSON.parse(fs.readFileSync(new URL(file, LANGUAGES), 'utf8'))))
  .flatMap((texts) => ['zh-Hans', 'zh-Hant', 'ja'].map((code) => ({ code, text: texts[code] })));

/** The text as its words are segmented: markup taken out, a placeholder read as a digit, and where each mark stands. */
function wordsAndMarks(marked) {
  const words = marked.replace(/<\/?color[^>]*>/g, '').replace(/\{\d+\}/g, '0');
  const marks = [];
  let plain = '';
  for (const character of words) {
    if (character === PHRASE_BOUNDARY) marks.push(plain.length);
    else plain += character;
  }
  return { plain, marks };
}

const CJK = /[\u2e80-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]/;
// What never begins a line besides closing marks and small kana: the particles that end a phrase.
const PARTICLES = { 'zh-Hans': '了的', 'zh-Hant': '了的', ja: 'をが' };
// What a Japanese verb's "て" goes on with, and the verbs that go on another's stem.
const AFTER_TE = /^[てで](ください|いる|います|いて|から|くる|おく)/;
// A Chinese count with its counter word, which keeps what it counts unless a word of its own follows ("一枚/可").
const COUNT = /^(?:[〇一二两兩三四五六七八九十百千万萬几幾每这這那哪上下整]|\d)+[个個条條份张張次只隻种種位件颗顆块塊套本架瓶片截枚步部段款面则則些日]$/;
const OWN_WORDS = '可都再就也还還才又已不没沒很会會能要被';
const PREPOSITIONS = '从從向把与與对對为為被给給在离離跟往朝到以';
// Adverbs, verbs of one letter and the conjunctions that begin what they join, which never end a phrase before a word.
const KEEPS_NEXT = ['已', '就', '都', '再', '也', '才', '即', '正在', '尚未', '赢', '领', '換', '换', '送', '助', '并', '並', '或'];
// What may follow a number in Chinese besides its counter: a word of its own, which the number parts from.
const AFTER_NUMBER = /^[即可就都也才]/;
const QUOTES = { '“': '”', '「': '」', '『': '』' };
const HAN = /\p{Script=Han}/u;

/** Why a mark at `at` of a Chinese text, after the phrase `phrase`, is a poor place for its line to break. */
function chineseFault(plain, at, phrase) {
  const [before, after] = [plain[at - 1], plain[at]];
  const lastWord = phrase.split(/[^\p{L}\p{N}]/u).at(-1);
  if (COUNT.test(lastWord) && HAN.test(after) && !(OWN_WORDS + PREPOSITIONS).includes(after)) {
    return 'between a count and what it counts';
  }
  if (lastWord.length === 1 && PREPOSITIONS.includes(lastWord)) return `after the preposition "${lastWord}"`;
  if (KEEPS_NEXT.includes(lastWord) && HAN.test(after)) return `after "${lastWord}", which keeps the word after it`;
  const open = [];
  for (const letter of plain.slice(0, at)) {
    if (QUOTES[letter]) open.push(QUOTES[letter]);
    else if (letter === open.at(-1)) open.pop();
  }
  if (open.length > 0) return 'inside a quotation';
  // A clause of until when that a line can hold, from its "到" to its "为止".
  const since = plain.slice(0, at).match(/到([^，、。！？：；]*)$/);
  const until = plain.slice(at).match(/^([^，、。！？：；]*)[为為]止/);
  if (since && until && since[1].length + until[1].length <= 8) return 'inside the clause of until when';
  if (/^\p{Script=Han}[^\p{L}\p{N}]*$/u.test(plain.slice(at))) return 'before a letter left alone at the end';
  if (/(?:^|[，、。！？：；])\p{Script=Han}$/u.test(plain.slice(0, at))) return 'after a letter left alone at the start of a clause';
  const together = plain.slice(at);
  if (/\p{sc=Han}/u.test(before) && /^(?:[回出起下上进進][来來]|[回出]去)/.test(together)) return 'before the way a verb went';
  if (/\p{L}/u.test(before) && (/^[到在]一起/.test(together) || (/^一起/.test(together) && /[到在]/.test(before)))) {
    return 'between a verb and its "together"';
  }
  return '';
}

const SECOND_VERB = /^(続け|始め|終わ)/;
// What goes on a Japanese noun as its suffix, and on a count.
const SUFFIX = /^(済み|切れ|付き|同士)/;
const AFTER_COUNT = /^(以上|以下|未満|連続)/;

/** What a mark at `at` in a Japanese text parts that belongs together, if anything; `word` is the word before it. */
function japaneseFault(plain, at, word) {
  const [before, rest] = [plain.slice(0, at), plain.slice(at)];
  if (/^[こそあど]の$/.test(word)) return `between "${word}" and what it picks out`;
  if (/手に$/.test(before) && rest.startsWith('入れ')) return 'inside "手に入れる"';
  if (AFTER_TE.test(plain.slice(at - 1)) || (/\p{sc=Han}て$/u.test(before) && SECOND_VERB.test(rest))) {
    return 'between a verb and what goes on it';
  }
  if (SUFFIX.test(rest) && /[\p{sc=Han}\p{sc=Katakana}]$/u.test(before)) return 'between a noun and its suffix';
  if (AFTER_COUNT.test(rest) && /\d\p{sc=Han}?$/u.test(before)) return 'between a count and the word that goes on it';
  if (/[A-Za-z]$/.test(before) && /^(\p{sc=Han}(\P{sc=Han}|$)|\p{sc=Katakana})/u.test(rest)) {
    return 'between a Latin word and the word that goes on it';
  }
  if (/もう$/.test(before) && /^\d/.test(rest)) return 'between "もう" and its count';
  if (/^\p{sc=Han}{2,}$/u.test(word) && /^\d/.test(rest)) return 'between a noun and its count';
  if (/^\p{L}\P{L}*$/u.test(rest)) return 'a letter alone at the end';
  if (/^\p{sc=Han}+し?い$/u.test(word) && /^[\p{sc=Han}\p{sc=Katakana}]/u.test(rest)) {
    return 'between an adjective and its noun';
  }
  return false;
}

test('every Chinese and Japanese text is marked only where a line may break', () => {
  assert.ok(TEXTS.length > 1500, `${TEXTS.length} texts`);
  const faults = [];
  for (const { code, text } of TEXTS) {
    const marked = markPhrases(code, text);
    assert.equal(marked.replaceAll(PHRASE_BOUNDARY, ''), text);
    const { plain, marks } = wordsAndMarks(marked);
    const segmenter = new Intl.Segmenter(code, { granularity: 'word' });
    const starts = [...segmenter.segment(plain)].map(({ index }) => index);
    const wordStarts = new Set(starts);
    const gameWordEdges = new Set();
    for (const word of GAME_WORDS) {
      for (let at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1)) {
        gameWordEdges.add(at).add(at + word.length);
      }
    }
    for (const at of marks) {
      const [before, after] = [plain[at - 1], plain[at]];
      const fault =
        at === 0
          ? marks.length > 1 && 'a text with phrases needs no first mark'
          : (!wordStarts.has(at) && !gameWordEdges.has(at) && 'inside a word') ||
            (!CJK.test(before) && !CJK.test(after) && 'inside a Latin word or a number') ||
            (/\d/.test(before) &&
              !(code !== 'ja' && AFTER_NUMBER.test(plain.slice(at))) &&
              'between a number and its counter') ||
            ((NEVER_BEGINS_LINE + PARTICLES[code]).includes(after) && `before "${after}"`) ||
            (NEVER_ENDS_LINE.includes(before) && `after "${before}"`) ||
            (code === 'ja' && japaneseFault(plain, at, plain.slice(Math.max(...starts.filter((i) => i < at)), at))) ||
            (code !== 'ja' && chineseFault(plain, at, plain.slice(marks[marks.indexOf(at) - 1] ?? 0, at)));
      if (fault) faults.push(`${code} ${shown(code, text)}: ${fault}`);
    }
  }
  assert.deepEqual(faults, []);
});

test("the game's own words stay whole wherever they stand", () => {
  const WHOLE = [
    ...['换取', '換取', '进度条', '進度條', '打开', '打開', '卡包', '关卡', '關卡', '免费', '免費', '额外', '額外'],
    ...['奖励', '獎勵', '冰淇淋', '解锁', '解鎖', '点击', '點擊', '宝箱', '寶箱', '通行证', '通行證', '无人机'],
    ...['無人機', '存钱罐', '存錢罐', '充能', '貯金箱', 'Orvane', 'どうぶつ', '宝さがし', 'くつ下', 'ごほうび', 'タスク'],
    ...['连胜礼物', '連勝禮物', '每日任务', '每日任務', '超级彩球', '超級彩球', '黄金通行证', '黃金通行證', '额外奖励'],
    ...['額外獎勵', '拯救小动物', '拯救小動物', '签到', '簽到', '游乐园', '隐私政策', '隱私權政策', '敬请', '敬請'],
    ...['纸杯蛋糕', '杯子蛋糕', '弹出广告', '彈出廣告', '重复卡片', '重複卡片', '合成订单', '合成訂單'],
  ];
  const cut = [];
  for (const { code, text } of TEXTS) {
    const { plain, marks } = wordsAndMarks(markPhrases(code, text));
    for (const word of WHOLE) {
      for (let at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1)) {
        if (marks.some((mark) => mark > at && mark < at + word.length)) cut.push(`${word} in ${shown(code, text)}`);
      }
    }
  }
  assert.deepEqual(cut, []);
});

// The marks of every Chinese and Japanese text, as the ICU of the Node that last wrote them set them: a newer ICU that
// segments differently shows here as a diff to read. `node bake/test/phrases.test.mjs --write-marks` in `content`
// writes them anew.
const MARKS = new URL('phrases.marks.txt', import.meta.url);

function allMarks() {
  const lines = [];
  for (const file of fs.readdirSync(LANGUAGES).filter((name) => name.endsWith('.json')).sort()) {
    const texts = JSON.parse(fs.readFileSync(new URL(file, LANGUAGES), 'utf8'));
    for (const key of Object.keys(texts).sort()) {
      for (const code of ['zh-Hans', 'zh-Hant', 'ja']) {
        const text = texts[key][code];
        if (typeof text !== 'string') continue;
        lines.push(`${file.replace(/\.json$/, '')}.${key} ${code}\t${JSON.stringify(shown(code, text)).slice(1, -1)}`);
      }
    }
  }
  return `${lines.join('\n')}\n`;
}

test('the marks of every Chinese and Japanese text are those checked in', () => {
  const marks = allMarks();
  if (process.argv.includes('--write-marks')) fs.writeFileSync(MARKS, marks);
  // Each text by its file, key and language, so that a text added or taken out shows as itself alone.
  const byText = (lines) => new Map(lines.split('\n').filter(Boolean).map((line) => line.split('\t')));
  const [want, got] = [byText(fs.readFileSync(MARKS, 'utf8')), byText(marks)];
  const changed = [...new Set([...want.keys(), ...got.keys()])].flatMap((text) =>
    want.get(text) === got.get(text) ? [] : [`${text} checked in: ${want.get(text)}`, `${text} now: ${got.get(text)}`],
  );
  assert.deepEqual(changed, [], `ICU ${process.versions.icu}: marks differ; if they are right, write them anew`);
});
