/*
 * Drives popups from request to close. A name goes into UIPopManager, the kUiPopEvent event runs
 * the opener of the next name, and UIManager keeps the opened layers in a list so that one is
 * visible at a time. PopupsTest uses a bare layout whose node names record the order of showing,
 * while GameOpenersTest runs the game's registered openers on the home screen.
 * Global().popLayerNum counts what was shown and carries over between events, so tests reset it
 * where a fresh count matters.
 */
#include <gmock/gmock.h>

#include "engine/catalog/catalog.h"
#include "events/album/paster_data.h"
#include "events/daily_tasks/task_manager.h"
#include "events/golden_pass/pass_manager.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/base_ui.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "tests/events/home_visit_test.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The openers for values 0 to 7 open the same layout under their digit as its name, so a string
// such as "650123" from CloseAll is the order of showing.
class PopupsTest : public EngineTest {
 protected:
  PopupsTest() {
    AddPopupRoots(root());
    Catalog::Instance().AddLayout("listed", [](Node& popup) {
      kit::Popup(popup, {});
      popup.Add<BaseUI>();
      popup.Add<UIInterface>();
    });
    for (int i = 0; i < 8; ++i) {
      // The comma expression drops the popup and returns true, which tells the queue that
      // something was shown.
      queue().SetOpener(PopLayerName(i), [i] { return OpenPopup("listed").SetName(std::to_string(i)), true; });
    }
  }

  static UIPopManager& queue() { return UIPopManager::Instance(); }
  static void Pop() { EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::keep); }

  std::vector<Node*> Showing() {
    Wait(0.3);
    std::vector<Node*> showing;
    std::ranges::copy_if(Global().UIRoot->children(), std::back_inserter(showing), &Node::shown);
    return showing;
  }

  /// Closes the popups as they come, and gives their names.
  std::string CloseAll() {
    std::string names;
    // Closing one popup brings up the next, so the list is read afresh on each turn, and the loop
    // ends when nothing is visible.
    for (auto showing = Showing(); !showing.empty(); showing = Showing()) {
      EXPECT_EQ(showing.size(), 1u);
      names += showing[0]->name();
      showing[0]->Get<BaseUI>().OnCloseEvent();
    }
    return names;
  }
};

TEST_F(PopupsTest, SixQueuedPopupsShowInTurnAndTheSeventhAfterTheNextLevel) {
  for (int i : {0, 1, 2, 3, 4}) queue().AddPopList(PopLayerName(i));
  // Each of these goes ahead of the one before, which gives 6, 5, 0, 1, 2, 3, 4: the 0 is already
  // queued and keeps its place. Six fit into one level, so the 4 is held over.
  for (int i : {5, 6, 0}) queue().AddPopListFirst(PopLayerName(i));
  Pop();
  EXPECT_EQ(CloseAll(), "650123");
  Global().popLayerNum = 0;
  Pop();
  EXPECT_EQ(CloseAll(), "4");
}

TEST_F(PopupsTest, ListedLayersWaitHiddenAndARewardCloseLeavesTheNextToTheFlyIn) {
  for (const char* name : {"a", "b", "c"}) OpenPopup("listed").SetName(name);
  Node& first = *Showing().at(0);
  // With the reward mark set, destroying "a" does not bring up "b"; the explicit ShowNextUI call
  // does.
  first.Get<UIInterface>().SetIsReward(true);
  first.Destroy();
  EXPECT_THAT(Showing(), ElementsAre());
  UIManager::Instance().ShowNextUI();
  EXPECT_EQ(CloseAll(), "bc");
}

TEST_F(PopupsTest, AnOpenerThatRaisesTheEventAgainRunsOnce) {
  int runs = 0;
  queue().SetOpener(PopLayerName::DreamPassFinish, [&] {
    ++runs;
    // If the name could still be opened while its opener runs, this nested event would call the
    // opener again without end.
    Pop();
    return true;
  });
  queue().AddPopList(PopLayerName::DreamPassFinish);
  Pop();
  EXPECT_EQ(runs, 1);
}

// A name whose layout this build lacks, that has no layout, or whose opener declines gives way to the next one in
// the same event, which is counted once.
TEST_F(PopupsTest, ANameWithNothingToShowGivesWayToTheNext) {
  int declined = 0;
  queue().SetOpener(PopLayerName::TaskLayer, [&] { return ++declined, false; });
  for (const PopLayerName name : {PopLayerName::TeamPack, PopLayerName::TaskLayer, PopLayerName::SkyRace,
                                  PopLayerName(1), PopLayerName::StarterPack, PopLayerName(2)}) {
    queue().AddPopList(name);
  }
  // The capture has to span CloseAll, because StarterPack is reached only after popup 1 closes.
  testing::internal::CaptureStderr();
  Pop();
  EXPECT_EQ(Global().popLayerNum, 1);
  EXPECT_EQ(CloseAll(), "12");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(declined, 1);
  for (const char* name : {"TeamPack", "TaskLayer", "SkyRace", "StarterPack"}) {
    EXPECT_THAT(log, HasSubstr(fmt::format("The popup {} has nothing to show", name)));
  }
  EXPECT_EQ(queue().GetPopListCount(), 0);
}

TEST_F(PopupsTest, ALayerThatGoesWithItsSceneLeavesTheQueueAlone) {
  OpenPopup("listed");
  Frame();
  // If the layer's removal with its scene were taken for a close, this name would be opened and
  // the queue would be empty.
  queue().AddPopList(PopLayerName(1));
  Catalog::Instance().AddScene("next", [](Node&) {});
  LoadScene("next");
  Frame();
  EXPECT_EQ(queue().GetPopListCount(), 1);
  EXPECT_EQ(UIManager::Instance().GetListCount(), 0);
}

TEST_F(PopupsTest, APanelShrinksOnANarrowScreenAndItsOpenerComesBackAtOnce) {
  app().Resize({1080, 2400});
  auto& opener = OpenPopup<BaseUI>("listed");
  // The panel grows from 0.72 to a resting 0.9, so it opens at 0.8 of its final size and the
  // narrow-screen factor applies from the start.
  EXPECT_FLOAT_EQ(opener.bg->scale().x, 0.72f);
  Wait(0.2);
  EXPECT_FLOAT_EQ(opener.bg->scale().x, 0.9f);
  BaseUI& inner = opener.OpenInstead("listed");
  EXPECT_FALSE(opener.node().shown());
  // No frame passes between the close and the checks: the opener is back while the inner popup is
  // doomed but not yet gone.
  inner.OnCloseEvent();
  EXPECT_TRUE(opener.node().shown() && inner.node().doomed());
}

// The game's own openers, as its features register them: each says truly whether it showed something, so that one
// with nothing to show leaves its event to the next name.
class GameOpenersTest : public HomeVisitTest {};

TEST_F(GameOpenersTest, AnOpenerWithNothingToShowLeavesItsEventToTheNextName) {
  const auto run_race = [](bool running) {
    // SkyRace and SkyRace2 split on this flag: the first has something to show only while no race
    // is running, the second only while one is.
    SkyRace() = {.isAppear = true, .isOpen = running, .EndCount = 150};
    if (running) SkyRace().userLists.resize(4);
  };
  struct Case {
    PopLayerName name;
    std::function<void()> arrange;
    /// What shows, or empty when the name has nothing to show and the next one does.
    std::string_view shown;
  };
  const Case cases[] = {
      {PopLayerName::SkyRace, [&] { run_race(true); }, ""},
      {PopLayerName::SkyRace, [&] { run_race(false); }, "RaceStartLayer"},
      {PopLayerName::SkyRace2, [&] { run_race(false); }, ""},
      {PopLayerName::SkyRace2, [&] { run_race(true); }, "SkyRace"},
      {PopLayerName::CardReceived, [] { UserManager::Instance().cardReceivedInfo.reset(); }, ""},
      {PopLayerName::CardReceived,
       [] {
         MyTeam::TeamCardInfo card;
         card.cardId = CardIdOf({3, 7});
         card.toUserName = "Marigold";
         UserManager::Instance().cardReceivedInfo = card;
       },
       "CardReceived"},
      {PopLayerName::TaskLayer, [] { DailyTask() = {}; }, ""},
      // A month's end that left nothing unclaimed, the starting gift taken, and one that left the gift.
      {PopLayerName::DreamPassFinish, [] { Pass() = {.passFreeClaimList = {0}, .startMonth = 2}; }, ""},
      {PopLayerName::DreamPassFinish, [] { Pass() = {.startMonth = 2}; }, "Reward"},
  };
  Wallet().curLevel = 40;
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(test.name), test.shown));
    GoHome();
    test.arrange();
    UIPopManager::Instance().AddPopList(test.name);
    // Rate waits behind each name as a witness: it appears if the opener declines and stays queued
    // if the opener shows something.
    UIPopManager::Instance().AddPopList(PopLayerName::Rate);
    // Popups counted in an earlier case would otherwise break the check for exactly 1.
    Global().popLayerNum = 0;
    EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::keep);
    Wait(1);
    EXPECT_EQ(Global().popLayerNum, 1);
    if (test.shown.empty()) {
      EXPECT_TRUE(Visible("RateLayer"));
      EXPECT_EQ(UIPopManager::Instance().GetPopListCount(), 0);
    } else {
      EXPECT_TRUE(Visible(test.shown));
      EXPECT_FALSE(Visible("RateLayer"));
      EXPECT_TRUE(UIPopManager::Instance().IsQueued(PopLayerName::Rate));
    }
  }
}

}  // namespace
}  // namespace orvane
