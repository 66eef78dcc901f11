/*
 * Covers the portrait, the charm badge and the popups that announce or describe cosmetics. Ids
 * outside the known range must still show something, and the announcements must lead to the right
 * profile tab through ProfileHook, which the tests replace with a function of their own. The last
 * fixture starts the app again with a narrow window and times each part of every popup as it
 * appears.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using CosmeticsTest = WidgetTest;

TEST_F(CosmeticsTest, AnyIdsFromTheServerShowSomethingSensible) {
  const auto player = widgets::Portrait(root(), "player");
  // A node that does not exist counts as not shown, so the checks need not know whether a part is
  // hidden or was never made.
  const auto shows = [&](std::string_view name) {
    const Handle<Node> node = player.node().FindDeep(name);
    return node && node->shown();
  };
  // One portrait goes through all the ids, so leftovers of an earlier id would show at the end.
  // The last id, 20, ends as avatar 14 and frame 5, the highest ones, while a charm of that number
  // is simply hidden.
  for (int id = -2; id <= 20; ++id) {
    player->Set(id, id, id);
    app().PrepareToDraw();
  }
  EXPECT_TRUE(shows("avatar14") && shows("skel5"));
  EXPECT_FALSE(shows("avatar13") || shows("skel4") || shows("charm"));
  // After 23 changes there are still just three children, so animated parts do not pile up.
  EXPECT_EQ(player.node().Child("avatar/animated").child_count(), 3);

  // Going from the highest ids to -1 must also take down the animated avatar and the frame,
  // leaving the default picture beside a valid charm.
  player->Set(-1, -1, 3);
  EXPECT_THAT(player->avatarCtrl->image->picture()->path, EndsWith("default"));
  EXPECT_THAT(player->charmCtrl->image->picture()->path, EndsWith("/3"));
  EXPECT_TRUE(shows("image") && shows("charm"));
  EXPECT_FALSE(shows("avatar14") || shows("skel5"));
}

TEST_F(CosmeticsTest, ACharmShowsAtItsPicturesOwnSizeWithinItsBadge) {
  constexpr float kBadge = 92;
  const auto charm = widgets::Charm(root(), "charm", kBadge);
  charm->SetCharm(3);
  app().PrepareToDraw();
  const Image& image = *charm->image;
  EXPECT_EQ(image.picture(), &Catalog::Instance().Picture(CharmCtrl::PicturePath(3)));
  // The node keeps the picture's own size and is fitted by scale: only its rectangle on the canvas
  // is 92 wide.
  EXPECT_EQ(image.node().size(), image.picture()->size);
  EXPECT_NEAR(image.node().canvas_rect().size().x, kBadge, 0.5f);
}

TEST_F(CosmeticsTest, EachAnnouncementLeadsToItsTabOfTheProfile) {
  std::vector<ProfileTab> tabs;
  // The recorder refers to the local list, so it is valid only while this test runs.
  ProfileHook::Instance().open = [&](Node&, ProfileTab tab) { tabs.push_back(tab); };
  for (const auto path : {AvatarReward::kPath, BannerReward::kPath, BannerAndAvatarReward::kPath, CharmReward::kPath}) {
    const Handle<Node> popup = OpenPopup(path);
    // Lets the entrance play out first, since the button pops in late and cannot be tapped at
    // scale zero.
    Wait(1.5);
    TapOn(popup->FindDeep("equipBtn"));
    EXPECT_FALSE(popup) << path;
  }
  // The announcement of a banner and an avatar together leads to the banner tab, which is why
  // kBanner stands twice.
  EXPECT_THAT(tabs, ElementsAre(ProfileTab::kAvatar, ProfileTab::kBanner, ProfileTab::kBanner, ProfileTab::kCharm));
}

TEST_F(CosmeticsTest, TheCharmDetailCountsFromZeroAndIgnoresOtherIndices) {
  ShowCharmDetail& detail = ShowCharmDetail::Open(4);
  // Indices 10 and -1 leave the detail at index 4, whose picture is numbered from one and so ends
  // in "/5".
  detail.SetCharmIndex(10);
  detail.SetCharmIndex(-1);
  EXPECT_EQ(detail.node().Child("titleText").Get<Label>().text(), "Piglet!");
  EXPECT_THAT(detail.node().Child("logo").Get<CharmCtrl>().image->picture()->path, EndsWith("/5"));
}

TEST_F(CosmeticsTest, TheirButtonsSoundAndCloseThem) {
  ProfileHook::Instance().open = [](Node&, ProfileTab) {};
  for (const auto& [path, button] :
       {std::pair{AvatarReward::kPath, "equipBtn"}, {ShowCharmDetail::kPath, "closeBtn"}}) {
    const Handle<Node> popup = OpenPopup(path);
    Wait(1.5);
    // Cleared after the popup has opened, so that only the sound of the tap is left to compare.
    AudioOutput::Instance().ClearHistory();
    TapOn(popup->FindDeep(button));
    EXPECT_FALSE(popup) << path;
    EXPECT_THAT(AudioOutput::Instance().history(), ElementsAre(EndsWith("button"))) << path;
  }
}

/// On a screen narrower than 1:2, where the announcements fit themselves by s = 0.9.
class NarrowCosmeticsTest : public WidgetTest {
 protected:
  // The base class is already constructed when this body runs, so the new window size needs a
  // Restart, and the registrations and popup roots have to follow it. 1080 / 2400 is 0.45, which
  // against 1:2 gives the scale of 0.9.
  NarrowCosmeticsTest() {
    options_.window_pixels = {1080, 2400};
    Restart();
    RegisterFoundationState();
    RegisterSharedWidgets();
    AddPopupRoots(root());
  }
};

TEST_F(NarrowCosmeticsTest, EachPartOfAnAnnouncementPopsInAtItsTimeAndScale) {
  constexpr float s = 0.9f;
  struct Part {
    const char* name;
    double delay;
    float scale;
  };
  // Some delays shrink with the screen and some do not: the avatar's button comes at 0.8 * 0.9 =
  // 0.72 seconds and at full scale, the banner's at 0.8 seconds and at scale 0.9.
  const std::pair<std::string_view, std::vector<Part>> cases[] = {
      {AvatarReward::kPath, {{"title", 0.2, s}, {"avatar", 0.4, 1.4f * s}, {"btn", 0.8 * s, 1}}},
      {BannerReward::kPath, {{"title", 0.2, s}, {"prize", 0.4, s}, {"btn", 0.8, s}}},
      {BannerAndAvatarReward::kPath, {{"title", 0.2, s}, {"avatar", 0.4, 1.2f * s}, {"prize", 0.6, s}, {"btn", s, 1}}},
      {CharmReward::kPath, {{"title", 0.2, s}, {"guang", 0.4, s}, {"btn", 0.8, s}}},
      {ShowCharmDetail::kPath, {{"titleText", 0, s}, {"logo", 0.1, s}, {"detailText", 0.2, s}, {"closeBtn", 0.4, s}}},
  };
  constexpr double kStep = 1.0 / 60;
  for (const auto& [path, parts] : cases) {
    const Handle<Node> popup = OpenPopup(path);
    // -1 marks a part not seen yet; one that never appears keeps it and fails the comparison with
    // its delay.
    std::vector<double> shown_at(parts.size(), -1);
    for (double time = 0; time < 1.5; time += kStep) {
      Wait(kStep);
      for (size_t i = 0; i < parts.size(); ++i) {
        // Parts wait at scale zero, so the first frame with a positive scale is the moment of
        // appearance. The time noted is that of the start of the step, one reason for the
        // tolerance of 2.5 frames.
        if (shown_at[i] < 0 && popup->FindDeep(parts[i].name)->scale().x > 0) shown_at[i] = time;
      }
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(shown_at[i], parts[i].delay, 2.5 * kStep) << path << " " << parts[i].name;
      EXPECT_NEAR(popup->FindDeep(parts[i].name)->scale().x, parts[i].scale, 1e-4) << path << " " << parts[i].name;
    }
    popup->Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace orvane
