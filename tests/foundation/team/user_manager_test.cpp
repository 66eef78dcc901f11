/*
 * Checks the player's stored team profile: how it is first filled, how it lasts through restarts,
 * and how it is repaired when the stored values are impossible. The tests change the profile
 * through the reference that GetUserConfig returns, store it with SaveData, and use Restart or
 * Kill to make UserManager read it again.
 */
#include "foundation/team/user_manager.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::Field;

class UserManagerTest : public EngineTest {
 protected:
  static UserManager& users() { return UserManager::Instance(); }
};

TEST_F(UserManagerTest, AFirstRunProfileHasANameAndAStarterAvatar) {
  std::set<int> avatars;
  // If the avatars are drawn evenly, the chance that 1000 draws miss one of six is negligible, so
  // the full set can be demanded without making the test unsteady.
  for (int i = 0; i < 1000; ++i) {
    users().InitFirstData();
    avatars.insert(users().GetUserInfo().avatar);
    ASSERT_THAT(users().GetUserInfo().name, testing::MatchesRegex("[A-Z][a-z]+"));
  }
  EXPECT_THAT(avatars, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(UserManagerTest, TheIdentityLastsUntilTheFileIsLost) {
  const std::string identity = users().GetUserInfo().loginId;
  Wait(1);
  // No SaveData comes before this, so the identity must have been kept without being asked for.
  Kill();
  EXPECT_EQ(users().GetUserInfo().loginId, identity);

  users().GetUserConfig().firstLogin = true;
  users().GetUserConfig().helpList = {4};
  users().GetUserConfig().orderList = {9};
  users().SaveData();
  Restart();
  EXPECT_TRUE(users().IsHelpUser(4) && users().IsClaimOrderReward(9));
  // The crossed questions show that the two lists are not mixed up: 4 is only a help and 9 only an
  // order.
  EXPECT_FALSE(users().IsHelpUser(9) || users().IsClaimOrderReward(4));

  Restart();
  // Written after the restart but before the first access, so the test also relies on the profile
  // being read no earlier than that access. The temporary stream closes at the end of the
  // statement, which puts the text on disk in time.
  std::ofstream(data_folder() / "UserConfig.save") << "rubbish";
  EXPECT_NE(users().GetUserInfo().loginId, identity);
  EXPECT_FALSE(users().GetUserConfig().firstLogin);
}

TEST_F(UserManagerTest, CountsAndForgetsReceivedHelps) {
  using MyTeam::HelpInfo;
  auto& helps = users().GetUserConfig().helpInfoList;
  helps = {{.id = 1, .livesId = 5},
           {.id = 2, .livesId = 7, .type = MyTeam::kPotionType},
           {.id = 3, .livesId = 7, .type = MyTeam::kPotionType},
           {.id = 4, .livesId = 5, .isUse = true}};
  // Only help 1 counts towards the total: 2 and 3 are potions and 4 is used. The count for one
  // livesId does include used helps, hence 2 for livesId 5.
  EXPECT_EQ(users().GetTotalHelpCount(), 1);
  EXPECT_EQ(users().GetLivesIdHelpCount(5), 2);
  // The two matches lie side by side, which would catch a removal that skips the entry after each
  // one it erases.
  users().DeleteHelpByLiveId(7);
  EXPECT_THAT(helps, ElementsAre(Field(&HelpInfo::id, 1), Field(&HelpInfo::id, 4)));
}

// A profile that an earlier version stored from a hostile server is mended when it is read, and says so once.
TEST_F(UserManagerTest, AStoredProfileWithImpossibleValuesIsMendedOnReading) {
  // Setting the fields directly bypasses the checks made on reading, so SaveData stores the
  // impossible values as they are.
  UserConfig& profile = users().GetUserConfig();
  const std::string identity = profile.userInfo.loginId;
  profile.userInfo.id = -1;
  profile.userInfo.teamId = -7;
  profile.userInfo.isLeader = 5;
  profile.userInfo.helps = INT_MIN;
  profile.userInfo.joinTeamTime = "garbage";
  profile.helpInfoList = {{.id = 1, .livesId = 5}, {.id = -2, .livesId = 5}, {.id = 3, .livesId = 5, .type = 9}};
  profile.helpList = {4, -4};
  users().SaveData();

  testing::internal::CaptureStderr();
  Restart();
  // The first access has to fall within the capture, as the warning may come only when the profile
  // is read.
  const MyTeam::UserInfo& player = users().GetUserInfo();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_THAT(log, testing::HasSubstr("The team profile holds values that cannot be: id -1"));
  EXPECT_EQ(player.loginId, identity);
  // A server record with id -1 is refused whole, but the stored profile survives with its loginId,
  // and the bad ids become 0.
  EXPECT_EQ(player.id, 0);
  EXPECT_EQ(player.teamId, 0);
  EXPECT_EQ(player.isLeader, 0);
  EXPECT_EQ(player.helps, 0);
  EXPECT_EQ(player.joinTeamTime, "");
  // The help with id -2 is gone, while the one with type 9 stays and becomes a potion.
  EXPECT_THAT(users().GetUserConfig().helpInfoList,
              ElementsAre(Field(&MyTeam::HelpInfo::id, 1), Field(&MyTeam::HelpInfo::type, MyTeam::kPotionType)));
  EXPECT_THAT(users().GetUserConfig().helpList, ElementsAre(4));
}

}  // namespace
}  // namespace orvane
