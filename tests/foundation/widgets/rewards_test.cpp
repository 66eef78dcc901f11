/*
 * Covers the way rewards are worded, laid out, shown and claimed. The first tests look at counts
 * and places in widgets and previews; the later ones tap through the popups to learn when the
 * claim callback runs and whether the wallet changes. CardPackHook is replaced so that card packs
 * are only recorded, and a test decides with ClosePack when each one closes. That makes the order
 * of claim, packs and callback visible step by step.
 */
#include <gmock/gmock.h>

#include "engine/catalog/catalog.h"
#include "engine/ui/button.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/hooks/video_button_hook.h"
#include "foundation/rewards/box_reward.h"
#include "foundation/rewards/double_claim.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

using enum RewardType;
using testing::ElementsAre;

class RewardsTest : public WidgetTest {
 protected:
  RewardsTest() {
    // Notes the pack, keeps its closing callback for ClosePack and returns an empty handle, so no
    // real pack popup opens.
    CardPackHook::Instance().open = [this](Node&, int pack, Callback on_closed) -> Handle<Node> {
      packs_.push_back(pack);
      close_pack_ = std::move(on_closed);
      return {};
    };
  }

  ClaimCallback CountClaim() {
    return [this](bool) { ++claims_; };
  }
  // The callback is taken out before it runs, because running it may open the next pack, which
  // stores its own callback here. Clearing the member afterwards would lose that one. A pack has
  // to be open when this is called.
  void ClosePack() { std::exchange(close_pack_, {})(); }
  static std::string CountOf(const RewardView& view) {
    // A hidden label counts as empty, whatever text it still holds.
    return view.m_numText->node().active() ? view.m_numText->text() : "";
  }
  static std::string FirstCountIn(NodeRef node) { return CountOf(*node->AllBelow<RewardItem>().at(0)); }

  std::vector<int> packs_;
  Callback close_pack_;
  int claims_ = 0;
};

TEST_F(RewardsTest, EachWidgetWordsACountInItsOwnWay) {
  // Negative numbers are minutes: -15 reads as "15m". Hours are cut and not rounded, so -90
  // becomes "1h", except in RewardGet2, which keeps "90m". A card pack shows no count.
  const struct {
    RewardStep step;
    std::string item, icon, won, row, rows;
  } cases[] = {
      {{cardPack_3, 1}, "", "", "", "", ""},
      {{Hammer, 3}, "x3", "x3", "x3", "x3", "x3"},
      {{Coin, 100}, "100", "100", "+100", "x100", "x100"},
      {{Coin, 101}, "101", "101", "+101", "101", "x101"},
      {{Rocket, -15}, "15m", "15m", "15m", "15m", "15m"},
      {{Rocket, 0}, "0m", "0m", "0m", "x0", "x0"},
      {{limitLife, -90}, "1h", "1h", "90m", "1h", "1h"},
  };
  auto& item = Spawn<RewardItem>(RewardItem::kPath, root());
  auto& icon = Spawn<RewardIcon>(RewardIcon::kPath, root());
  auto& won = Spawn<RewardGet2>(RewardGet2::kPath, root());
  for (const auto& expected : cases) {
    // The two bubbles are new for each case, while item, icon and won are used again. The card
    // pack comes first, so the Hammer after it also proves that a hidden count returns.
    auto& row = Spawn<ShowBoxes>(ShowBoxes::kPath, root());
    auto& rows = Spawn<ShowBoxes>(ShowBoxes::kPath, root());
    item.InitStep(expected.step);
    icon.InitStep(expected.step);
    won.Init(expected.step.type, expected.step.num);
    row.SetReward({expected.step});
    rows.SetReward2({expected.step});
    EXPECT_THAT((std::vector{CountOf(item), CountOf(icon), CountOf(won), FirstCountIn(row), FirstCountIn(rows)}),
                ElementsAre(expected.item, expected.icon, expected.won, expected.row, expected.rows));
  }
  item.InitBox(9);
  EXPECT_THAT(item.m_iconImage->picture()->path, testing::StrCaseEq("Reward/box_6_small"));
}

TEST_F(RewardsTest, APreviewBreaksItsRowsByTheNumberOfEntries) {
  for (const auto [count, width, first_row] : {std::array{4, 790, 4}, {5, 630, 3}, {8, 790, 4}, {9, 960, 5}}) {
    auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, root());
    // The charm added next is the last entry, so one step fewer is needed to reach the count.
    bubble.SetReward2(std::vector<RewardStep>(count - 1, {Dice, 1}));
    bubble.AddCharm(2);
    const float top = bubble.itemList[0]->position().y;
    EXPECT_EQ(bubble.frame().size().x, width);
    // Cells at the height of the first one make up the first row: five entries break into 3 and 2,
    // nine into 5 and 4.
    EXPECT_EQ(std::ranges::count_if(bubble.itemList, [&](auto& cell) { return cell->position().y == top; }), first_row);
    // The last cell of a row has nothing to its right to be separated from.
    EXPECT_FALSE(bubble.itemList[first_row - 1]->Child("separator").active());
  }
}

TEST_F(RewardsTest, APreviewStaysOnScreenAndOutlivesOnlyTheTouchThatOpenedIt) {
  // Near the right edge, a bubble 600 wide centred on the chest would reach 480 + 300 = 780, far
  // past the canvas edge at 540, so it has to shift. The half scale of the chest must not shrink
  // it.
  const auto chest = Group(root(), "chest").At(480, 1000).Size(100).Scale(0.5f);
  Handle<ShowBoxes> bubble;
  chest->Add<Button>().OnClick(root(),
                               [&] { bubble = widgets::RewardBubble(chest, std::vector<RewardStep>(3, {Dice, 1})); });
  // The bubble opens during this very touch, and must not take the same touch as the one that
  // closes it.
  TapOn(chest);
  Wait(1);
  ASSERT_TRUE(bubble);
  const Rect frame = bubble->frame().canvas_rect();
  EXPECT_FLOAT_EQ(frame.size().x, 600);
  EXPECT_LE(frame.max.x, 540);
  EXPECT_LT(frame.max.y, chest->canvas_rect().min.y);
  Tap({0, -900});
  EXPECT_FALSE(bubble);
}

TEST_F(RewardsTest, AListOfAnyLengthKeepsInsideItsArea) {
  const auto list = widgets::Rewards(root(), "rewards", {700, 300});
  // The same list is filled again and again, so the child count also shows that earlier items are
  // gone.
  for (int count = 0; count <= 12; ++count) {
    list->Set(std::vector<RewardStep>(count, {TNT, 1}));
    Frame();
    ASSERT_EQ(list.node().child_count(), count);
    for (const auto& item : list->items()) {
      const Rect rect = item->node().canvas_rect();
      EXPECT_TRUE(list.node().rect().Contains(rect.min) && list.node().rect().Contains(rect.max)) << count;
    }
  }
}

TEST_F(RewardsTest, CountsInACrowdedRowKeepClearOfEachOther) {
  // Two columns in the well of a pack card, and four in a row: narrower than the icons would like. Two long times
  // side by side, in Russian, would read as one.
  for (const Vec2 area : {Vec2(348, 380), Vec2(700, 200)}) {
    const auto list = widgets::Rewards(root(), "rewards", area, 150);
    list->Set(std::vector<RewardStep>{{Coin, 1000}, {Rocket, -30}, {TNT, -30}, {Hammer, 1}});
    Frame();
    const auto& items = list->items();
    for (size_t i = 1; i < items.size(); ++i) {
      // Neighbours in the list may stand in different rows, where their counts cannot run into
      // each other.
      if (items[i]->node().position().y != items[i - 1]->node().position().y) continue;
      const float gap =
          items[i]->m_numText->node().canvas_rect().min.x - items[i - 1]->m_numText->node().canvas_rect().max.x;
      EXPECT_GE(gap, 20) << area.x << " " << i;
    }
    list.node().Destroy();
  }
}

TEST(RewardPlacesTest, NoTwoEntriesOfAChestShareAPlace) {
  for (int count = 1; count <= 12; ++count) {
    const std::vector<Vec2> places = BoxRewardPlaces(count);
    ASSERT_EQ(std::ssize(places), count);
    for (int i = 0; i < count; ++i) {
      // Compares each pair of places once.
      for (int j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 125) << count;
    }
  }
  EXPECT_EQ(BoxRewardPlaces(9).back(), Vec2(0, -170));
  EXPECT_EQ(DoubleClaimPlaces(7).back(), Vec2(100, -160));
  EXPECT_EQ(BoxReward2Places(6).front(), Vec2(0, 0));
}

TEST_F(RewardsTest, CardPacksOpenOneByOneAfterTheClaimAndTheFeatureHearsLast) {
  const Handle<RewardCtrl> popup = RewardCtrl::Open({.list = {{Rocket, -15}, {cardPack_4, 1}, {cardPack_2, 1}}},
                                                    RewardTitleType::Card, CountClaim());
  Wait(1);
  Tap({0, 0});
  Wait(2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(FirstCountIn(popup), "15m");

  Tap({0, 0});
  // The second tap is a surplus one: it must not claim again or open a pack twice.
  Tap({0, 0});
  Wait(2);
  EXPECT_EQ(OpenPopupCount(), 0);
  // Only the first pack is open now. Pack 2 follows when 4 closes, and the claim is reported after
  // the last one has closed.
  EXPECT_THAT(packs_, ElementsAre(4));
  ClosePack();
  EXPECT_THAT(packs_, ElementsAre(4, 2));
  EXPECT_EQ(claims_, 0);
  ClosePack();
  EXPECT_EQ(claims_, 1);
}

TEST_F(RewardsTest, AChestOpensOnTheFirstTapAndIsClaimedOnALaterOneWithoutGranting) {
  // Kinds run from 0 to kChestKinds inclusive. Each round adds one claim, so before its own claim
  // the counter equals the kind.
  for (int kind = 0; kind <= kChestKinds; ++kind) {
    const Handle<BoxReward> popup =
        BoxReward::Open({.list = {{Coin, 5}, {Dice, 1}, {TNT, 1}}, .boxKind = kind}, CountClaim());
    Tap({0, 0});
    Wait(0.8);
    // This tap comes while the chest is still opening and must not count as the claim.
    Tap({0, 0});
    Wait(2);
    app().PrepareToDraw();
    ASSERT_EQ(popup->node().AllBelow<RewardItem>().size(), 3u);
    // The third of three stands above the other two, at the popup's own units.
    EXPECT_EQ(popup->node().AllBelow<RewardItem>()[2]->node().position(), Vec2(0, 200));
    EXPECT_EQ(claims_, kind);
    Tap({0, 0});
    Wait(1);
    EXPECT_EQ(claims_, kind + 1);
    EXPECT_EQ(OpenPopupCount(), 0);
  }
  // The coins in the chests are only shown: this popup leaves granting to others, so the balance
  // has not moved.
  EXPECT_EQ(Wallet().coin, 1000);
}

TEST_F(RewardsTest, AChestPopupThatStartsOpenNeedsOneTap) {
  auto& popup = OpenPopup<BoxReward>(BoxReward::kPath);
  // Without a chest there is no opening tap, so the first tap already claims.
  popup.SetRewardNoBox(CountClaim(), {.list = {{cardPack_1, 1}}});
  Wait(1.3);
  EXPECT_EQ(popup.node().Child("rewardItem").position(), Vec2(0, 20));
  Tap({0, 0});
  Wait(0.7);
  ASSERT_THAT(packs_, ElementsAre(1));
  ClosePack();
  EXPECT_EQ(claims_, 1);
}

TEST_F(RewardsTest, TheSecondChestFliesItsEntriesToTheStartButton) {
  int bumps = 0;
  EventManager::AddEventListener(events::kStartButtonAction, root(), [&] { ++bumps; });
  OpenPopup<BoxReward2>(BoxReward2::kPath)
      .SetReward(CountClaim(), {.list = {{Coin, 5}, {Dice, 1}}, .boxKind = 5}, {0, -3});
  for (int tap = 0; tap < 2; ++tap) {
    Tap({0, 0});
    Wait(2);
  }
  // Two entries fly, but the start button is told only once.
  EXPECT_EQ(bumps, 1);
  EXPECT_EQ(claims_, 1);
  EXPECT_EQ(OpenPopupCount(), 0);
}

TEST_F(RewardsTest, ADoubleClaimIsGrantedOnceByWhicheverChoiceCameFirst) {
  Callback finish_video;
  // Keeps the completion callback, so the test can let the video end before the claim, after it,
  // or both.
  VideoButtonHook::Instance().attach = [&](Node&, Callback on_complete) { finish_video = std::move(on_complete); };
  for (const bool video_first : {true, false}) {
    // Both balances are reset so that the second round does not build on the first.
    Wallet().coin = 0;
    Wallet().tool_game_4.num = 0;
    auto& popup = OpenPopup<DoubleClaim>(DoubleClaim::kPath);
    popup.SetReward({}, {{Coin, 100}, {Dice, 2}});
    Wait(1);
    if (video_first) finish_video();
    TapOn(popup.node().Child("claimBtn"));
    // A late or repeated end of the video must change nothing. With the video first, the doubled
    // 200 coins and 4 dice are paid once; with the button first, the plain 100 and 2 stand.
    finish_video();
    Wait(2);
    EXPECT_EQ(Wallet().coin, video_first ? 200 : 100);
    EXPECT_EQ(Wallet().tool_game_4.num, video_first ? 4 : 2);
    EXPECT_EQ(OpenPopupCount(), 0);
  }
}

}  // namespace
}  // namespace orvane
