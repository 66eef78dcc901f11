#include <set>

#include "engine/audio/audio.h"
#include "engine/catalog/catalog.h"
#include "foundation/language/language_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using ScreensTest = GameTest;

TEST_F(ScreensTest, EveryScreenOpensForANewPlayerWithoutAFault) {
  std::istringstream paths(Run("screens"));
  for (std::string path; std::getline(paths, path);) {
    StartAfresh();
    EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path;
    EXPECT_EQ(FailureOf("tree"), "") << path;
  }
}

// A missing picture is a fault already; a missing text shows its key and a missing sound is silence, so these are
// caught on their way through.
TEST_F(ScreensTest, EveryScreenFindsItsTextsAndSoundsInEveryLanguage) {
  std::vector<std::string> paths;
  std::istringstream listed(Run("screens"));
  for (std::string path; std::getline(listed, path);) paths.push_back(path);
  ASSERT_FALSE(paths.empty());

  for (const GameLanguage& language : kGameLanguages) {
    std::set<std::string> missing_texts;
    for (const std::string& path : paths) {
      StartAfresh();
      Run(fmt::format("language {}", language.tag));
      EXPECT_EQ(FailureOf(fmt::format("open \"{}\"", path)), "") << path << " in " << language.tag;
      Run("tree");
      for (const std::string& key : LanguageManager::Instance().missing_keys()) {
        missing_texts.insert(fmt::format("{} on {}", key, path));
      }
      EXPECT_THAT(AudioOutput::Instance().missing(), testing::IsEmpty()) << path << " in " << language.tag;
    }
    EXPECT_THAT(missing_texts, testing::IsEmpty()) << language.tag;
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
