/*
 * Checks the tutorial guide, which covers the screen, lets touches through or holds them back, and
 * lifts a button above its mask for the player to press. The fixture puts a scaled screen with one
 * button under the guide and counts presses and dismissals, so each test can tell where a tap
 * ended up. Later tests open pages above and below the screen to see when a step has to wait. The
 * dialog and the tip are checked for closing on a tap.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/guide/guide_tips.h"
#include "foundation/kit/kit.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

class GuideTest : public WidgetTest {
 protected:
  GuideTest() {
    // The screen is created after the popup roots, so without this it would lie above the guide
    // and take the taps itself.
    screen_->SendToBack();
    button_->OnClick(root(), [this] { ++presses_; });
  }

  Callback CountDismissal() {
    return [this] { ++dismissals_; };
  }

  // Half scale and an offset make the button's local and canvas positions differ: its local (100,
  // 0) lies at (50 + 0.5 * 100, -300) = (100, -300). The screen must be declared before the
  // button, which is built inside it.
  Built<Node> screen_ = Group(root(), "screen").At(50, -300).Scale(0.5f);
  Built<Button> button_ = kit::PlainButton(screen_, "button").At(100, 0);
  int presses_ = 0;
  int dismissals_ = 0;
};

TEST_F(GuideTest, LetsTouchesThroughUntilATapIsToDismissIt) {
  const Handle<GuideCtrl> guide = &OpenPopup<GuideCtrl>(GuideCtrl::kPath);
  // A key without a translation is shown as it is.
  guide->SetTxt("no such key", CountDismissal());
  guide->Show(false, {0, 400});
  guide->SetHandPos({100, 200}, HandDirection::Down);
  EXPECT_EQ(guide->ui.m_contentText->text(), "no such key");
  // The hand stands beside the point it shows: for Down the offset is (130, -100).
  EXPECT_EQ(guide->ui.m_handObj->node().local_position(), Vec2(230, 100));
  EXPECT_EQ(guide->ui.m_handObj->current(), "down");
  TapOn(button_);
  ASSERT_TRUE(guide);

  guide->Show(true, {0, 400});
  // With dismissal on, the same tap closes the guide and does not reach the button, so presses_
  // stays at 1.
  TapOn(button_);
  EXPECT_FALSE(guide);
  EXPECT_EQ(presses_, 1);
  EXPECT_EQ(dismissals_, 1);
}

TEST_F(GuideTest, WaitsForItsTargetButtonAlsoAfterTheMaskWasCleared) {
  const Handle<GuideCtrl> guide = &OpenPopup<GuideCtrl>(GuideCtrl::kPath);
  guide->ClearMask();
  Frame();
  guide->ShowNoFrame(CountDismissal());
  guide->AddCeilRectAndClick(-200, 500, 100, 100);
  TapOn(button_);
  // Neither counter can be negative, so a sum of zero means that the tap outside the hole did
  // nothing at all.
  EXPECT_EQ(presses_ + dismissals_, 0);
  Tap({-200, 500});
  EXPECT_FALSE(guide);
  EXPECT_EQ(dismissals_, 1);
}

TEST_F(GuideTest, AClearedMaskUncoversNothingUntilTheNextPressableHole) {
  GuideCtrl& guide = OpenPopup<GuideCtrl>(GuideCtrl::kPath);
  guide.AddCeil(0, 0);
  guide.AddCeilRectAndClick(-200, 500, 100, 100);
  guide.ClearMask();
  Frame();
  // Clearing keeps one hole, hidden, and the next pressable hole shows it again at its new size.
  ASSERT_EQ(guide.ui.m_maskRoot->child_count(), 1);
  EXPECT_FALSE(guide.ui.m_ceil->shown());

  guide.AddCeilRectAndClick(200, -500, 60, 60);
  EXPECT_TRUE(guide.ui.m_ceil->shown());
  EXPECT_EQ(guide.ui.m_ceil->size(), Vec2(60));
}

TEST_F(GuideTest, ASpotlightedButtonCanBePressedAndGoesBackToItsPlace) {
  // A sibling after the button makes its place matter: simply appended on its return, it would end
  // up second instead of first.
  Group(screen_, "later");
  GuideCtrl& guide = GuideCtrl::Open("hint", {0, 400});
  TapOn(button_);
  EXPECT_EQ(presses_, 0);

  guide.Spotlight(button_, {0, 180});
  // Rotations of 180 and -180 look the same, so the sign is left open.
  EXPECT_FLOAT_EQ(std::abs(guide.ui.m_jiantouObj->rotation()), 180);
  TapOn(button_);
  EXPECT_EQ(presses_, 1);

  guide.Close();
  Frame();
  EXPECT_EQ(&screen_->Child(0), &button_.node());
  EXPECT_EQ(button_.node().position(), Vec2(100, 0));
  EXPECT_EQ(button_.node().scale(), Vec2(1));
}

// A step leads through the screen of what it lifts: while a page that covers the screen is open above that screen, it
// waits hidden, with what it lifted back in place, and it goes on as it was when the page closes.
TEST_F(GuideTest, AStepWaitsWhileAPageCoversItsScreen) {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("test/page", [](Node& root) { kit::Curtain(root, kit::kTitle); });
  // This popup takes touches but covers only 300 by 300, so the step must not wait for it.
  catalog.AddLayout("test/small", [](Node& root) { Built(root).Size(300, 300).Hittable(); });
  GuideCtrl& guide = GuideCtrl::Open("hint", {0, 400});
  guide.Spotlight(button_, {0, 180});
  OpenPopup("test/small");
  Frame();
  EXPECT_FALSE(guide.waiting());

  Node& page = OpenPopup("test/page");
  Frame();
  ASSERT_TRUE(guide.waiting());
  EXPECT_TRUE(button_.node().IsWithin(*screen_));
  EXPECT_FALSE(guide.ui.m_panel->shown() || guide.ui.m_jiantouObj->shown() || guide.ui.m_kuangBg->shown());
  // Placing the hand during the wait must not show it yet, but the request is kept: the hand
  // appears once the page has closed.
  guide.SetHandPos({0, 0}, HandDirection::Click);
  Frame();
  EXPECT_FALSE(guide.ui.m_handObj->node().shown());
  TapOn(button_);
  EXPECT_EQ(presses_, 0);

  page.Destroy();
  Frame();
  EXPECT_FALSE(guide.waiting());
  // The button has been lifted into the guide again without a second call to Spotlight.
  EXPECT_TRUE(button_.node().IsWithin(guide.node()));
  EXPECT_TRUE(guide.ui.m_panel->shown() && guide.ui.m_kuangBg->shown() && guide.ui.m_handObj->node().shown());
  TapOn(button_);
  EXPECT_EQ(presses_, 1);
}

// Below its screen, or when the screen is itself such a page, a page does not hold the step.
TEST_F(GuideTest, APageUnderItsScreenLeavesTheStepAlone) {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("test/page", [](Node& root) { kit::Curtain(root, kit::kTitle); });
  catalog.AddLayout("test/screen", [](Node& root) {
    // The screen has a curtain of its own, so it would pass for a covering page if its place in
    // the stack were not considered.
    kit::Curtain(root, kit::kTitle);
    kit::PlainButton(root, "target");
  });
  OpenPopup("test/page");
  Node& screen = OpenPopup("test/screen");
  GuideCtrl& guide = GuideCtrl::Open("hint", {0, 400});
  guide.Spotlight(screen.Child("target"), {0, 180});
  Frame();
  EXPECT_FALSE(guide.waiting());
  Node& over = OpenPopup("test/page");
  Frame();
  EXPECT_TRUE(guide.waiting());
  // Find shows where the button is: under the screen while the step waits, and missing from it
  // while the guide holds it.
  EXPECT_TRUE(screen.Find("target"));
  over.Destroy();
  Frame();
  EXPECT_FALSE(guide.waiting());
  EXPECT_FALSE(screen.Find("target"));
  guide.Close();

  // A step that lifts nothing leads through the screen that was on top under it.
  GuideCtrl& plain = GuideCtrl::Open("hint", {0, 400});
  Frame();
  EXPECT_FALSE(plain.waiting());
  OpenPopup("test/page");
  Frame();
  EXPECT_TRUE(plain.waiting());
}

TEST_F(GuideTest, TheGirlShowsAtHerPicturesOwnSize) {
  GuideCtrl& guide = OpenPopup<GuideCtrl>(GuideCtrl::kPath);
  guide.SetLogoGirl();
  const Image& logo = guide.node().FindDeep("logo")->Get<Image>();
  EXPECT_EQ(logo.picture(), &Catalog::Instance().Picture(GuideCtrl::kGirlPortrait));
  EXPECT_EQ(logo.node().size(), logo.picture()->size);
}

TEST_F(GuideTest, TheDialogAndTheTipCloseOnATap) {
  for (const bool by_button : {true, false}) {
    auto& dialog = OpenPopup<GuideDialog>(GuideDialog::kPath);
    dialog.Show(CountDismissal());
    Wait(0.5);
    // The first round uses the button, the second a tap far from it; either must call the callback
    // exactly once.
    by_button ? TapOn(dialog.node().FindDeep("okBtn")) : Tap({0, 900});
  }
  EXPECT_EQ(dismissals_, 2);

  OpenPopup(GuideTip::kPath);
  // The tip does not go away by itself, even after five seconds. The count of one also shows that
  // both dialogs are gone.
  Wait(5);
  EXPECT_EQ(OpenPopupCount(), 1);
  Tap({0, 0});
  EXPECT_EQ(OpenPopupCount(), 0);
}

}  // namespace
}  // namespace orvane
