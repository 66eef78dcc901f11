/*
 * Runs the super ball's button, popup, banner and ball picture on top of the widgets built by the
 * layout. All of them read the saved progress when they start or are created, so the home schedule
 * must have set superball_appear before the button starts. The popup also writes to the save, to
 * remember that the rules have been shown.
 */
#include "events/super_ball/super_ball_screens.h"

#include "engine/input/pointer.h"
#include "events/super_ball/super_ball_rules.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

// The ring's two ends lie under the count.
constexpr float kEmptyFill = 0.1f;
// The fill runs from 0.1 to 0.9: no wins give 0.1, five give 0.5 and ten give 0.9.
constexpr float kFillSpan = 0.8f;

struct BannerPart {
  std::string_view name;
  double delay;
  float scale = 1;
};
constexpr BannerPart kBannerParts[] = {
    {"title", 0.2}, {"guang", 0.4, 1.2f}, {"ball", 0.4}, {"text", 0.6}, {"tap", 0.8}};
constexpr double kBannerTakesTapsAfter = 0.8;

}  // namespace

void SuperBallBtn::OnStarted() {
  // Without the feature the button is hidden and gets no click handler.
  if (!SavedProgress().superball_appear) return node().Hide();
  node().Get<Button>().OnClick(this, &SuperBallBtn::OnShowLayer);
  UpdateUI();
}

void SuperBallBtn::UpdateUI() {
  const int wins = ShownSuperBallWins();
  ui_.loadBar->SetFill(kEmptyFill + kFillSpan * wins / kSuperBallWins);
  ui_.numText->SetText(fmt::format("{}/{}", wins, kSuperBallWins));
  ui_.obj1->SetActive(wins < kSuperBallWins);
  ui_.obj2->SetActive(wins == kSuperBallWins);
}

void SuperBallBtn::OnShowLayer() {
  AudioManger::PlayButtonSound();
  OpenPopup(SuperBallUI::kPath);
}

void SuperBallUI::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.infoBtn->OnClick(this, &SuperBallUI::OnInfoEvent);
  ui_.playBtn->OnClick(this, &SuperBallUI::OnPlayEvent);
  ui_.loadBar->SetCount(ShownSuperBallWins(), kSuperBallWins);
  // The exchange reads the old flag and sets it in one step. On the first opening it returns
  // false, so the flag is saved and the rules open; later openings return here.
  if (std::exchange(SavedProgress().superball_guide, true)) return;
  SaveManager::Instance().SaveGameData();
  OpenPopup(kSuperBallGuidePath);
}

void SuperBallUI::OnInfoEvent() {
  AudioManger::PlaySound("button");
  OpenPopup(kSuperBallGuidePath);
}

void SuperBallUI::OnPlayEvent() {
  AudioManger::PlaySound("button");
  node().Destroy();
}

void ActiveSuperBall::OnStarted() {
  for (const BannerPart& part : kBannerParts) {
    Utils::PopScale(node().Child(part.name), part.delay, part.scale * ScreenFitScale());
  }
  AudioManger::PlaySound("goal_complete");
  // Taps count from the moment the last part, "tap", begins to appear.
  After(kBannerTakesTapsAfter, [this] { isTouch = true; });
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnPointerClick(); });
}

void ActiveSuperBall::OnPointerClick() {
  // Clearing the flag while reading it lets only one tap destroy the banner.
  if (std::exchange(isTouch, false)) node().Destroy();
}

void SuperBallImage::OnCreated() {
  // The flag is read once, at creation, so a picture that already exists does not follow a later
  // change.
  if (SavedProgress().superball_open) node().Get<Image>().SetPicture(kSuperBallPicture);
}

}  // namespace orvane
