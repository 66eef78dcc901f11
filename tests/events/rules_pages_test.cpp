#include "events/album/page/kabao_panel.h"
#include "events/boxing_duel/boxing_duel_start.h"
#include "events/golden_pass/pass_popups.h"
#include "events/super_ball/super_ball_screens.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "home/animals/save_animals.h"
#include "home/books/book_screens.h"
#include "home/decor/screens/decor_popups.h"
#include "tests/events/home_visit_test.h"

namespace orvane {
namespace {

// Every guide leads with the one overlay, so one step over the home screen stands for them all: each page of rules that
// the game has holds it while it is open, and lets it go on when it closes.
TEST_F(HomeVisitTest, EveryPageOfRulesHoldsAGuideStepUntilItCloses) {
  const std::string_view pages[] = {
      "UI/merge/MergeGuide2",     "UI/icecream_merge/MergeGuide2",
      "UI/LuckyBingo/BingoGuide", kAlbumGuidePath,
      BoxingDuelGuide::kPath,     kDreamGuidePath,
      SaveAnimals::kGuidePath,    kSuperBallGuidePath,
      PotionGuide::kPath,         BookBeginLayer::kPath,
  };
  Wallet().curLevel = 40;
  GoHome();
  for (const std::string_view page : pages) {
    SCOPED_TRACE(page);
    const Handle<Node> target = NodeAt("startBtn");
    GuideCtrl& guide = GuideCtrl::Open("hint", {0, 400});
    guide.Spotlight(target, {0, 180});
    Wait(0.5);
    ASSERT_FALSE(guide.waiting());
    OpenPopup(page);
    Wait(0.5);
    EXPECT_TRUE(guide.waiting());
    EXPECT_FALSE(target->IsWithin(guide.node()));
    Global().UIRoot->DestroyChildren();
    Wait(0.5);
    EXPECT_FALSE(guide.waiting());
    EXPECT_TRUE(target->IsWithin(guide.node()));
    guide.Close();
    Wait(0.2);
  }
}

}  // namespace
}  // namespace orvane
