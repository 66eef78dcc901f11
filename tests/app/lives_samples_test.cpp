#include "app/lives/free_lives_reward.h"
#include "app/lives/full_lives.h"
#include "app/lives/more_lives.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using LivesSamplesTest = GameTest;

TEST_F(LivesSamplesTest, EachSampleSetsItsOwnLivesInAnyOrderAndGivesThePlayersBack) {
  const struct Sample {
    std::string_view path;
    int lives;
  } full{FullLives::kPath, LifeManager::kUsualMaxLives}, more{MoreLives::kPath, 0}, reward{FreeLivesReward::kPath, 0};
  const std::vector<Sample> orders[] = {{full, more, reward}, {reward, more, full}, {more, full, reward}};

  Run("home quiet");
  // The player's own: two lives, a refill well under way and a window of unlimited lives.
  Wallet().energy = 2;
  const DateTime refill_began = Now().AddSeconds(-600);
  Single().lastTime = refill_began;
  LifeManager::Instance().SetUnlimit(3600);
  const std::int64_t unlimited_from = Single().unlimitTime;

  for (const std::vector<Sample>& order : orders) {
    for (const Sample& sample : order) {
      SCOPED_TRACE(sample.path);
      Run(fmt::format("wait 7\nopen {}", sample.path));
      EXPECT_EQ(Wallet().energy, sample.lives);
      EXPECT_FALSE(Single().unlimitOpen);
      EXPECT_LE(Now().seconds() - Single().lastTime.seconds(), 2) << "its refill has just begun";
    }
    Run("home quiet");
    EXPECT_EQ(Wallet().energy, 2);
    EXPECT_EQ(Single().lastTime.seconds(), refill_began.seconds());
    EXPECT_TRUE(Single().unlimitOpen);
    EXPECT_EQ(Single().unlimitTime, unlimited_from);
    EXPECT_EQ(Single().unlimitNum, 3600);
  }
}

TEST_F(LivesSamplesTest, AGiftClaimedInASampleIsNotTakenBackWhenItCloses) {
  Run("home quiet");
  Wallet().energy = 2;
  Run(fmt::format("open {}\nwait 1.5\ntap FreeLivesReward\nrest", FreeLivesReward::kPath));
  ASSERT_EQ(Single().free_reward_lives, Now().day_of_year()) << "today's gift is spent";
  Run("home quiet");
  EXPECT_TRUE(Single().unlimitOpen);
  EXPECT_GT(LifeManager::Instance().UnlimitedSecondsLeft(), 0);
}

// A sample's lives are never the player's: whatever saves while it is open stores the player's own, even when the game
// is killed before it closes. Once something is done in it, what was done is saved.
TEST_F(LivesSamplesTest, ASaveWhileASampleIsOpenStoresThePlayersOwnLives) {
  Run("home quiet");
  Wallet().energy = 2;
  const DateTime refill_began = Now().AddSeconds(-600);
  Single().lastTime = refill_began;
  Wallet().coin = 500;
  Run(fmt::format("open {}", MoreLives::kPath));
  ASSERT_EQ(Wallet().energy, 0);
  Wallet().coin = 400;  // Anything else that changes meanwhile is saved as it is.
  SaveManager::Instance().SaveDataFile();
  Run("kill\nhome quiet");
  EXPECT_EQ(Wallet().energy, 2);
  EXPECT_EQ(Single().lastTime.seconds(), refill_began.seconds());
  EXPECT_EQ(Wallet().coin, 400);

  Run(fmt::format("open {}\nwait 1.5\ntap FreeLivesReward\nrest", FreeLivesReward::kPath));
  ASSERT_TRUE(Single().unlimitOpen) << "the gift is claimed in the sample";
  Run("kill\nhome quiet");
  EXPECT_TRUE(Single().unlimitOpen);
}

}  // namespace
}  // namespace orvane
