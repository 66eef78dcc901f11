/*
 * Tests the card album from its id and chance functions up to whole play sessions. The fixture
 * starts each album test at the unlocking level, and its helpers fill the album, open packs or
 * deliver a gift. Tests then drive the interface through scripted taps and compare what it shows
 * with the album's saved state. Some kill the game midway and go home again, to show that draws
 * and rewards were already saved.
 */
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>

#include "engine/catalog/catalog.h"
#include "engine/scene/app.h"
#include "engine/storage/preferences.h"
#include "engine/storage/table.h"
#include "engine/ui/label.h"
#include "events/album/packs/paster_reward.h"
#include "events/album/paster_manager.h"
#include "events/album/trading/request_card_ctrl.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/team/user_manager.h"
#include "tests/events/home_visit_test.h"

namespace orvane {
namespace {

// An id is the set number times 10000 plus the card number, both counted from one, while an
// address counts from zero: {9, 8} gives 10 * 10000 + 9 = 100009. So 30000 (card 0), 30010 (card
// 10) and 110001 (set 11) fall outside ten sets of nine.
TEST(CardIdTest, NamesOnlyCardsOfTheAlbum) {
  EXPECT_EQ(CardIdOf({9, 8}), "100009");
  EXPECT_EQ(ParseCardId("30007"), (CardAddress{2, 6}));
  for (const char* id : {"", "card", "30007x", "7", "30000", "30010", "110001", "-30007", "99999999999"}) {
    EXPECT_FALSE(ParseCardId(id)) << id;
  }
}

// The upper bound of a chance belongs to the lower level: in pack 1 a roll of 0.35 is still level
// 1 and 0.351 is level 2. The same roll of 0.92 gives level 5 in pack 4 but 6 in pack 5.
TEST(CardLevelTest, FollowsThePacksChances) {
  const struct {
    int pack;
    float roll;
    int level;
  } cases[] = {{1, 0, 1}, {1, 0.35f, 1}, {1, 0.351f, 2}, {1, 1, 6}, {4, 0.92f, 5}, {5, 0.92f, 6}, {9, 0.2f, 2}};
  for (const auto& [pack, roll, level] : cases) EXPECT_EQ(PasterManager::CardLevelAt(pack, roll), level) << roll;
}

class AlbumTest : public HomeVisitTest {
 protected:
  void SetUp() override {
    HomeVisitTest::SetUp();
    Wallet().curLevel = kAlbumFromLevel;
    SaveManager::Instance().SaveGameData();
  }

  static PasterManager& album() { return PasterManager::Instance(); }

  static int CopiesHeld() {
    int copies = 0;
    // The running total is the starting value for each set, so duplicates count as well as
    // different cards.
    for (const auto& set : album().Paster_Arr) copies = std::accumulate(set.begin(), set.end(), copies);
    return copies;
  }

  /// At home with one of each card but `missing`, and every complete set paid.
  void OwnAllBut(std::initializer_list<CardAddress> missing) {
    GoHome();
    for (auto& set : album().Paster_Arr) set.fill(1);
    for (const CardAddress card : missing) album().Paster_Arr[card.x][card.y] = 0;
    // Runs after the copies are set, because a reward is due only for a complete set. With {4, 8}
    // missing, set 4 stays unpaid and can still pay during the test.
    for (int set = 0; set < kAlbumSets; ++set) {
      if (album().IsSetRewardDue(set)) Album().smallRewards.push_back(set);
    }
  }

  void OpenPack(int pack) {
    PasterReward::Open(*Global().UIRoot, pack, [this] { ++packs_closed; });
  }
  void TapThroughPack() { Run("tap PasterReward\nwait 3\ntap PasterReward\nwait 2"); }

  void Receive(std::string id) {
    // Uses the id before it is moved into the gift below. The gift details are in place before the
    // popup is queued and the event asks for it to be shown.
    album().AddPasterString(id, 1, true);
    MyTeam::TeamCardInfo gift;
    gift.cardId = std::move(id);
    gift.toUserName = "Mira";
    UserManager::Instance().cardReceivedInfo = gift;
    UIPopManager::Instance().AddPopListFirst(PopLayerName::CardReceived);
    Global().popLayerNum = 0;
    EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_back);
    Wait(0.5);
  }

  int packs_closed = 0;
};

// Comparing contents rather than paths exposes one picture shipped under two names.
std::string FileBytes(const PictureAsset& picture) {
  std::ifstream file(picture.file, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(AlbumTest, TheShippedTablesFillNinetyDifferentCards) {
  const PasterConfigs& sets = album().LoadPasterConfigs();
  ASSERT_EQ(sets.configs.size(), kAlbumSets);
  EXPECT_FALSE(sets.rewards.empty());
  std::set<std::string> names, pictures;
  std::array<int, kGoldCardLevel> cards_of_level{};
  for (int set = 0; set < kAlbumSets; ++set) {
    const PasterGroup& group = sets.configs[set];
    EXPECT_TRUE(Catalog::Instance().FindPicture(group.iconSprite)) << group.detail;
    EXPECT_FALSE(group.reward.empty()) << group.detail;
    for (const RewardStep& reward : group.reward) EXPECT_FALSE(IsCardPackReward(reward.type)) << group.detail;
    names.insert(group.detail);

    const auto& cards = Table<PasterConfig>(fmt::format("Configs/pasterConfig{}", set + 1)).datas;
    ASSERT_EQ(cards.size(), kCardsPerSet) << group.detail;
    for (const PasterData& card : cards) {
      EXPECT_TRUE(card.star >= 1 && card.star <= 5) << card.name;
      // Gold cards count in the top level whatever their stars; other cards count by star, shifted
      // to a zero-based index.
      ++cards_of_level[(card.isGold ? kGoldCardLevel : card.star) - 1];
      names.insert(card.name);
      const PictureAsset* picture = Catalog::Instance().FindPicture(card.Sprite);
      ASSERT_TRUE(picture) << card.Sprite;
      pictures.insert(FileBytes(*picture));
    }
  }
  // Ten set names and ninety card names make 100 only if no name is used twice, even between a set
  // and a card.
  EXPECT_EQ(names.size(), kAlbumSets + kAlbumCards);
  EXPECT_EQ(pictures.size(), kAlbumCards);
  for (int level = 1; level <= kGoldCardLevel; ++level) EXPECT_GT(cards_of_level[level - 1], 0) << level;

  const std::vector<BookStep>& boxes = Table<BookConfigs>("Configs/RecycleBox").list;
  ASSERT_EQ(boxes.size(), 3u);
  for (const BookStep& box : boxes) {
    EXPECT_GT(box.needs, 0);
    EXPECT_FALSE(box.list.empty());
  }
}

TEST_F(AlbumTest, IsLockedBelowLevel43) {
  Wallet().curLevel = kAlbumFromLevel - 1;
  GoHome(PopLayerName::CardPark);
  Run("tap albumTab\nwait 1\nexpect lockPanel/plate\nexpect no totalBar");
  EXPECT_FALSE(album().openCardPack);
}

TEST_F(AlbumTest, EachMonthStartsWithAPackAndCountsOnlyItsCards) {
  GoHome(PopLayerName::CardPark);
  // The queued rating popup must wait until the start pack and the instructions are done.
  UIPopManager::Instance().AddPopList(PopLayerName::Rate);
  Run("tap at:10,10\ntap PasterStart/bg/footer/startBtn");
  TapThroughPack();
  EXPECT_EQ(CopiesHeld(), 4);
  Run("until \"text:Event instructions!\"\nexpect no RateLayer");
  Run("tap GuideMaskPanel/infoBtn\ntap okBtn\nuntil RateLayer\nexpect KabaoPanel/infoBtn");

  OwnAllBut({{0, 0}});
  Album().totalStar = 50;
  // 31 days reach a later month from any date. The 89 cards and 50 stars must then be gone,
  // leaving the four new copies, which touch at most four sets, so some set still shows 0/9.
  Run("clock +31d");
  GoHome(PopLayerName::CardPark);
  Run("tap PasterStart/bg/closeBtn");
  TapThroughPack();
  Wait(1);
  EXPECT_EQ(CopiesHeld(), 4);
  Run(fmt::format("expect text:{}/90\nexpect text:0/9\nexpect no gou\nexpect no text:50",
                  album().GetPasterTotalCount()));
}

TEST_F(AlbumTest, APacksInsideGoesFourTenthsAfterItsLastCardIsDealt) {
  GoHome();
  // The inside shows 0.18 s before the wrapper drops and 0.58 s before the first card; the cards come 0.1 s apart.
  for (const auto& [pack, seconds] : {std::pair{1, 0.58 + 0.1 + 0.4}, std::pair{6, 0.58 + 0.5 + 0.4}}) {
    PasterReward& popup = PasterReward::Open(*Global().UIRoot, pack);
    const Handle<Node> inside = popup.node().FindDeep("kuang");
    Run("tap PasterReward");
    // Must still be hidden here, so that the wait below catches the step on which it appears.
    ASSERT_FALSE(inside->active());
    ASSERT_TRUE(driver().WaitUntil([&] { return inside->active(); }, 1));
    const int64_t shown = StepCount();
    ASSERT_TRUE(driver().WaitUntil([&] { return !inside->active(); }, 3));
    EXPECT_NEAR(StepCount() - shown, seconds * kStepsPerSecond, 1) << "pack " << pack;
    popup.node().Destroy();
  }
}

TEST_F(AlbumTest, StarsAreSavedWithTheDrawAndBuyARecycleBox) {
  OwnAllBut({});
  // Marks the full album as paid, so its reward does not interrupt the packs.
  Album().bigReward = true;
  OpenPack(6);
  // Killed before the pack is tapped, so the six cards and their stars must have been saved at the
  // draw, not at the reveal.
  Run("wait 0.1\nkill");
  GoHome();
  EXPECT_EQ(CopiesHeld(), kAlbumCards + 6);
  EXPECT_GE(album().CountOf({0, 0}), 2);
  const int stars = Album().totalStar;
  EXPECT_GE(stars, 6);

  OpenPack(1);
  TapThroughPack();
  EXPECT_GE(Album().totalStar, stars + 2);
  Run("tap albumTab\nwait 1");
  EXPECT_EQ(NodeAt("recycleBtn/stars/Text").Get<Label>().text(), std::to_string(Album().totalStar));

  Album().totalStar = 30;
  const int coins = Wallet().coin;
  // 30 stars do not buy box1, so the tap leaves them untouched; box0 then takes all 30 and gives
  // 50 coins and a pack.
  Run("tap recycleBtn\ntap box1/claimBtn\nexpect PasterConfigs.totalStar == 30\ntap box0/claimBtn");
  EXPECT_EQ(Album().totalStar, 0);
  EXPECT_EQ(Wallet().coin, coins + 50);
  Run("wait 3\ntap Reward\nwait 1");
  TapThroughPack();
  EXPECT_FALSE(Global().UIRoot->Find("PasterRecycle"));
}

TEST_F(AlbumTest, TheLastCardPaysItsSetAndTheAlbumOnce) {
  OwnAllBut({{4, 8}});
  const int coins = Wallet().coin;
  OpenPack(6);
  TapThroughPack();
  Run("until PasterGroupReward\ntap PasterGroupReward\nwait 3.5");
  EXPECT_EQ(Wallet().coin, coins + 300);
  // The pack's callback waits for the reward screens, although the set's 300 coins are already
  // paid.
  EXPECT_EQ(packs_closed, 0);
  Run("tap PasterGroupReward\ntap PasterGroupReward\nuntil Reward\nwait 0.2\nkill");
  EXPECT_EQ(packs_closed, 1);
  EXPECT_EQ(Preferences::GetInt("paster_avatar_2"), 1);

  GoHome();
  // A second pack after the restart gives both rewards another chance to be paid; the total stays
  // at 300 for the set plus 5000 for the album.
  OpenPack(6);
  TapThroughPack();
  EXPECT_EQ(packs_closed, 2);
  EXPECT_EQ(Wallet().coin, coins + 300 + 5000);
}

TEST_F(AlbumTest, ASetPageShowsNewCardsOnceAndLeafsRound) {
  GoHome();
  Receive("10002");
  // Three copies of card 1 show as +2 spares, while the single card 2 shows no number.
  album().AddPasterString("10001", 3, false);
  Run("tap continueBtn\nwait 1\nexpect albumTab/newTip\ntap albumTab\nwait 1\nexpect no albumTab/newTip");
  Run("expect set1/new\ntap set1\nwait 1\nexpect card2/new\nexpect text:+2\nexpect no card2/numBan");
  // Leafing left from set 1 wraps to set 10, and coming back shows that the first visit used up
  // the new mark.
  Run("tap leftBtn\nexpect \"text:Set 10/10\"\ntap rightBtn\nexpect \"text:Set 1/10\"\nexpect no card2/new");
  Run("tap card1\nwait 0.5\ntap ShowCard\nwait 0.5\nexpect no ShowCard");
}

TEST_F(AlbumTest, ThePickerOffersMissingOrdinaryCardsAndTakesOne) {
  // These are 30006, 30007 and 40009. The last is missing but not offered, so its set, at 8/9, is
  // not listed either.
  OwnAllBut({{2, 5}, {2, 6}, {3, 8}});
  std::vector<std::string> asked;
  OpenPopup<RequestCardCtrl>(RequestCardCtrl::kPath).SetCallBack([&](const std::string& id) { asked.push_back(id); });
  Run("wait 0.5\nexpect no card40009\nexpect no card30001\nexpect no text:8/9");
  // A second tap undoes the choice and lifts the shadow from the other card, and a request without
  // a choice keeps the picker open.
  Run("tap card30006\ntap card30006\nexpect no card30007/shadow\ntap requestBtn\nexpect RequestCard");
  Run("tap card30006\ntap card30007\nexpect card30006/shadow\ntap requestBtn\nwait 0.5\nexpect no RequestCard");
  EXPECT_EQ(asked, std::vector<std::string>{"30007"});
}

TEST_F(AlbumTest, OnlyThanksPaysTheSetThatAGiftCompleted) {
  // Leaving {9, 8} out keeps the album incomplete, so only the reward of set 2 is in play.
  OwnAllBut({{2, 6}, {9, 8}});
  Receive("30007");
  Run("expect text:Mira\nexpect text:Cow\ntap continueBtn\nwait 1");
  EXPECT_FALSE(UserManager::Instance().cardReceivedInfo);
  // Continue uses up the gift but leaves the completed set unpaid, so the second gift can still
  // pay it through the thanks button.
  EXPECT_FALSE(album().HasRewardGroup(2));

  Receive("30007");
  Run("tap thanksBtn\nexpect PasterGroupReward");
  EXPECT_TRUE(album().HasRewardGroup(2));
}

}  // namespace
}  // namespace orvane
