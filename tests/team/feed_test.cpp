/*
 * Follows a request for lives from the asker to the helper and back, then checks the help bar by
 * itself. The first two tests switch between players A and B, so each step relies on what the
 * other player did before. The last one needs no team: it spawns rows and hands them requests
 * directly.
 */
#include "engine/scene/scene.h"
#include "foundation/save/save_manager.h"
#include "team/feed/ask_item.h"
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

// 31 days of January, 28 of February and 3 of March make 62.
constexpr int kDayOfYear = 62;  // 3 March, when every test begins.

using FeedTest = TeamPlayTest;

TEST_F(FeedTest, ATeammateGivesALifeThatTheAskerCollectsWhenOutOfLives) {
  FoundFoxesWithB();

  Play("A");
  Run("home quiet\ntap teamTab\nuntil requestBtn\nwait 1\ntap requestBtn\nwait 1");
  EXPECT_EQ(TextOf("livesTime"), "4h 0m");
  Run("wait 60");
  EXPECT_EQ(TextOf("livesTime"), "3h 59m");
  Run("tap requestBtn\nexpect \"text:You have to wait to request lives again.\"\nwait 2");
  // The refused second tap must not reach the server, so the count stays at one.
  EXPECT_EQ(Sent("/app/lives/save"), 1);

  Play("B");
  const int coins = Get("GameConfig.walletData.coin").AsInt();
  Run("home quiet\nwait 45");
  EXPECT_EQ(TextOf("teamBadge"), "1");
  Run("tap teamTab\ntap askingItem/helpBtn\nwait 2");
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), coins + 5);
  EXPECT_TRUE(Visible("text:1/5"));

  Play("A");
  Run("home quiet\ntap teamTab\nwait 3");
  Set("GameConfig.walletData.energy", JsonValue(0));
  Set("GameConfig.singleData.free_reward_lives", JsonValue(kDayOfYear));
  Run("home quiet\ntap startBtn\nwait 1");
  // Either of two play buttons may be showing, so the script taps whichever is visible.
  Run(Visible("playBtn") ? "tap playBtn" : "tap playBtn2");
  Run("until MoreLives\ntap freeBtn\nuntil FreeLives\ntap addBtn\nwait 2");
  EXPECT_EQ(Get("GameConfig.walletData.energy").AsInt(), 1);
}

TEST_F(FeedTest, AHelpMovesTheBarAtOnceWhenTheServerTakesIt) {
  FoundFoxesWithB();
  Play("A");
  Run("home quiet\ntap teamTab\nuntil requestBtn\nwait 1\ntap requestBtn\nwait 2");

  Play("B");
  Run("home quiet\nwait 45\ntap teamTab\nuntil askingItem/helpBtn");
  const int coins = Wallet().coin;
  Run("touch askingItem/helpBtn");
  // Waiting for the coins rather than a fixed time means the bar is read as soon as the help is
  // paid, which is the "at once" of the test's name.
  ASSERT_TRUE(driver().WaitUntil([&] { return Wallet().coin == coins + 5; }, 5));
  const Node& fill = SceneRoot().FindDeep("askingItem")->Child("bar/fill");
  EXPECT_TRUE(fill.active());
  // One help of five fills a fifth of the 642 wide bar, 128.4.
  EXPECT_NEAR(fill.size().x, 642.f / 5, 0.01f);
}

TEST_F(FeedTest, AHelpBarFillsItsShareOfItsFullWidth) {
  Run("home quiet");
  // Widths are 642 times helps over 5: three helps give 385.2, four give 513.6, and five the full
  // 642. The height must not vary with the helps.
  const struct {
    std::string path;
    int helps;
    Vec2 fill;
  } cases[] = {// The fill keeps the groove only along the bar's long sides.
               {"team/chat/askingItem", 3, {385.2f, 59}},
               {"team/chat/askingItem", 5, {642, 59}},
               {"team/chat/potionItem", 1, {128.4f, 30}},
               {"team/chat/potionItem", 4, {513.6f, 30}}};
  for (const auto& [path, helps, fill] : cases) {
    Node& row = Spawn(path, SceneRoot());
    MyTeam::LivesInfo request;
    request.userId = 987654;  // A teammate's.
    request.helpCount = helps;
    row.Get<AskItem>().InitData(request);
    Wait(0.1);
    const Node& shown = row.Child("bar/fill");
    EXPECT_NEAR(shown.size().x, fill.x, 0.01f) << path << " " << helps;
    EXPECT_NEAR(shown.size().y, fill.y, 0.01f) << path << " " << helps;
    row.Destroy();
  }
}

}  // namespace
}  // namespace orvane
