#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "dev/drive/sighting.h"
#include "engine/audio/audio.h"
#include "engine/catalog/catalog.h"
#include "engine/render/screenshot.h"
#include "engine/storage/json_value.h"
#include "engine/storage/record.h"
#include "engine/ui/label.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/language/language_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using ScreensTest = GameTest;

/// A text squeezed below this share of its size into its room no longer reads as part of its screen.
constexpr float kLeastShownShare = 0.55f;

/// The visible texts that had to shrink below that share, with the share.
std::vector<std::string> SqueezedTexts() {
  std::vector<std::string> squeezed;
  for (const Sighting& seen : SurveyScreen()) {
    const auto* label = seen.visible ? dynamic_cast<const Label*>(seen.node->graphic()) : nullptr;
    if (!label || ShownText(*seen.node).empty() || label->style().size <= 0) continue;
    if (const float share = label->shown_size() / label->style().size; share < kLeastShownShare) {
      squeezed.push_back(fmt::format("\"{}\" at {:.2f}", ShownText(*seen.node), share));
    }
  }
  return squeezed;
}

/// A language's whole table of texts, as the game loads it.
std::map<std::string, std::string, std::less<>> TextsOf(const GameLanguage& language) {
  std::map<std::string, std::string, std::less<>> texts;
  const auto file = Catalog::Instance().FindText(fmt::format("Configs/language/{}", language.file_name));
  const JsonValue json = JsonValue::Parse(file.value_or("")).value_or(JsonValue());
  EXPECT_TRUE(json.IsObject() && FromJson(json[0], texts)) << language.tag;
  return texts;
}

/// Counts, versions and filled-in values do not tell one language from another: "Level 5" and "Level {0}", or
/// "Version 1.0" and "Version ", read alike.
std::string WithoutNumbers(std::string_view text) {
  static const std::regex kNumber(R"(\{\d\}|\d+([.,]\d+)*)");
  std::string words = std::regex_replace(std::string(text), kNumber, "");
  const auto edge = words.find_last_not_of(" :");
  words.erase(edge == std::string::npos ? 0 : edge + 1);
  return words.substr(std::min(words.find_first_not_of(" :"), words.size()));
}

// The level editor, the debug menu and the widget gallery are the developer's, and no player sees them.
constexpr std::array<std::string_view, 3> kDevelopersScreens = {"EditorScene", "tools/", "kit/"};

// What reads alike in every language though no language file holds it: a count with its sign ("x3"), the testers'
// version stamp ("Version:1.0.0"), and what other players wrote, which is shown as they wrote it. The screens are
// opened with these sample players and teams.
constexpr auto kSameInEveryLanguage = std::to_array<std::string_view>({
    "x",
    "Version",
    "Amelia",
    "Clover",
    "Flora",
    "Heidi",
    "Ian",
    "Jonas",
    "Juniper",
    "Maple",
    "Marigold",
    "Mateo",
    "Oscar",
    "Pip",
    "Priya",
    "Robin",
    "Sadie",
    "Foxes",
    "Island Hoppers",
    "Night Owls",
    "Friendly daily players who always send lives",
    "Quick and clever",
});

/// Judges the texts of a screen in another language against those it shows in English.
class EnglishLeaks {
 public:
  /// `language`'s files keep some words as they are in English on purpose ("OK", "Kiwi", "TNT"); those may show,
  /// and so may the languages' own names.
  explicit EnglishLeaks(const GameLanguage& language) {
    const auto english = TextsOf(kGameLanguages[0]);
    for (const auto& [key, text] : TextsOf(language)) {
      const auto found = english.find(key);
      if (found != english.end() && found->second == text) kept_.insert(WithoutNumbers(text));
    }
    for (const GameLanguage& each : kGameLanguages) kept_.insert(std::string(each.own_name));
    for (const std::string_view text : kSameInEveryLanguage) kept_.insert(std::string(text));
  }

  static bool IsDevelopers(std::string_view path) {
    return std::ranges::any_of(kDevelopersScreens, [&](std::string_view start) { return path.starts_with(start); });
  }

  /// A text with a Latin letter that the screen also shows in English, and that the language does not keep. Texts
  /// without one (counts, signs) tell nothing, and a few lines are in Chinese in every language, with a Latin unit in
  /// them ("3.50 MB").
  bool IsLeak(const std::string& text, const std::set<std::string>& english_texts) const {
    const bool latin = std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
    return latin && !HasHan(text) && english_texts.contains(text) && !kept_.contains(WithoutNumbers(text));
  }

  // In UTF-8, the common Han characters (U+4E00 to U+9FFF) begin with the bytes E4 to E9.
  static bool HasHan(std::string_view text) {
    constexpr unsigned char kFirst = 0xe4;
    constexpr unsigned char kLast = 0xe9;
    return std::ranges::any_of(text, [](unsigned char c) { return c >= kFirst && c <= kLast; });
  }

 private:
  std::set<std::string> kept_;
};

std::set<std::string> ShownTexts() {
  std::set<std::string> texts;
  for (const Sighting& seen : SurveyScreen()) {
    if (seen.visible && !ShownText(*seen.node).empty()) texts.insert(ShownText(*seen.node));
  }
  return texts;
}

TEST_F(ScreensTest, EveryScreenOpensForANewPlayerWithoutAFault) {
  std::istringstream paths(Run("screens"));
  for (std::string path; std::getline(paths, path);) {
    StartAfresh();
    EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path;
    EXPECT_EQ(FailureOf("tree"), "") << path;
  }
}

/// The screens and scenes that `open` knows, a path each.
std::vector<std::string> ListedScreens(std::string_view listing) {
  std::vector<std::string> paths;
  std::istringstream listed{std::string(listing)};
  for (std::string path; std::getline(listed, path);) paths.push_back(path);
  return paths;
}

/// Each language is a case of its own, so that the languages are checked side by side and none takes long alone.
class ScreensInLanguageTest : public GameTest, public testing::WithParamInterface<GameLanguage> {};

// A missing picture is a fault already; a missing text shows its key and a missing sound is silence, so these are
// caught on their way through. A text too long for its room shrinks, which is caught here too. Each screen's English
// texts are the measure of the other languages, so another language opens each screen in English first.
TEST_P(ScreensInLanguageTest, EveryScreenFindsAndFitsItsTextsAndSounds) {
  const GameLanguage& language = GetParam();
  const std::vector<std::string> paths = ListedScreens(Run("screens"));
  ASSERT_FALSE(paths.empty());

  static_assert(kGameLanguages[0].tag == "en");
  const bool english = language.tag == kGameLanguages[0].tag;
  const EnglishLeaks leaks(language);
  std::set<std::string> missing_texts;
  std::set<std::string> squeezed_texts;
  std::set<std::string> english_shown;
  for (const std::string& path : paths) {
    std::set<std::string> english_texts;
    if (!english && !EnglishLeaks::IsDevelopers(path)) {
      StartAfresh();
      Run(fmt::format("language {}", kGameLanguages[0].tag));
      // A screen that fails to open in English is the English case's to report.
      if (FailureOf(fmt::format("open \"{}\"\ntree", path)).empty()) english_texts = ShownTexts();
    }
    StartAfresh();
    Run(fmt::format("language {}", language.tag));
    EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path;
    Run("tree");
    for (const std::string& key : LanguageManager::Instance().missing_keys()) {
      missing_texts.insert(fmt::format("{} on {}", key, path));
    }
    for (const std::string& text : SqueezedTexts()) squeezed_texts.insert(fmt::format("{} on {}", text, path));
    for (const std::string& text : ShownTexts()) {
      if (leaks.IsLeak(text, english_texts)) english_shown.insert(fmt::format("\"{}\" on {}", text, path));
    }
    EXPECT_THAT(AudioOutput::Instance().missing(), testing::IsEmpty()) << path;
  }
  EXPECT_THAT(missing_texts, testing::IsEmpty());
  EXPECT_THAT(squeezed_texts, testing::IsEmpty());
  EXPECT_TRUE(english_shown.empty()) << "these show as in English:\n"
                                     << fmt::format("{}", fmt::join(english_shown, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInLanguageTest, testing::ValuesIn(kGameLanguages),
                         [](const testing::TestParamInfo<GameLanguage>& info) {
                           std::string name(info.param.tag);
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

// Texts that shrank in some languages far below the texts beside them: each keeps a share of its size and its lines.
// A label whose list gives its rows one size of type is measured against the size it was given, `size`.
TEST_F(ScreensTest, TextsThatShrankInSomeLanguagesKeepTheirSize) {
  struct Case {
    std::string_view screen;
    std::string_view text;
    float least_share;
    size_t most_lines;
    float size = 0;
    std::array<std::string_view, 6> languages = {"en", "ru", "de", "fr", "ja", "zh-Hans"};
  };
  constexpr float kChampionKindSize = 42;
  constexpr auto kCases = std::to_array<Case>({
      {"UI/task/TaskLayer6", "goal", 0.8f, 1},
      {"UI/pack/100LvPack", "card1/freeBtn/Text", 0.8f, 1},
      {"UI/race/SkyRace", "shopBtn/Text", 0.78f, 1},
      {"team/FreeLives", "title/Text", 0.8f, 1},
      // Countdowns of days and hours, the longest that each shows.
      {"UI/champion/ChampionRank", "time/Text", 0.8f, 1},
      {"UI/piggy/PiggyBank", "time/Text", 0.8f, 1},
      {"UI/pack/BigCatchPack", "time/Text", 0.8f, 1},
      {"Assets/Module/pass/Prefabs/GoldenPass", "time/Text", 0.8f, 1},
      {"UI/champion/ChampionRank", "kind/name", 0.85f, 2, kChampionKindSize},
      // A caption of the golden pass's perks keeps the size of the two beside it, on a third line if need be.
      {"UI/dreampass/BuyPassReward", "text:30個のゴールド報酬を解放", 0.95f, 3, 0, {"ja"}},
  });
  for (const Case& each : kCases) {
    for (const std::string_view language : each.languages) {
      if (language.empty()) continue;
      StartAfresh();
      Run(fmt::format("language {}\nopen \"{}\"\nrest", language, each.screen));
      // Every label of that name (the champion cards are three), or the one that shows those words.
      const std::string_view name = each.text.substr(each.text.rfind('/') + 1);
      const Node* by_words = each.text.starts_with("text:") ? &NodeAt(each.text) : nullptr;
      int seen = 0;
      for (const Sighting& sighting : SurveyScreen()) {
        const auto* label = sighting.visible ? dynamic_cast<const Label*>(sighting.node->graphic()) : nullptr;
        if (!label) continue;
        if (by_words ? sighting.node.get() != by_words
                     : sighting.node->name() != name || !sighting.node->path().ends_with(each.text)) {
          continue;
        }
        ++seen;
        const float size = each.size > 0 ? each.size : label->style().size;
        const std::string where = fmt::format("\"{}\" on {} in {}", ShownText(*sighting.node), each.screen, language);
        EXPECT_GE(label->shown_size() / size, each.least_share) << where;
        EXPECT_LE(label->ShownLines().size(), each.most_lines) << where;
      }
      EXPECT_GT(seen, 0) << each.text << " on " << each.screen;
    }
  }
}

// The screens are opened with one sample each, so the other cards, sets, boosters and charms are looked up here.
TEST_F(ScreensTest, EveryCardSetBoosterAndCharmHasItsWords) {
  constexpr int kAlbumSets = 10;
  const auto table = [](std::string_view path) {
    return JsonValue::Parse(Catalog::Instance().FindText(path).value_or("")).value_or(JsonValue());
  };
  std::vector<std::string> names;
  for (int set = 1; set <= kAlbumSets; ++set) {
    const JsonValue cards = table(fmt::format("Configs/pasterConfig{}", set));
    for (const JsonValue& card : cards["datas"].items()) names.push_back(card["name"].AsString());
  }
  const JsonValue sets = table("Configs/PasterConfigs");
  for (const JsonValue& set : sets["configs"].items()) names.push_back(set["detail"].AsString());
  const JsonValue boosters = table("Configs/BoosterConfig");
  for (const JsonValue& booster : boosters["boosterDatas"].items()) {
    names.push_back(booster["boosterName"].AsString());
    names.push_back(booster["detail"].AsString());
  }
  ASSERT_EQ(names.size(), 9u * kAlbumSets + kAlbumSets + 2 * 7);

  Run("language ja\nhome quiet");
  for (const std::string& name : names) EXPECT_NE(Tr(name), name);
  // Japanese needs no Latin letter for a charm's name or how it is won.
  for (int charm = 0; charm < CharmCtrl::kCharmCount; ++charm) {
    Node& popup = ShowCharmDetail::Open(charm).node();
    for (const char* name : {"titleText", "detailText"}) {
      const std::string& text = popup.Child(name).Get<Label>().text();
      EXPECT_FALSE(std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; })) << text;
    }
  }
  EXPECT_THAT(LanguageManager::Instance().missing_keys(), testing::IsEmpty());
}

// A page of rules that lies over another screen hides it whole: were the screen behind to read through, its titles and
// texts would double the page's own. So the page looks the same, to the pixel, with all else on the stage hidden.
TEST_F(ScreensTest, APageOfRulesHidesTheScreenBehindIt) {
  const std::pair<std::string_view, std::string_view> pages[] = {
      {"open UI/SuperBall/SuperBall\ntap infoBtn", "SuperBallGuide"},
      {"open UI/animals/SaveAnimals\ntap infoBtn", "AnimalGuide"},
      {"open UI/LuckyBingo/BingoGuide", "BingoGuide"},
      {"open UI/BoxingDuel/BoxingDuelGuide", "BoxingDuelGuide"},
      {"open Assets/Module/pass/Prefabs/DreamGuide", "DreamGuide"},
      {"open UI/merge/MergeGuide2", "MergeGuide2"},
      {"open UI/icecream_merge/MergeGuide2", "MergeGuide2"},
  };
  for (const auto& [opening, name] : pages) {
    StartAfresh();
    Run(opening);
    Run(fmt::format("until {}\nrest", name));
    const Bitmap over = TakeScreenshot();
    // Everything but the page and the nodes that hold it.
    for (Node* kept = &NodeAt(name); kept->parent_or_null(); kept = kept->parent_or_null()) {
      for (Node* other : kept->parent().children()) {
        if (other != kept) other->Hide();
      }
    }
    const Bitmap alone = TakeScreenshot();
    ASSERT_EQ(over.width() * over.height(), alone.width() * alone.height()) << name;
    EXPECT_TRUE(std::equal(over.data(), over.data() + over.width() * over.height(), alone.data())) << opening;
  }
}

TEST_F(ScreensTest, OpeningAScreenLeavesNoOtherOpen) {
  for (const char* path : {"samples/First", "samples/Second"}) Catalog::Instance().AddScreen(path, [](Node&) {});
  Run(R"(
    open samples/first
    expect Canvas/UIRoot/First
    open samples/Second
    expect Canvas/UIRoot/Second
    expect no First)");
}

}  // namespace
}  // namespace orvane
