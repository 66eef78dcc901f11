/*
 * Opens the profile page and checks that the banner cells preview the avatar the player has
 * chosen.
 */
#include "foundation/cosmetics/cosmetic_views.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using ProfileTest = GameTest;

TEST_F(ProfileTest, TheBannersAreTriedOnAroundTheChosenAvatar) {
  Run("set UserConfig.userInfo.avatar 4\nset pref.daily_banner_1 1\nhome quiet\ntap avatarBar\ntap tab1");
  const auto avatar_in = [this](std::string_view cell) {
    return NodeAt(cell).Child("picture").Get<FramedAvatar>().avatarCtrl->avatarId;
  };
  EXPECT_EQ(avatar_in("banner0"), 4);
  EXPECT_EQ(avatar_in("banner3"), 4);

  // The avatar is changed on another tab, so the banners must follow it when their own tab is
  // shown again.
  Run("tap tab0\ntap avatar6\ntap tab1");
  EXPECT_EQ(avatar_in("banner0"), 6);
  EXPECT_EQ(avatar_in("banner3"), 6);
}

}  // namespace
}  // namespace orvane
