#include "merge/board/merge_board.h"

#include "app/profile/setting_name.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "merge/board/merge_manager.h"
#include "merge/board/merge_rewards.h"
#include "merge/board/merge_rules.h"
#include "merge/board/merge_shop.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

constexpr int kCells = kMergeColumns * kMergeRows;

class MergeBoardTest : public GameTest {
 protected:
  /// A running season past its guide, with `cells` on the board.
  void StartSeason(std::vector<MergeData> cells, int guide_index = 3) {
    Run("home quiet");
    MergeManager::Instance().ResetAllData();
    MergeRecord().guide_index = guide_index;
    MergeRecord().dataList = std::move(cells);
  }

  MergeControl& OpenBoard() {
    OpenPopup(MergeControl::kPath);
    Wait(0.5);
    EXPECT_TRUE(MergeControl::Instance);
    return *MergeControl::Instance;
  }

  static MergeData Free(std::string id, int r, int c) { return {.ids = std::move(id), .row = r, .col = c}; }
  static MergeData Locked(std::string id, int r, int c, int need) {
    return {.ids = std::move(id), .row = r, .col = c, .maxSocre = need, .islocked = true};
  }
  /// Every cell but the last `empty` ones holds a plain item, each of its own kind and level pair where it can.
  static std::vector<MergeData> FullBoard(int empty) {
    std::vector<MergeData> cells;
    for (int i = 0; i < kCells - empty; ++i) cells.push_back(Free("1000" + std::to_string(1 + i % 7), i % 7, i / 7));
    return cells;
  }

  int ItemCount(const MergeControl& board) {
    int count = 0;
    for (int r = 0; r < kMergeColumns; ++r) {
      for (int c = 0; c < kMergeRows; ++c) count += board.GetMergeItem(r, c) != nullptr;
    }
    return count;
  }
};

TEST_F(MergeBoardTest, ANewSeasonStartsLockedWithTwoOrders) {
  StartSeason({});
  MergeControl& board = OpenBoard();
  EXPECT_EQ(ItemCount(board), 35);
  for (const auto& item : board.merge_Arr) {
    if (!item) continue;
    EXPECT_TRUE(item->isLocked);
    EXPECT_EQ(item->curEnergy, 0);
    EXPECT_GT(item->maxEnergy, 0);
  }
  // The guide's three cells are free.
  EXPECT_EQ(board.GetMergeItem(0, 8), nullptr);
  EXPECT_EQ(board.GetMergeItem(2, 8), nullptr);
  EXPECT_EQ(board.GetMergeItem(3, 8), nullptr);
  ASSERT_EQ(board.ui.orderMgr->cards().size(), 2u);
  EXPECT_EQ(MergeRecord().order_datas[0].mergeIds, std::vector<std::string>{"10003"});
  EXPECT_EQ(MergeRecord().order_datas[1].mergeIds, std::vector<std::string>{"20003"});
}

TEST_F(MergeBoardTest, DropsMergeSwapOrReturn) {
  StartSeason({Free("10002", 0, 0), Free("10002", 1, 0), Free("20003", 2, 0), Free("10008", 3, 0), Free("10008", 4, 0),
               Locked("10002", 5, 0, 9)});
  MergeControl& board = OpenBoard();
  using merge_rules::CellCentre;
  board.DropItem(*board.GetMergeItem(0, 0), CellCentre(5, 0));  // Onto a locked twin: back.
  EXPECT_EQ(board.GetMergeItem(0, 0)->mergeIdStr, "10002");
  board.DropItem(*board.GetMergeItem(0, 0), {0, 900});  // Off the board: back.
  EXPECT_EQ(board.GetMergeItem(0, 0)->node().local_position(), CellCentre(0, 0));
  board.DropItem(*board.GetMergeItem(0, 0), CellCentre(1, 0));  // Onto its twin: a merge.
  EXPECT_EQ(board.GetMergeItem(0, 0), nullptr);
  EXPECT_EQ(board.GetMergeItem(1, 0)->mergeIdStr, "10003");
  EXPECT_EQ(MergeRecord().order_max_level[0], 3);
  // A top-level twin swaps.
  MergeItem* top = board.GetMergeItem(3, 0);
  board.DropItem(*top, CellCentre(4, 0));
  EXPECT_EQ(board.GetMergeItem(4, 0), top);
  EXPECT_EQ(board.GetMergeItem(3, 0)->mergeIdStr, "10008");
  board.DropItem(*board.GetMergeItem(2, 0), CellCentre(2, 4));  // Onto an empty cell.
  EXPECT_EQ(board.GetMergeItem(2, 4)->mergeIdStr, "20003");
  Wait(1);
  // The merge saved; the plain move after it is not saved by itself.
  EXPECT_EQ(Get("MergeConfigs.dataList").size(), 5u);
}

// A finger's drag, through the input as a player's would come.
TEST_F(MergeBoardTest, AnItemMovedByDragStaysSelectedAndItsFrameReturns) {
  StartSeason({Free("20003", 0, 0)});
  MergeControl& board = OpenBoard();
  const auto on_screen = [&](int r, int c) {
    return CanvasToPixels(board.ui.boradRoot->to_canvas().Apply(merge_rules::CellCentre(r, c)));
  };
  Input& input = Input::Instance();
  input.PointerDown(on_screen(0, 0));
  Wait(0.05);
  for (int step = 1; step <= 10; ++step) {
    input.PointerMove(glm::mix(on_screen(0, 0), on_screen(2, 1), step / 10.f));
    Wait(0.02);
  }
  MergeItem* item = board.GetMergeItem(0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->ui.selectObj->active());  // Hidden while it is carried.
  input.PointerUp(on_screen(2, 1));
  Wait(0.02);
  ASSERT_EQ(board.GetMergeItem(2, 1), item);
  Node& frame = *item->ui.selectObj;
  EXPECT_TRUE(frame.active());
  EXPECT_EQ(board.selectMergeItem.get(), item);
  // It waits a tenth of a second, then swells to 1.1 and settles back by 0.3 s.
  EXPECT_FLOAT_EQ(frame.scale().x, 1.f);
  Wait(0.18);
  EXPECT_GT(frame.scale().x, 1.05f);
  Wait(0.3);
  EXPECT_FLOAT_EQ(frame.scale().x, 1.f);
}

TEST_F(MergeBoardTest, AFullBoardKeepsTheBoxWaitingUntilCellsFree) {
  StartSeason(FullBoard(5));
  MergeControl& board = OpenBoard();
  board.OnBoxEvent();
  Wait(2);
  EXPECT_EQ(ItemCount(board), kCells);
  EXPECT_TRUE(board.hasSeed);
  EXPECT_EQ(board.seedCount, 4);
  EXPECT_EQ(Get("MergeConfigs.hasSeed"), JsonValue(true));

  Run("restart\nhome quiet");
  MergeControl& again = OpenBoard();
  EXPECT_TRUE(again.hasSeed);
  again.OnBoxEvent();  // While a box waits, the button does nothing.
  Wait(1);
  EXPECT_EQ(MergeRecord().mergeBoxNum, 0);
  // Each sale lets one more item out, until the last two come out together.
  for (int sold = 0; sold < 4; ++sold) {
    const Vector2IntNew seed = again.seedVec;
    const int r = seed.x == 6 ? 5 : 6;
    again.ShowMergeSell(r, seed.y == 0 ? 1 : 0);
    again.OnSellEvent();
    Wait(1);
  }
  EXPECT_EQ(again.seedCount, 8);
  const Vector2IntNew seed = again.seedVec;
  again.ShowMergeSell(seed.x == 6 ? 5 : 6, seed.y == 0 ? 1 : 0);
  again.OnSellEvent();
  Wait(1);
  EXPECT_FALSE(again.hasSeed);
  EXPECT_EQ(again.seedCount, 10);
  EXPECT_EQ(ItemCount(again), kCells);
}

TEST_F(MergeBoardTest, ABoxSavedBeforeItsReleaseGoesOnWhenTheBoardOpens) {
  std::vector<MergeData> cells = {Free("seed", 3, 3)};
  StartSeason(cells);
  MergeRecord().hasSeed = false;
  MergeControl& board = OpenBoard();
  Wait(1.5);
  EXPECT_FALSE(board.hasSeed);
  EXPECT_EQ(ItemCount(board), merge_rules::kItemsPerBox);
  for (const auto& item : board.merge_Arr) {
    if (item) {
      EXPECT_FALSE(item->isSeed);
    }
  }
}

TEST_F(MergeBoardTest, TheGuideReleaseNeverCoversItems) {
  StartSeason({Free("30005", 2, 8), Free("20004", 0, 8)}, 0);
  MergeControl& board = OpenBoard();
  board.OnBoxEvent();
  Wait(2);
  EXPECT_EQ(board.GetMergeItem(2, 8)->mergeIdStr, "30005");
  EXPECT_EQ(board.GetMergeItem(0, 8)->mergeIdStr, "20004");
  EXPECT_EQ(ItemCount(board), 2 + merge_rules::kItemsPerBox);
  EXPECT_FALSE(Visible("text:Merge two same Level items!"));
}

// The guide's items can be dragged before its merge step shows; a drag in that gap has begun the next step.
TEST_F(MergeBoardTest, TheGuidesMergeStepStaysAwayAfterAnEarlyDrag) {
  StartSeason({}, 0);
  MergeControl& board = OpenBoard();
  board.OnBoxEvent();
  Wait(0.8);
  ASSERT_NE(board.GetMergeItem(2, 8), nullptr);
  ASSERT_NE(board.GetMergeItem(0, 8), nullptr);
  // What a drag does on its first move, then a swap that leaves both guide cells filled.
  MergeRecord().guide_index = 1;
  board.DropItem(*board.GetMergeItem(0, 8), merge_rules::CellCentre(2, 8));
  Wait(1);
  ASSERT_NE(board.GetMergeItem(2, 8), nullptr);
  ASSERT_NE(board.GetMergeItem(3, 8), nullptr);
  EXPECT_FALSE(Visible("text:Merge two same Level items!"));
  EXPECT_FALSE(Visible("GuideMaskPanel"));
}

TEST_F(MergeBoardTest, TheBoardCannotCloseInTheMiddleOfADelivery) {
  StartSeason({Free("10003", 0, 0), Locked("10001", 6, 0, 50)});
  MergeControl& board = OpenBoard();
  ASSERT_TRUE(board.ui.orderMgr->cards()[0]->IsComplete());
  board.ui.orderMgr->cards()[0]->ui.completetBtn->Click();
  Wait(0.1);
  // The flying item takes no sale.
  ASSERT_NE(board.GetMergeItem(0, 0), nullptr);
  board.ShowMergeSell(0, 0);
  board.OnSellEvent();
  Wait(0.4);
  ASSERT_TRUE(board.isTouch);
  board.ui.closeBtn->Click();
  Wait(1);
  ASSERT_TRUE(MergeControl::Instance);
  EXPECT_FALSE(board.isTouch);
  EXPECT_EQ(board.GetMergeItem(6, 0)->curEnergy, 4);  // The order's energy alone, not the sale's too.
  ASSERT_EQ(MergeRecord().order_datas.size(), 2u);
  EXPECT_EQ(MergeRecord().order_datas[0].mergeIds[0][0], '1');
  board.ui.closeBtn->Click();
  Wait(1);
  EXPECT_FALSE(MergeControl::Instance);
  EXPECT_EQ(Get("MergeConfigs.order_datas").size(), 2u);
}

TEST_F(MergeBoardTest, TheBoardCannotCloseWhileABoxReleases) {
  StartSeason({});
  MergeControl& board = OpenBoard();
  board.OnBoxEvent();
  Wait(0.2);
  board.ui.closeBtn->Click();
  Wait(0.1);
  EXPECT_TRUE(MergeControl::Instance);
  Wait(2);
  board.ui.closeBtn->Click();
  Wait(1);
  EXPECT_FALSE(MergeControl::Instance);
  const JsonValue cells = Get("MergeConfigs.dataList");
  for (const JsonValue& cell : cells.items()) EXPECT_NE(cell["ids"].AsString(), "seed");
}

TEST_F(MergeBoardTest, AnOpenedRewardBoxPaysOnce) {
  // The item on the top row keeps the board from being rebuilt from the map when it reopens.
  StartSeason({Free("10001", 0, 0), Locked("box_03", 3, 3, 1), Free("20001", 6, 8)});
  MergeControl& board = OpenBoard();
  const int coins = Wallet().coin;
  board.ShowMergeSell(0, 0);
  board.OnSellEvent();
  Wait(0.95);
  // Opened but not yet gone: it keeps its lock, so a press or a save never sees a box of no kind.
  MergeItem* box = board.GetMergeItem(3, 3);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isLocked);
  EXPECT_EQ(box->curEnergy, 1);
  Wait(2);
  EXPECT_EQ(board.GetMergeItem(3, 3), nullptr);
  Run("tap Reward");
  Wait(2);
  EXPECT_GT(Wallet().coin, coins);
  EXPECT_EQ(Get("MergeConfigs.dataList").size(), 1u);
  Run("kill\nhome quiet");
  MergeRecord().merge_open = true;
  OpenPopup(MergeControl::kPath);
  Wait(0.5);
  EXPECT_EQ(MergeControl::Instance->GetMergeItem(3, 3), nullptr);
}

TEST_F(MergeBoardTest, TheTopRewardBoxGivesTheEventsAvatarAndBanner) {
  // How many of the event's avatar 8 and banner 2 the profile offers.
  const auto offered = [this] {
    Node& profile = OpenPopup("UI/layer/SettingName");
    Wait(0.5);
    int offered = Visible("avatar8");
    profile.Get<SettingName>().ShowBannerPanel();
    offered += Visible("banner2");
    profile.Destroy();
    Wait(0.5);
    return offered;
  };
  StartSeason({Free("20001", 6, 8)});
  EXPECT_EQ(offered(), 0);
  OpenBoard();
  ClaimMergeRewardBox(2);
  Wait(1);
  EXPECT_EQ(Preferences::GetInt("merge_avatar_1"), 0);
  ClaimMergeRewardBox(7);
  Wait(1);
  EXPECT_EQ(Preferences::GetInt("merge_avatar_1"), 1);
  EXPECT_EQ(Preferences::GetInt("merge_banner_1"), 1);
  EXPECT_TRUE(Visible("reward_banner_avatar"));
  EXPECT_EQ(offered(), 2);
}

TEST_F(MergeBoardTest, EveryLockedCellExplainsItselfInItsBubble) {
  const struct {
    std::string id;
    int rewards;  ///< Whether the bubble previews rewards; a plain item has none.
  } cases[] = {{"10003", 0}, {"box_03", 1}, {"box_08", 1}};
  for (const auto& [id, rewards] : cases) {
    StartSeason({Free("10001", 0, 0), Locked(id, 3, 3, 5), Free("20001", 6, 8)});
    MergeControl& board = OpenBoard();
    driver().Tap(board.GetMergeItem(3, 3)->node().canvas_position());
    Wait(0.5);
    EXPECT_TRUE(Visible("text:Complete more tasks to unlock rewards!")) << id;
    EXPECT_EQ(Visible("item0"), rewards > 0) << id;
    Run("tap at:10,10\nwait 0.3");
    board.node().Destroy();
    Wait(0.5);
  }
}

TEST_F(MergeBoardTest, TheGuidesArrowToTheBoxStaysOnScreenAndOffTheButtonsLabel) {
  StartSeason({}, 0);
  MergeControl& board = OpenBoard();
  ASSERT_TRUE(board.gradeTip);
  const Rect arrow = board.gradeTip->ui.m_jiantouObj->Child("arrow").canvas_rect();
  const Rect screen = Rect::Around({0, 0}, CanvasSize());
  EXPECT_EQ(arrow.Intersection(screen).size(), arrow.size());
  EXPECT_TRUE(arrow.Intersection(board.ui.boxGroup->Child("boxText").canvas_rect()).empty());
}

// A player who only opens boxes and sells what comes out unlocks the whole authored board.
TEST_F(MergeBoardTest, TheAuthoredSeasonCanBeFinished) {
  StartSeason({});
  MergeRecord().mergeBoxNum = 300;
  MergeControl& board = OpenBoard();
  int boxes = 0;
  while (!board.mergeLockList.empty() && boxes < 200) {
    board.OnBoxEvent();
    ++boxes;
    Wait(1.2);
    for (int r = 0; r < kMergeColumns; ++r) {
      for (int c = 0; c < kMergeRows; ++c) {
        MergeItem* item = board.GetMergeItem(r, c);
        if (item == nullptr || !item->Movable()) continue;
        board.ShowMergeSell(r, c);
        board.OnSellEvent();
      }
    }
    Wait(1.5);
  }
  Wait(3);
  EXPECT_TRUE(board.mergeLockList.empty()) << boxes << " boxes";
  // The needs add up to 662, and a box sold whole gives about 12.
  EXPECT_GT(boxes, 30);
  for (const auto& item : board.merge_Arr) {
    if (item) {
      EXPECT_FALSE(item->isLocked) << item->mergeIdStr;
    }
  }
  EXPECT_TRUE(MergeRecord().order_unlock_3 && MergeRecord().order_unlock_4 && MergeRecord().order_unlock_5 &&
              MergeRecord().order_unlock_6);
  EXPECT_EQ(MergeRecord().order_datas.size(), 6u);
}

TEST_F(MergeBoardTest, AFaultySaveOpensWithoutTheBadCells) {
  StartSeason({Free("ice", 0, 0), Free("10001", 9, 9), Free("10002", 1, 1), Free("20002", 1, 1)});
  MergeControl& board = OpenBoard();
  EXPECT_EQ(ItemCount(board), 2);  // The cell outside the board and the second on (1, 1) are left out.
  EXPECT_EQ(board.GetMergeItem(1, 1)->mergeIdStr, "10002");
  EXPECT_FALSE(board.GetMergeItem(0, 0)->Movable());
  board.OnAutoEvent();
  Wait(1);
}

TEST_F(MergeBoardTest, HintsPointOnlyAtPairsThatCanMerge) {
  StartSeason(
      {Free("10002", 0, 0), Locked("10002", 1, 0, 30), Free("20004", 3, 3), Free("20004", 5, 5), Free("20001", 6, 8)});
  MergeControl& board = OpenBoard();
  const auto wiggles = [&](int r, int c) { return IsTweening(board.GetMergeItem(r, c)->ui.iconImage->node()); };
  Wait(3.2);
  EXPECT_FALSE(wiggles(0, 0));  // Its only twin is locked.
  EXPECT_TRUE(wiggles(3, 3));
  EXPECT_TRUE(wiggles(5, 5));
  // A drag stops the hints until the next release of a press.
  board.StopTip();
  Wait(4);
  EXPECT_FALSE(wiggles(3, 3));
}

TEST_F(MergeBoardTest, ARecordedFreeItemHasAnEmptyBar) {
  StartSeason({Free("10001", 0, 0)});
  MergeControl& board = OpenBoard();
  EXPECT_FALSE(board.GetMergeItem(0, 0)->isLocked);
  EXPECT_EQ(board.GetMergeItem(0, 0)->ui.jinduBar->progress(), 0.f);
}

TEST_F(MergeBoardTest, ALockedItemsBarShowsItsShareOfTheEnergyHoweverSmall) {
  StartSeason({Locked("10002", 0, 0, 14), Locked("10003", 1, 0, 14)});
  MergeControl& board = OpenBoard();
  const auto shown_width = [&](int r) {
    const Node& fill = *board.GetMergeItem(r, 0)->ui.jinduBar->node().FindDeep("fill");
    // What the fill shows is what its parent lets through.
    return fill.canvas_rect().Intersection(fill.parent().canvas_rect()).size().x;
  };
  board.GetMergeItem(0, 0)->AddEnergy(1);
  board.GetMergeItem(1, 0)->AddEnergy(7);
  Wait(1);
  // 1 of 14 is a seventh of 7 of 14, though a seventh of the bar is narrower than the bar is high.
  EXPECT_NEAR(shown_width(0) / shown_width(1), 1.f / 7, 0.005f);
}

TEST_F(MergeBoardTest, TheOrderStepOfTheGuideWorksOnAReopenedBoard) {
  StartSeason({Free("10002", 0, 0), Free("10002", 1, 0)}, 1);
  MergeControl& board = OpenBoard();
  board.DropItem(*board.GetMergeItem(0, 0), merge_rules::CellCentre(1, 0));
  Wait(0.5);
  EXPECT_EQ(MergeRecord().guide_index, 2);
  EXPECT_TRUE(Visible("text:You can complete the task!"));
  Run("tap completetBtn");
  Wait(3);
  EXPECT_EQ(MergeRecord().guide_index, 3);
  EXPECT_TRUE(Visible("text:Obtain Items"));
}

TEST_F(MergeBoardTest, AutomaticMergePairsWhatNoOrderNeeds) {
  // Three ice cubes of level 2, two items that an order asks for, and a locked twin.
  StartSeason({Free("10002", 0, 8), Free("10002", 1, 8), Free("10002", 2, 8), Free("10003", 3, 8), Free("10003", 4, 8),
               Free("20002", 5, 8), Locked("20002", 6, 8, 40)});
  MergeControl& board = OpenBoard();
  const auto saved = Get("MergeConfigs.dataList").size();
  board.OnAutoEvent();
  board.OnAutoEvent();  // While the pass runs, a second press does nothing.
  Wait(1);
  EXPECT_EQ(board.GetMergeItem(0, 8)->mergeIdStr, "10003");
  EXPECT_EQ(board.GetMergeItem(1, 8), nullptr);
  EXPECT_EQ(board.GetMergeItem(2, 8)->mergeIdStr, "10002");
  // Order-ready items and locked ones stay as they are.
  EXPECT_EQ(board.GetMergeItem(3, 8)->mergeIdStr, "10003");
  EXPECT_EQ(board.GetMergeItem(4, 8)->mergeIdStr, "10003");
  EXPECT_EQ(board.GetMergeItem(5, 8)->mergeIdStr, "20002");
  EXPECT_EQ(Get("MergeConfigs.dataList").size(), saved - 1);

  // With nothing left to pair, the button neither merges nor saves.
  board.GetMergeItem(2, 8)->node().SetLocalPosition({0, 0});
  MergeRecord().dataList.clear();
  board.OnAutoEvent();
  Wait(1);
  EXPECT_TRUE(MergeRecord().dataList.empty());
}

TEST_F(MergeBoardTest, TheFirstUnlockedCellOfAKindAddsItsOrder) {
  StartSeason({Free("10001", 0, 0), Free("10001", 1, 0), Locked("30002", 3, 3, 1), Locked("30001", 4, 3, 1),
               Free("20001", 6, 8)});
  MergeControl& board = OpenBoard();
  board.ShowMergeSell(0, 0);
  board.OnSellEvent();
  Wait(2);
  ASSERT_EQ(MergeRecord().order_datas.size(), 3u);
  EXPECT_EQ(MergeRecord().order_datas[2].mergeIds, std::vector<std::string>{"30003"});
  EXPECT_TRUE(MergeRecord().order_unlock_3);
  EXPECT_EQ(board.ui.orderMgr->cards().size(), 3u);
  // A second cell of the kind adds none.
  board.ShowMergeSell(1, 0);
  board.OnSellEvent();
  Wait(2);
  EXPECT_FALSE(board.GetMergeItem(4, 3)->isLocked);
  EXPECT_EQ(MergeRecord().order_datas.size(), 3u);
}

TEST_F(MergeBoardTest, GoingToALevelSavesTheBoardFirst) {
  StartSeason({Free("10001", 0, 0), Free("20001", 6, 8)});
  MergeRecord().mergeBoxNum = 0;
  MergeControl& board = OpenBoard();
  board.DropItem(*board.GetMergeItem(0, 0), merge_rules::CellCentre(2, 2));  // A move is not saved by itself.
  Wait(0.5);
  EXPECT_EQ(Get("MergeConfigs.dataList")[0]["row"].AsInt(), 0);
  board.OnBoxEvent();
  Wait(1);
  Run("tap continueBtn");
  Wait(1);
  EXPECT_FALSE(MergeControl::Instance);
  EXPECT_TRUE(Visible("StartLayer"));
  Run("kill");
  const JsonValue cells = Get("MergeConfigs.dataList");
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]["row"].AsInt(), 2);
  EXPECT_EQ(cells[1]["col"].AsInt(), 2);
}

TEST_F(MergeBoardTest, TheShopFitsItsRowsAndScrollsOnlyBeyondTheTallestPopup) {
  const struct {
    bool all_kinds;
    size_t rows;
    bool scrolls;
  } cases[] = {{false, 3, false}, {true, 9, true}};
  for (const auto& [all_kinds, rows, scrolls] : cases) {
    StartSeason({});
    if (all_kinds) {
      MergeRecord().order_unlock_3 = MergeRecord().order_unlock_4 = true;
      MergeRecord().order_unlock_5 = MergeRecord().order_unlock_6 = true;
    }
    OpenBoard();
    Node& shop = OpenPopup(MergeShop::kPath);
    Wait(0.5);
    ASSERT_EQ(MergeRecord().shopLists->size(), rows);
    const Rect well = shop.FindDeep("well")->canvas_rect();
    const Node& content = *shop.Get<MergeShop>().ui.content;
    const Rect first = content.Child(0).canvas_rect();
    const Rect last = content.Child(static_cast<int>(rows) - 1).canvas_rect();
    EXPECT_LE(shop.Child("bg").size().y, 1700) << rows;
    EXPECT_GE(first.max.y, well.max.y - 30) << rows;  // The first row starts at the top.
    EXPECT_EQ(last.min.y < well.min.y, scrolls) << rows;
    if (!scrolls) {
      EXPECT_LE(last.min.y - well.min.y, 30) << rows;  // No room is left under the last row.
    }
    shop.Destroy();
    MergeControl::Instance->node().Destroy();
    Wait(0.5);
  }
}

TEST_F(MergeBoardTest, APaidRefreshKeepsItsStock) {
  StartSeason({});
  OpenBoard();
  Wallet().coin = 450;
  auto& shop = OpenPopup<MergeShop>(MergeShop::kPath);
  Wait(0.5);
  // A new season's shop has three rows, cheapest first.
  const auto prices = [] {
    std::vector<int> list;
    for (const MergeShopStep& step : *MergeRecord().shopLists)
      list.push_back(MergeManager::Instance().GetMergeData(step.mergeId)->price);
    return list;
  };
  ASSERT_EQ(prices().size(), 3u);
  EXPECT_TRUE(std::ranges::is_sorted(prices()));
  // A purchase first, so that the saved stock differs from a fresh draw even where the draw has no choice.
  Run("tap buyBtn");
  Wait(0.5);
  const int after_purchase = Wallet().coin;
  ASSERT_EQ(Get("MergeConfigs.shopLists")[0]["curCount"].AsInt() + 1, (*MergeRecord().shopLists)[0].maxCount);
  shop.ui.refreshBtn->Click();
  Wait(0.5);
  EXPECT_EQ(Wallet().coin, after_purchase - 200);
  EXPECT_TRUE(std::ranges::is_sorted(prices()));
  const auto stock = *MergeRecord().shopLists;
  Run("kill");
  const JsonValue saved = Get("MergeConfigs.shopLists");
  ASSERT_EQ(saved.size(), stock.size());
  for (size_t i = 0; i < stock.size(); ++i) {
    EXPECT_EQ(saved[i]["mergeId"].AsString(), stock[i].mergeId);
    EXPECT_EQ(saved[i]["curCount"].AsInt(), stock[i].maxCount);
  }
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), after_purchase - 200);
}

}  // namespace
}  // namespace orvane
