/*
 * Builds the node trees of the tutorial's overlay, dialog and two toasts in code, and registers
 * each under its path with a sample that opens it. A builder creates the nodes, then adds the
 * component with handles to the parts it drives. Animation clips address nodes by name path, so
 * the names given here and the paths in the tracks must change together. The start values matter
 * as well, since the components read or animate from them.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/cutout_mask.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/guide/guide_tips.h"
#include "foundation/guide/hand_gestures.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

/// Covers the screen wherever the overlay is put, and at whatever scale.
constexpr float kPanelSize = 6000;
constexpr float kSwipeLength = 90;
// As the picture's pivot, this fraction of its size puts the fingertip on the origin of "finger",
// so turning and scaling the hand leave the tip in place.
constexpr Vec2 kFingertip{0.39f, 0.92f};
constexpr std::string_view kSampleKey = "guide_welcome";

Built<RoundedBox> SpeechFrame(NodeRef parent, Vec2 size) {
  const auto frame = kit::Panel(parent, "kuang", kit::Matte(kit::kFrame, 60, 12)).Size(size);
  kit::Panel(frame, "paper", kit::Matte(kit::kPaper, 44, 0)).Fill({18, 30, 18, 18});
  return frame;
}

// Moves "finger" inside the hand's node, undoing the offset that SetHandPos adds. For Right the
// offset {120, -180} gives a start of {-120, 180} and an end of {-30, 180}: the tip begins exactly
// at the given position and travels 90 to the right. A zero `way` makes both ends equal, which
// marks a tap. A tap lets go at 0.4, a swipe at 0.72, just after its movement ends.
Clip GestureClip(const HandGesture& gesture) {
  const Vec2 from = -gesture.offset;
  const Vec2 to = from + gesture.way * kSwipeLength;
  const bool taps = from == to;
  Clip clip{taps ? 0.9 : 1.4,
            {{"finger", Channel::kX, {{0.25f, from.x}, {0.7f, to.x}}},
             {"finger", Channel::kY, {{0.25f, from.y}, {0.7f, to.y}}},
             {"finger/hand", Channel::kScale, {{0, 1.15f}, {0.22f, 0.92f}, {taps ? 0.4f : 0.72f, 0.92f}, {1, 1.15f}}},
             {"finger/ripple", Channel::kScale, {{0.2f, 0.2f}, {0.65f, 1, Ease::kOutQuad}}},
             {"finger/ripple", Channel::kAlpha, {{0.18f, 0}, {0.22f, 1}, {0.65f, 0}}}}};
  // A swipe fades out at its end and in at its start, which hides the jump back when the clip
  // loops.
  if (!taps) clip.tracks.push_back({"finger", Channel::kAlpha, {{0, 0}, {0.12f, 1}, {0.85f, 1}, {1, 0}}});
  return clip;
}

Handle<Rig> Hand(Node& root) {
  const auto hand = Group(root, "hand").Hidden();
  const auto finger = Group(hand, "finger");
  kit::Picture(finger, "ripple", "kit/ring").Size(100);
  kit::Picture(finger, "hand", "guide/hand").Size(150).Pivot(kFingertip).Rotate(24);
  auto& rig = hand->Add<Rig>();
  // Defines a clip for each row of the table, under the name by which SetHandPos later loops it.
  for (const HandGesture& gesture : kHandGestures) rig.Define(gesture.clip, GestureClip(gesture));
  return rig;
}

Handle<Node> Arrow(Node& root) {
  const auto arrow = Group(root, "jiantou").Hidden();
  kit::Picture(arrow, "arrow", "guide/arrow").Size(115, 138);
  // The bobbing moves the inner picture, so the outer node's position and rotation stay free for
  // SetJiantouLocal and SetJiantouRotation.
  arrow->Add<Rig>().Define("bob", clips::Float("arrow", 16, 0.8)).Loop("bob");
  return arrow;
}

void BuildOverlay(Node& root) {
  const auto panel = Group(root, "panel").Size(kPanelSize);
  const auto holes = Group(root, "maskRoot");
  // Begins transparent, because OnStarted fades the panel in.
  panel->Add<CutoutMask>(holes).SetColor(kit::kShade.WithAlpha(0));
  // OnCreated reads this scale into localScale, so it is also the size the frame pops to unless
  // SetKuangScale changes it.
  const auto frame = SpeechFrame(root, {980, 280}).Scale(2.f / 3);
  root.Add<GuideCtrl>(GuideCtrl::Widgets{
      .m_maskRoot = holes,
      .m_ceil = Group(holes, "ceil").Hidden(),
      .m_kuangBg = frame.node(),
      .m_contentText = kit::Text(frame, "contentText", kit::kBody.Sized(48)).Fill({280, 44, 44, 32}),
      .m_handObj = Hand(root),
      .m_panel = panel,
      .m_jiantouObj = Arrow(root),
      .m_targetBtn = kit::PlainButton(root, "targetBtn").Hidden(),
      .m_logoImage = kit::Picture(frame, "logo", "icons/fox").At(-340, 20).Size(250),
  });
}

void BuildDialog(Node& root) {
  kit::Backdrop(root);
  // GuideDialog::Show scales this group, as the frame's parent, to fit the screen. The backdrop
  // stays outside it and keeps its own size.
  const auto content = Group(root, "content");
  const auto girl = kit::Picture(content, "girl", "guide/girl").Pivot(anchor::kBottom).At(-170, 10).Size(560);
  const auto frame = SpeechFrame(content, {960, 440}).At(0, -160);
  root.Add<GuideDialog>(GuideDialog::Widgets{
      .m_contentText = kit::Text(frame, "contentText", kit::kBody.Sized(52)).Fill({60, 110, 60, 44}),
      .m_girlObj = girl.node(),
      .m_kuangObj = frame.node(),
      .m_okBtn = kit::TextButton(frame, "okBtn", Key("guide_ok")).Anchor(anchor::kBottom).Size(380, 150),
  });
}

void BuildTip(Node& root) {
  kit::Backdrop(root, 0.4f);
  const auto frame = SpeechFrame(root, {900, 280});
  root.Add<GuideTip>(frame.node(), kit::Text(frame, "detailText", kit::kBody.Sized(48)).Fill({50, 44, 50, 32}));
}

void BuildToast(Node& root) {
  const BoxStyle look = kit::Rimmed(kit::Flat(kit::kInk.WithAlpha(0.94f), 56), kit::kTitle.top, 5);
  const auto plate = kit::Panel(root, "plate", look).Size(900, 170);
  root.Add<ShowTextCtrl>(kit::Text(plate, "detailText", kit::kNote.Sized(48)).Fill({40, 16, 40, 16}));
  Utils::PopScaleSoon(plate, 0, ScreenFitScale());
  // The wait of 1.5 and the joined move and fade of 0.5 end at 2 seconds, when the toast is
  // destroyed; change these times together.
  Sequence(root).Wait(1.5).Append(MoveYTo(plate, 140, 0.5).With(Ease::kInQuad)).Join(FadeTo(plate, 0, 0.5));
  root.DestroyAfter(2);
}

void OpenSampleOverlay() {
  GuideCtrl& guide = GuideCtrl::Open(kSampleKey, {0, 400});
  // Open has shown the frame with taps off; showing it again lets a tap close the sample.
  guide.Show(true, {0, 400});
  guide.AddCeilRect(0, -100, 360, 120);
  guide.SetJiantouLocal({0, -320});
  // Comes after the arrow, since SetJiantouLocal hides the hand, while SetHandPos leaves the arrow
  // alone.
  guide.SetHandPos({-60, -100}, HandDirection::Right);
}

void OpenSampleDialog() {
  auto& dialog = OpenPopup<GuideDialog>(GuideDialog::kPath);
  dialog.SetTxt(kSampleKey);
  dialog.Show({});
}

}  // namespace

void RegisterGuideLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(GuideCtrl::kPath, BuildOverlay, OpenSampleOverlay);
  catalog.AddScreen(GuideDialog::kPath, BuildDialog, OpenSampleDialog);
  catalog.AddScreen(GuideTip::kPath, BuildTip, [] { Utils::ShowGuideTip(Key(kSampleKey)); });
  catalog.AddScreen(ShowTextCtrl::kPath, BuildToast, [] { Utils::ShowGuideTip2(Key(kSampleKey)); });
}

}  // namespace orvane
