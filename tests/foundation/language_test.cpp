/*
 * Checks the choice of language, the lookup of texts and the way that numbers and times are
 * written. LanguageManager loads the table for the languageId in the saved state, Tr and the
 * labels read from it, and the formatting functions follow the same language unless they are given
 * a tag. A new id has no effect until LoadLanguage2() is called, so the tests set the id first and
 * load next. LoadLanguage() also makes the first-run choice from the device. The expected tables
 * are keyed by language tag and have to cover every shipped language.
 */
#include <algorithm>
#include <array>
#include <map>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "engine/ui/label.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/register.h"
#include "foundation/util/time_format.h"
#include "foundation/widgets/small_widgets.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

// Position of German in kGameLanguages, the same 3 that the tag "de" leads to in the first test.
constexpr int kGerman = 3;

class LanguageTest : public EngineTest {
 protected:
  LanguageTest() { RegisterFoundationState(); }

  // Puts a file in the place of the shipped English one and loads it at once. The result is
  // visible only while English is the current language.
  static void ReplaceEnglish(std::string_view text) {
    Storage::Instance().WriteNow("Resources/Configs/language/English.json", text);
    LanguageManager::Instance().LoadLanguage();
  }
};

TEST_F(LanguageTest, TheFirstRunTakesTheDevicesLanguage) {
  // A region is dropped, so "pt-BR" gives 7, while the script in "zh-Hant" counts. "fry" must not
  // match "fr" by its first letters: like the bare "zh" and the empty tag, it gives 0.
  const std::pair<const char*, int> cases[] = {{"de", 3}, {"pt-BR", 7}, {"zh-Hant", 2}, {"zh", 0}, {"fry", 0}, {"", 0}};
  for (const auto& [tag, id] : cases) {
    // Cleared on each pass, so that every tag is treated as a first run.
    Single().hasLoadLanguage = false;
    Device::Instance().language = tag;
    LanguageManager::Instance().LoadLanguage();
    EXPECT_EQ(Single().languageId, id) << tag;
  }
}

TEST_F(LanguageTest, AChoiceChangesLabelsAtOnceAndOutlivesARestart) {
  // The label is given the key and not its text, which is what lets it change later without being
  // touched.
  const Label& label = root().AddChild("label").Add<Label>(TextStyle{}, Key("full"));
  EXPECT_EQ(label.text(), "Full");
  Single().languageId = kGerman;
  // Saved before the restart, or the new run would not know of the choice.
  SaveManager::Instance().SaveGameData();
  LanguageManager::Instance().LoadLanguage2();
  EXPECT_EQ(label.text(), "Voll");
  Restart();
  EXPECT_EQ(Tr("full"), "Voll");
}

TEST_F(LanguageTest, LoadTextFollowsTheLanguageAndShowsAMissingKeyAsItIs) {
  // The return type is spelled out because a lambda would otherwise return a copy of the label,
  // which would not follow the change of language.
  const auto labelled = [&](std::string_view key) -> const Label& {
    Node& node = root().AddChild("text");
    const Label& label = node.Add<Label>(TextStyle{});
    // Added after the label on the same node, which it fills with the text of its key.
    node.Add<LoadText>(std::string(key));
    return label;
  };
  const Label& known = labelled("full");
  const Label& missing = labelled("no_such_key");
  EXPECT_EQ(known.text(), "Full");
  EXPECT_EQ(missing.text(), "no_such_key");

  Single().languageId = kGerman;
  LanguageManager::Instance().LoadLanguage2();
  EXPECT_EQ(known.text(), "Voll");
  EXPECT_EQ(missing.text(), "no_such_key");
}

TEST_F(LanguageTest, EveryLanguageHasItsFileAndAnUnknownIndexShowsKeys) {
  Single().hasLoadLanguage = true;
  // Runs from one below the first index to one past the last, so both edges are covered.
  for (int id = -1; id <= std::ssize(kGameLanguages); ++id) {
    Single().languageId = id;
    LanguageManager::Instance().LoadLanguage2();
    // Compares two conditions: the key shows itself exactly when the id is out of range.
    EXPECT_EQ(Tr("full") == "full", id < 0 || id == std::ssize(kGameLanguages)) << id;
  }
  // The key was missed at both ends of the range but is listed once.
  EXPECT_THAT(LanguageManager::Instance().missing_keys(), testing::ElementsAre("full"));
}

// A file that cannot be read stands in for nothing: the shipped texts are read in its place.
TEST_F(LanguageTest, FillsPlaceholdersAndTakesTheShippedFileForABadOne) {
  const std::string shipped = Tr("full");
  ASSERT_NE(shipped, "full");
  int changes = 0;
  // Registered before the first replacement, so every load below is counted.
  EventManager::AddEventListener(events::kOnChangeLanguage, root(), [&] { ++changes; });
  // The name "gift" appears twice, and its first text is the one used.
  ReplaceEnglish(R"({"any": {"gift": "{1} sends {0} {2} {", "gift": "second"}})");
  // {0} becomes 3 and {1} becomes the text "{0}", which is not filled in again. {2} has no
  // argument and stays, as does the lone brace.
  EXPECT_EQ(Tr("gift", 3, "{0}"), "{0} sends 3 {2} {");
  // A readable file replaces the whole table. Keys that it lacks are not looked up in the shipped
  // one.
  EXPECT_EQ(Tr("full"), "full");

  // From an empty file to text that breaks off, by way of valid JSON with no usable text in it,
  // such as a number in place of a string.
  const char* bad[] = {"", "{}", R"([{"full": "x"}])", R"({"any": 7})", R"({"any": {"full": 7}})", R"({"any": {)"};
  for (const char* text : bad) {
    ReplaceEnglish(text);
    EXPECT_EQ(Tr("full"), shipped) << text;
  }
  // Each load tells its listeners once, whether the file was good or bad: one good and six bad
  // make 7.
  EXPECT_EQ(changes, 1 + std::ssize(bad));
}

TEST_F(LanguageTest, CountdownsWriteTheirUnitsInThePlayersLanguage) {
  // 86,400 + 10,800 + 100 seconds. The last 100 do not show, as only days and hours are written.
  constexpr std::int64_t kDayAndThreeHours = 97'300;
  // 2 x 3,600 + 5 x 60 seconds.
  constexpr std::int64_t kTwoHoursFiveMinutes = 7'500;
  const struct {
    std::string_view tag;
    std::string days, hours;
  } cases[] = {{"en", "1d 3h", "2h 5m"},
               // A no-break space keeps each count with its unit.
               {"de", "1\u00a0T. 3\u00a0Std.", "2\u00a0Std. 5\u00a0Min."},
               {"fr", "1\u00a0j 3\u00a0h", "2\u00a0h 5\u00a0min"},
               {"ru", "1\u00a0д 3\u00a0ч", "2\u00a0ч 5\u00a0мин"},
               // The unseen mark that starts a Japanese text of one phrase keeps it on one line.
               {"ja", "\u200b1日3時間", "\u200b2時間5分"},
               {"en", "1d 3h", "2h 5m"}};
  // English comes again at the end, which shows that the units also change back.
  for (const auto& [tag, days, hours] : cases) {
    Single().languageId =
        static_cast<int>(std::ranges::find(kGameLanguages, tag, &GameLanguage::tag) - kGameLanguages.begin());
    LanguageManager::Instance().LoadLanguage2();
    EXPECT_EQ(FormatEventCountdown(kDayAndThreeHours), days) << tag;
    EXPECT_EQ(FormatHoursCountdown(kTwoHoursFiveMinutes), hours) << tag;
  }
  // No unit fell back to its key in any language of the list.
  EXPECT_THAT(LanguageManager::Instance().missing_keys(), testing::IsEmpty());
}

TEST_F(LanguageTest, CountsGroupTheirDigitsAsThePlayersLanguageDoes) {
  const std::string nbsp = "\u00a0";
  // Spanish leaves four digits ungrouped, so 1000 stays whole while 25.000 is split.
  const std::map<std::string_view, std::vector<std::string>> cases = {
      {"en", {"999", "1,000", "25,000", "1,234,567", "-1,000"}},
      {"zh-Hans", {"999", "1,000", "25,000", "1,234,567", "-1,000"}},
      {"zh-Hant", {"999", "1,000", "25,000", "1,234,567", "-1,000"}},
      {"ja", {"999", "1,000", "25,000", "1,234,567", "-1,000"}},
      {"ko", {"999", "1,000", "25,000", "1,234,567", "-1,000"}},
      {"de", {"999", "1.000", "25.000", "1.234.567", "-1.000"}},
      {"it", {"999", "1.000", "25.000", "1.234.567", "-1.000"}},
      {"pt", {"999", "1.000", "25.000", "1.234.567", "-1.000"}},
      {"es", {"999", "1000", "25.000", "1.234.567", "-1000"}},
      {"fr", {"999", "1" + nbsp + "000", "25" + nbsp + "000", "1" + nbsp + "234" + nbsp + "567", "-1" + nbsp + "000"}},
      {"ru", {"999", "1" + nbsp + "000", "25" + nbsp + "000", "1" + nbsp + "234" + nbsp + "567", "-1" + nbsp + "000"}},
  };
  // Stops when a language is added without its expected texts, before at() below would throw.
  ASSERT_EQ(cases.size(), kGameLanguages.size());
  for (const GameLanguage& language : kGameLanguages) {
    const std::vector<std::string>& expected = cases.at(language.tag);
    // In the same order as the texts of each row above.
    const std::int64_t numbers[] = {999, 1000, 25'000, 1'234'567, -1000};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(GroupDigits(numbers[i], language.tag), expected[i]) << language.tag;
    }
  }
  Single().languageId = kGerman;
  LanguageManager::Instance().LoadLanguage2();
  // Without a tag, the current language decides.
  EXPECT_EQ(GroupDigits(50'000), "50.000");
  // The no-break space is drawn by the game's own font, not a fallback.
  const Glyph space = Fonts::Instance().Find(U'\u00a0', Face::kMain);
  EXPECT_EQ(space.character, U'\u00a0');
  EXPECT_EQ(space.face, Face::kMain);
  // As wide as the ordinary space, so grouped figures keep even gaps.
  EXPECT_NEAR(space.advance, Fonts::Instance().Find(U' ', Face::kMain).advance, 0.01f);
}

// What a player buys under one name is offered under the same name, wherever the offer stands.
TEST_F(LanguageTest, AnOfferIsCalledAsWhatItSellsInEveryLanguage) {
  // Pairs of keys, not of texts: each language is free to choose the name as long as both keys
  // give the same.
  const std::pair<std::string_view, std::string_view> same_names[] = {{"gold_offer_title", "pass_title"},
                                                                      {"race_offer_title", "race_pass"}};
  for (const GameLanguage& language : kGameLanguages) {
    // The loop variable is a reference into kGameLanguages, so its distance from the start is the
    // id.
    Single().languageId = static_cast<int>(&language - kGameLanguages.data());
    LanguageManager::Instance().LoadLanguage2();
    for (const auto& [offer, name] : same_names) EXPECT_EQ(Tr(offer), Tr(name)) << language.tag << " " << offer;
  }
}

TEST_F(LanguageTest, DecimalsAndPercentagesAreWrittenAsThePlayersLanguageDoes) {
  const std::string nbsp = "\u00a0";
  // Shared by the languages that set a no-break space before the sign. Italian and Portuguese
  // write it without one.
  const std::string comma_percent = "60,0" + nbsp + "%";
  const std::map<std::string_view, std::array<std::string, 4>> cases = {
      // 3.5 MB, 60 %, 1234.567 with two decimals, and 9.996 rounded up into the next whole.
      {"en", {"3.50", "60.0%", "1,234.57", "10.00"}},
      {"zh-Hans", {"3.50", "60.0%", "1,234.57", "10.00"}},
      {"zh-Hant", {"3.50", "60.0%", "1,234.57", "10.00"}},
      {"ja", {"3.50", "60.0%", "1,234.57", "10.00"}},
      {"ko", {"3.50", "60.0%", "1,234.57", "10.00"}},
      {"de", {"3,50", comma_percent, "1.234,57", "10,00"}},
      {"it", {"3,50", "60,0%", "1.234,57", "10,00"}},
      {"pt", {"3,50", "60,0%", "1.234,57", "10,00"}},
      {"es", {"3,50", comma_percent, "1234,57", "10,00"}},
      {"fr", {"3,50", comma_percent, "1" + nbsp + "234,57", "10,00"}},
      {"ru", {"3,50", comma_percent, "1" + nbsp + "234,57", "10,00"}},
  };
  ASSERT_EQ(cases.size(), kGameLanguages.size());
  for (const GameLanguage& language : kGameLanguages) {
    // The names follow the order of the four columns, so a change of one needs the other.
    const auto& [megabytes, percent, grouped, carried] = cases.at(language.tag);
    EXPECT_EQ(FormatDecimal(3.5, 2, language.tag), megabytes) << language.tag;
    // Takes a fraction, not a percentage: 0.6 with one decimal gives 60.0.
    EXPECT_EQ(FormatPercent(0.6, 1, language.tag), percent) << language.tag;
    // Grouping and rounding together: 1234.567 becomes 1,234.57 in English and 1234,57 in Spanish,
    // where four digits stay together.
    EXPECT_EQ(FormatDecimal(1234.567, 2, language.tag), grouped) << language.tag;
    // The rounding carries through both decimals and adds a digit in front, from 9.996 to 10.00.
    EXPECT_EQ(FormatDecimal(9.996, 2, language.tag), carried) << language.tag;
  }
  EXPECT_EQ(FormatDecimal(-0.004, 2, "de"), "0,00");  // No minus before a figure that shows as nought.
  EXPECT_EQ(FormatDecimal(-1.5, 1, "de"), "-1,5");
  EXPECT_EQ(FormatPercent(1, 0, "en"), "100%");
  // With no decimals asked for, no separator is written either.
  EXPECT_EQ(FormatDecimal(7, 0, "fr"), "7");
  Single().languageId = kGerman;
  LanguageManager::Instance().LoadLanguage2();
  // Again without a tag, so the comma and the space come from German as the current language.
  EXPECT_EQ(FormatPercent(0.125, 1), "12,5" + nbsp + "%");
}

}  // namespace
}  // namespace orvane
