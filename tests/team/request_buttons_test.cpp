/*
 * Builds the button that asks for lives, with its countdown, directly in the scene and checks how
 * LivesTimeMgr switches its picture and countdown by the time since the last request. The time is
 * placed in TeamProfile before the component is added, and the button's colours must stay as they
 * were set.
 */
#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_box.h"
#include "foundation/kit/kit.h"
#include "team/feed/request_cooldown.h"
#include "team/shared/team_screens.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using RequestButtonsTest = GameTest;

TEST_F(RequestButtonsTest, TheLivesButtonShowsItsReadyOrCountingPictureInItsOwnColours) {
  // The wait is four hours, 14,400 seconds. 100,000 seconds lie well past it and so stand for
  // never asked; 14,398 leave two seconds to go, enough to outlast the 0.1 second wait before the
  // checks.
  const struct {
    const char* name;
    int asked_ago;
    std::string_view picture;
    bool counting;
  } cases[] = {
      {"never asked", 100'000, LivesTimeMgr::kReadyPicture, false},
      {"just asked", 0, LivesTimeMgr::kCountingPicture, true},
      {"asked four hours ago, but for two seconds", 4 * 3600 - 2, LivesTimeMgr::kCountingPicture, true},
  };
  Run("home quiet");
  for (const auto& [name, asked_ago, picture, counting] : cases) {
    SCOPED_TRACE(name);
    TeamProfile().requestLivesTime = Now().AddSeconds(-asked_ago);
    Node& footer = SceneRoot().AddChild("footer");
    const auto button = kit::IconTextButton(footer, "requestBtn", LivesTimeMgr::kReadyPicture, Key("team_request"));
    // Set apart, so that a change of colours would show.
    kit::SetTone(button, kit::kReward);
    kit::TimeLeft(footer, "livesTime").node().Add<LivesTimeMgr>(button);
    Wait(0.1);
    EXPECT_EQ(button->node().Child("icon").Get<Image>().picture()->path, picture);
    EXPECT_EQ(footer.Child("livesTime").active(), counting);
    EXPECT_EQ(button->node().Get<RoundedBox>().style().top, kit::kReward.top);
    footer.Destroy();
    Wait(0.1);
  }

  // At the end of the wait the button is ready again and the countdown goes.
  TeamProfile().requestLivesTime = Now().AddSeconds(-(4 * 3600 - 2));
  Node& footer = SceneRoot().AddChild("footer");
  const auto button = kit::IconTextButton(footer, "requestBtn", LivesTimeMgr::kReadyPicture, Key("team_request"));
  kit::TimeLeft(footer, "livesTime").node().Add<LivesTimeMgr>(button);
  // Two seconds are left, so 3.5 seconds run past the end with 1.5 to spare, and the component has
  // to notice the end by itself.
  Wait(3.5);
  EXPECT_EQ(button->node().Child("icon").Get<Image>().picture()->path, LivesTimeMgr::kReadyPicture);
  EXPECT_FALSE(footer.Child("livesTime").shown());
}

}  // namespace
}  // namespace orvane
