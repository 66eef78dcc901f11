#include <set>

#include "dev/drive/sighting.h"
#include "engine/audio/audio.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/label.h"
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

TEST_F(ScreensTest, EveryScreenOpensForANewPlayerWithoutAFault) {
  std::istringstream paths(Run("screens"));
  for (std::string path; std::getline(paths, path);) {
    StartAfresh();
    EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path;
    EXPECT_EQ(FailureOf("tree"), "") << path;
  }
}

// A missing picture is a fault already; a missing text shows its key and a missing sound is silence, so these are
// caught on their way through. A text too long for its room shrinks, which is caught here too.
TEST_F(ScreensTest, EveryScreenFindsAndFitsItsTextsAndSoundsInEveryLanguage) {
  std::vector<std::string> paths;
  std::istringstream listed(Run("screens"));
  for (std::string path; std::getline(listed, path);) paths.push_back(path);
  ASSERT_FALSE(paths.empty());

  for (const GameLanguage& language : kGameLanguages) {
    std::set<std::string> missing_texts;
    std::set<std::string> squeezed_texts;
    for (const std::string& path : paths) {
      StartAfresh();
      Run(fmt::format("language {}", language.tag));
      EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path << " in " << language.tag;
      Run("tree");
      for (const std::string& key : LanguageManager::Instance().missing_keys()) {
        missing_texts.insert(fmt::format("{} on {}", key, path));
      }
      for (const std::string& text : SqueezedTexts()) squeezed_texts.insert(fmt::format("{} on {}", text, path));
      EXPECT_THAT(AudioOutput::Instance().missing(), testing::IsEmpty()) << path << " in " << language.tag;
    }
    EXPECT_THAT(missing_texts, testing::IsEmpty()) << language.tag;
    EXPECT_THAT(squeezed_texts, testing::IsEmpty()) << language.tag;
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
