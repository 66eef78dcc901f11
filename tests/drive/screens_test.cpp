#include "engine/catalog/catalog.h"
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
