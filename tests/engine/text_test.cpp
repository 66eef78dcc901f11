#include <chrono>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/render/atlas.h"
#include "engine/render/screenshot.h"
#include "engine/scene/built.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_block.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class TextTest : public EngineTest {
 protected:
  static Paragraph Shape(std::string_view text, bool markup = false) {
    return Paragraph(text, markup, Face::kSimplifiedChinese);
  }
  static float WidthOf(std::string_view text) { return Shape(text).BreakLines(1000).front().width; }

  /// Joined by "|".
  static std::string LinesOf(const Paragraph& paragraph, float width = 1000) {
    std::string text;
    for (const Paragraph::Line& line : paragraph.BreakLines(width)) {
      for (const Paragraph::Letter& letter : line.letters) AppendUtf8(text, letter.glyph.character);
      text += '|';
    }
    text.pop_back();
    return text;
  }
  /// With "/" for the mark between phrases, as the language files carry it.
  static std::string Marked(std::string_view text) {
    std::string with_marks;
    for (const char c : text) c == '/' ? with_marks += "\u200b" : with_marks += c;
    return with_marks;
  }
};

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
  const struct {
    std::string_view text;
    std::string_view room_for;
    std::string_view lines;
  } cases[] = {
      {"one two three", "one two t", "one two|three"},
      {"one\n\ntwo\n", "one two", "one||two|"},
      {"oooooo", "oooo", "oooo|oo"},
      {"oh, bravo !", "oh, bravo ", "oh,|bravo !"},
      {"за три — поле", "за три ", "за|три —|поле"},
      {"收集所有苹果", "收集所有", "收集所有|苹果"},
      {"收集苹果。好", "收集苹果", "收集苹|果。好"},
      {"購入をキャンセル", "購入をキャン", "購入を|キャンセル"},
      {"集めた3ヶ月", "集めた3", "集めた|3ヶ月"},
      {"收集苹果〜好", "收集苹果", "收集苹|果〜好"},
      {"사과를 모으세요", "사과를 모으", "사과를|모으세요"},
      // A word breaks at its hyphen only between two parts of four letters or more.
      {"Die Level-Belohnung", "Die Belohnung", "Die Level-|Belohnung"},
      {"Swap two power-ups", "Swap two power-", "Swap two|power-ups"},
      {"Oui ! Touche-le", "Oui ! Touche-", "Oui !|Touche-le"},
      {"L- oder T-Form", "L- oder T-", "L- oder|T-Form"},
      {"Das Team-Info", "Das Team-Inf", "Das Team-|Info"},
      {"un grille-pain", "un grille-pai", "un grille-|pain"},
      {"Deine E-Mail", "Deine E-Mai", "Deine|E-Mail"},
      {"Вот кто-то", "Вот кто-т", "Вот|кто-то"},
      {"ab", "", "a|b"},
      {"", "", ""},
  };
  for (const auto& [text, room_for, lines] : cases) EXPECT_EQ(LinesOf(Shape(text), WidthOf(room_for) + 0.01f), lines);
}

// Chinese and Japanese texts come with their phrases marked ("/" here). Each case is one that broke inside a word
// before the marks were read.
TEST_F(TextTest, MarkedPhrasesStayWholeUnlessOneIsWiderThanTheLine) {
  const struct {
    std::string_view text;
    std::string_view room_for;
    std::string_view lines;
  } cases[] = {
      {"毎週/5つの/タスクが/登場。/レベルや/ほかの/イベントで/達成しよう。", "毎週5つのタスクが登",
       "毎週5つのタスクが|登場。レベルや|ほかのイベントで|達成しよう。"},
      {"4つの/宝箱を/すべて/開けて、/どうぶつを/助け、/チャームを/もらおう！", "4つの宝箱をすべて開け",
       "4つの宝箱をすべて|開けて、どうぶつを|助け、チャームを|もらおう！"},
      {"收集/所有/苹果，/然后/进入/下/一关。", "收集所有苹果，然", "收集所有苹果，|然后进入下一关。"},
      // Only a phrase wider than the line breaks inside, where the letters allow.
      {"毎週/達成しよう。", "達成し", "毎週|達成し|よう。"},
      // There, no line begins with a particle while the phrase has an earlier place to part, and one does when not.
      {"/收集到的金币", "收集到", "收集|到的金|币"},
      {"/我们的吗", "我们", "我们|的吗"},
      {"/宝箱を開け", "宝箱", "宝|箱を|開け"},
      {"/ポイントをためる", "ポイント", "ポイント|をためる"},
      // Nor does one part a particle of two letters, though that takes a line more.
      {"/東京から", "東京", "東|京|から"},
      // A mark does not let a line begin with what may never begin one.
      {"小動/物/！", "小動物", "小動|物！"},
      // Nor does a space before a particle, after a value filled in.
      {"/保存先 save_folder に/保存できません", "保存先 save_folder", "保存先|save_folder に|保存できません"},
  };
  for (const auto& [text, room_for, lines] : cases) {
    EXPECT_EQ(LinesOf(Shape(Marked(text)), WidthOf(room_for) + 0.01f), lines) << text;
  }

  const Paragraph phrases = Shape(Marked("毎週/達成しよう。"));
  EXPECT_NEAR(phrases.WidestWord(), WidthOf("達成しよう。"), 0.01f);
  // A text of one phrase starts with a mark, and fits as one word.
  EXPECT_NEAR(Shape(Marked("/贴纸图册")).WidestWord(), WidthOf("贴纸图册"), 0.01f);
  EXPECT_LT(Shape("贴纸图册").WidestWord(), WidthOf("贴纸"));
  const TextBlock block = FitText(phrases, {.size = 1, .wrap = true}, {{0, 0}, {WidthOf("達成しよ"), 3}});
  EXPECT_LT(block.size, 0.9f);
  EXPECT_EQ(block.letters.back().pen.y, block.letters[2].pen.y);
}

TEST_F(TextTest, MarkupIsReadOnlyWhenAskedForAndBadInputIsHarmless) {
  constexpr std::string_view kMarked = "a<color=#ff0000>b</color>c";
  EXPECT_EQ(LinesOf(Shape(kMarked)), kMarked);
  const Paragraph marked = Shape(kMarked, true);
  std::vector<std::optional<Color>> colors;
  const Paragraph::Line line = marked.BreakLines(1000).front();
  for (const Paragraph::Letter& letter : line.letters) colors.push_back(letter.color);
  EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, Rgb(0xff0000), std::nullopt));

  EXPECT_EQ(LinesOf(Shape("</color>a<color=#ff", true)), "a<color=#ff");
  EXPECT_EQ(LinesOf(Shape("a\xff\r\x01z\xe4")), "a?z?");
}

TEST_F(TextTest, PairsAreKerned) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.02f); }

TEST_F(TextTest, TextShrinksOnlyAsFarAsItsRoomNeeds) {
  const Paragraph paragraph = Shape("Collect all the apples to win this level");
  for (const bool wrap : {false, true}) {
    const TextStyle style{.size = 50, .outline_width = 6, .wrap = wrap};
    const Vec2 needed = MeasureText(paragraph, style, wrap ? 300 : 0);
    EXPECT_NEAR(FitText(paragraph, style, {{0, 0}, needed}).size, 50, 0.01f);
    EXPECT_EQ(FitText(paragraph, style, {}).size, 50);

    const TextBlock tight = FitText(paragraph, style, {{0, 0}, needed * 0.7f});
    EXPECT_NEAR(tight.size, 35, 3);
    EXPECT_LE(tight.bounds.size().x, needed.x * 0.7f + 0.01f);
    EXPECT_LE(tight.bounds.size().y, needed.y * 0.7f + 0.01f);
  }
}

TEST_F(TextTest, ALongWordShrinksRatherThanBreaks) {
  const TextBlock block = FitText(Shape("Einstellungen"), {.size = 50, .wrap = true}, {{0, 0}, {280, 500}});
  EXPECT_LT(block.size, 50);
  EXPECT_EQ(block.letters.front().pen.y, block.letters.back().pen.y);
}

TEST_F(TextTest, WrappedLinesShareTheWidthSoThatNoWordIsLeftAlone) {
  const Paragraph paragraph = Shape("Match three of a kind to collect them!");
  const float room = WidthOf("Match three of a kind to collect") + 1;
  ASSERT_EQ(LinesOf(paragraph, room), "Match three of a kind to collect|them!");

  const TextBlock block = FitText(paragraph, {.size = 1, .wrap = true}, {{0, 0}, {room, 3}});
  EXPECT_EQ(block.size, 1);
  EXPECT_LT(block.bounds.size().x, room * 0.7f);
  std::vector<float> lines;
  for (const PlacedLetter& letter : block.letters) {
    if (lines.empty() || lines.back() != letter.pen.y) lines.push_back(letter.pen.y);
  }
  EXPECT_EQ(lines.size(), 2);

  const Paragraph long_word = Shape("Вылупляющийся цыплёнок");
  const TextBlock title =
      FitText(long_word, {.size = 1, .wrap = true}, {{0, 0}, {WidthOf("Вылупляющийся цыплёнок") * 0.8f, 3}});
  const auto second_line = std::ranges::find_if(
      title.letters, [&](const PlacedLetter& letter) { return letter.pen.y != title.letters.front().pen.y; });
  ASSERT_NE(second_line, title.letters.end());
  EXPECT_EQ(second_line->glyph.character, U'ц');
}

// Of the layouts with the fewest lines at the full size, a Chinese or Japanese text takes the one that breaks after
// its sentences, else after its clauses, then shares the width out as any text does.
TEST_F(TextTest, ChineseAndJapaneseLinesEndWithASentenceWhereTheyCan) {
  const struct {
    std::string_view text;
    std::string_view room_for;
    std::string_view lines;
  } cases[] = {
      {"待っていました！/再開の/プレゼントを/どうぞ。", "再開のプレゼントをどうぞ。",
       "待っていました！|再開のプレゼントをどうぞ。"},
      {"ビンゴごとに/ギフト。/3回で/新しい/シートへ！", "ビンゴごとにギフト。",
       "ビンゴごとにギフト。|3回で新しい|シートへ！"},
      // The mark that closes a quotation goes with its sentence.
      {"「やったね！」/つぎの/レベルも/がんばろう！", "つぎのレベルもがんばろう！",
       "「やったね！」|つぎのレベルもがんばろう！"},
      {"与/队友/交换/卡片。/金卡/只能/从/卡包/获得。", "金卡只能从卡包获得。", "与队友交换卡片。|金卡只能从卡包获得。"},
      // No sentence to end a line with: a clause.
      {"交换/两个/棋子，/让/3个/相同的/连成/一线！", "让3个相同的连成一线！", "交换两个棋子，|让3个相同的连成一线！"},
      // Both, and the lines of a sentence that takes two share its width.
      {"達成した/タスクの/ポイントを/受け取り、/バーを/満たして/宝箱を/開けよう。", "ポイントを受け取り、",
       "達成したタスクの|ポイントを受け取り、|バーを満たして|宝箱を開けよう。"},
      // Inside a sentence, a line does not begin with the end of a clause where it can begin with all of its last
      // phrase.
      {"有/问题/或/想法？/请/通过/商店/中的/Orvane/页面/联系/我们，/每条/留言/我们/都会/阅读！",
       "联系我们，每条留言我们都会阅读！好",
       "有问题或想法？|请通过商店中的Orvane页面|联系我们，每条留言我们都会阅读！"},
      // Never at the price of a line.
      {"あと少し！/パックを/手に入れて/続けよう。", "あと少し！パックを手", "あと少し！パックを|手に入れて続けよう。"},
      // Nor to leave a line alone: a few letters, or a clause much shorter than the line after it. A sentence may be
      // shorter than a clause, and another clause serves where the first would have.
      {"领取/每个完成任务的/积分，/填满/进度条/并/打开/宝箱。", "填满进度条并打开宝箱。",
       "领取每个完成任务的|积分，填满进度条并|打开宝箱。"},
      {"KOするか、/時間切れで/リードしていれば/賞品ゲット！", "時間切れでリードしていれば",
       "KOするか、時間切れで|リードしていれば|賞品ゲット！"},
      {"壊したら、/広がったものも/片づけよう！", "広がったものも片づけよう！", "壊したら、広がったものも|片づけよう！"},
      {"ライフ切れ？/今日は/無限/ライフを/プレゼント！", "今日は無限ライフをプレゼント！",
       "ライフ切れ？|今日は無限ライフをプレゼント！"},
      {"加入/队伍，/一起/聊天，/分享/生命、/礼物/和/卡片！", "一起聊天，分享生命、礼物和卡片！",
       "加入队伍，一起聊天，|分享生命、礼物和卡片！"},
      // But when every layout of as many lines leaves one so, a short line beside a sentence reads better than one
      // that ends with the first letters of the next.
      {"ビンゴごとに/ギフト。/3回で/新しいシートへ！", "ビンゴごとにギフト。",
       "ビンゴごとにギフト。|3回で|新しいシートへ！"},
      {"ビンゴごとに/ギフト、/3回で/新しいシートへ！", "ビンゴごとにギフト、",
       "ビンゴごとにギフト、|3回で|新しいシートへ！"},
      // Nor for any other script.
      {"Well done! Now collect the coins.", "Now collect the coins.", "Well done! Now|collect the coins."},
      {"Готово! Команда 太郎 ждёт тебя.", "Команда 太郎 ждёт тебя.", "Готово! Команда|太郎 ждёт тебя."},
  };
  for (const auto& [text, room_for, lines] : cases) {
    const TextBlock block =
        FitText(Shape(Marked(text)), {.size = 1, .wrap = true}, {{0, 0}, {WidthOf(room_for) + 0.01f, 10}});
    std::string shown;
    for (const PlacedLetter& letter : block.letters) {
      if (&letter != block.letters.data() && letter.pen.y != (&letter - 1)->pen.y) shown += '|';
      AppendUtf8(shown, letter.glyph.character);
    }
    EXPECT_EQ(shown, lines) << text;
    EXPECT_EQ(block.size, 1) << text;
  }
}

// Each place tried lays the text out again: a long text, as a player may write, and one of many sentences in a wide
// room take about as long as the same texts with no sentence in them.
TEST_F(TextTest, ManySentencesTakeAboutAsLongToLayOutAsNone) {
  const auto text_of = [](std::string_view sentence, size_t letters) {
    std::string text;
    while (text.size() < letters * 3) text += sentence;
    return Shape(text);
  };
  using Duration = std::chrono::steady_clock::duration;
  const auto time_of = [](const Paragraph& paragraph, float width, Duration& best) {
    const auto start = std::chrono::steady_clock::now();
    const TextBlock block = FitText(paragraph, {.size = 1, .wrap = true}, {{0, 0}, {width, 1e6f}});
    best = std::min(best, std::chrono::steady_clock::now() - start);
    EXPECT_FALSE(block.letters.empty());
  };
  const struct {
    size_t letters;
    float width;
    float times;  // as long, at most
  } cases[] = {{8000, 20, 1.25f}, {400, 55, 3.5f}};
  for (const auto& [letters, width, times] : cases) {
    const Paragraph sentences = text_of("好，我们走吧。", letters);
    const Paragraph none = text_of("好的我们走吧了", letters);
    // In turns, so that both see the same load; the quickest of each.
    Duration with_sentences = Duration::max();
    Duration without = Duration::max();
    for (int run = 0; run < 15; ++run) {
      time_of(sentences, width, with_sentences);
      time_of(none, width, without);
    }
    const std::chrono::duration<float, std::micro> bound = times * without + std::chrono::microseconds(20);
    EXPECT_LT(with_sentences, bound) << letters << " letters";
  }
}

TEST_F(TextTest, AOneLineTextTakesASecondLineOnlyWhenItWouldShrinkTooFar) {
  const auto line_count = [](const TextBlock& block) {
    std::set<float> lines;
    for (const PlacedLetter& letter : block.letters) lines.insert(letter.pen.y);
    return lines.size();
  };
  const TextStyle style = TextStyle{.size = 1}.WrappedBelow(0.7f);
  const float room = 2.6f;  // Two lines of the full size, as on a title plate.
  const struct {
    std::string_view text;
    float width_share;  // Of what the text needs on one line.
    size_t lines;
  } cases[] = {
      {"Treasure Hunt", 1.2f, 1},     // fits
      {"Treasure Hunt", 0.8f, 1},     // shrinks a little
      {"Treasure Hunt", 0.5f, 2},     // would shrink by half
      {"Einstellungenabc", 0.5f, 1},  // one word gains nothing from a second line
  };
  for (const auto& [text, share, lines] : cases) {
    const Paragraph paragraph = Shape(text);
    const TextBlock block = FitText(paragraph, style, {{0, 0}, {WidthOf(text) * share, room}});
    EXPECT_EQ(line_count(block), lines) << text << " at " << share;
    if (lines == 2) {
      EXPECT_GT(block.size, share * 1.15f) << text;
    }
  }
}

TEST_F(TextTest, AKeyedLabelFollowsTheLanguage) {
  const Label& label = root().AddChild("label").Add<Label>(TextStyle{}, Key("play"));
  EXPECT_EQ(label.text(), "play");
  const float width = label.Measure().x;
  Translator::Instance().SetLookup([](std::string_view) { return "Spiel starten"; });
  EXPECT_EQ(label.text(), "Spiel starten");
  EXPECT_GT(label.Measure().x, 2 * width);
}

// As a player reads them: without markup, marks between phrases or newlines.
TEST_F(TextTest, ALabelTellsTheLinesThatItShows) {
  Node& node = root().AddChild("label");
  Label& label = node.Add<Label>(TextStyle{.size = 1, .wrap = true},
                                 "<color=#ff0000>收集</color>\u200b所有\u200b苹果，\u200b然后\u200b进入\n下一关。");
  label.SetMarkup(true);
  node.SetSize({WidthOf("收集所有苹果，然") + 0.01f, 10});
  EXPECT_THAT(label.ShownLines(), testing::ElementsAre("收集所有苹果，", "然后进入", "下一关。"));
  label.SetText("");
  EXPECT_THAT(label.ShownLines(), testing::IsEmpty());
}

TEST_F(TextTest, ALabelDrawsAPlayersTextLiterally) {
  constexpr std::string_view kName = "<color=#ff0000>Ann</color>";
  Label& label = root().AddChild("name").Add<Label>(TextStyle{}, kName);
  const float literal = label.Measure().x;
  label.SetMarkup(true);
  EXPECT_GT(literal, 3 * label.Measure().x);
}

TEST_F(TextTest, CapitalsSitCentredInsideTheirOutline) {
  app().Resize({270, 540});
  Group(root(), "night").Fill()->Add<Image>().SetColor(kBlack);
  const TextStyle style{.size = 400, .color = Rgb(0x00ff00), .outline = Rgb(0xff0000), .outline_width = 40};
  Group(root(), "label").Size(1000, 600)->Add<Label>(style, "HIH");

  const Bitmap shot = TakeScreenshot();
  const auto ink_of = [&](uint8_t Pixel::* channel) {
    Rect ink{Vec2(shot.width(), shot.height()), {0, 0}};
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (shot.at(x, y).*channel > 127) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y) + 1.f)};
      }
    }
    return ink;
  };
  const Rect fill = ink_of(&Pixel::g);
  EXPECT_LT(glm::distance(fill.centre(), Vec2(135, 270)), 1.2f);
  EXPECT_LT(glm::distance(ink_of(&Pixel::r).size(), fill.size() + 20.f), 2.5f);
}

// The atlas ends every glyph's sprite when it starts afresh; the kept ink must come back as it was.
TEST_F(TextTest, TextLooksTheSameWhenTheAtlasStartsAfresh) {
  app().Resize({270, 540});
  Group(root(), "night").Fill()->Add<Image>().SetColor(kBlack);
  const TextStyle style{.size = 160, .color = Rgb(0x00ff00), .outline = Rgb(0xff0000), .outline_width = 20};
  Group(root(), "label").Size(1000, 600)->Add<Label>(style, "Ada & Ивы");
  const Bitmap before = TakeScreenshot();
  EXPECT_GT(GlyphCache::Instance().kept_bytes(), 0u);

  Atlas& atlas = Atlas::Instance();
  const int generation = atlas.generation();
  for (int i = 0; i < 6; ++i) atlas.Add(Bitmap(2048, 2048));
  const Bitmap after = TakeScreenshot();
  EXPECT_NE(atlas.generation(), generation);
  ASSERT_EQ(after.width() * after.height(), before.width() * before.height());
  EXPECT_TRUE(std::equal(before.data(), before.data() + before.width() * before.height(), after.data()));
}

}  // namespace
}  // namespace orvane
