/*
 * Drives the win popup that is left by a tap anywhere. OnStarted fits it to the screen, lets
 * InitData credit and reveal things step by step, and settles the places that depend on the level
 * and the video offer. Up to level 12 InitData shows the progress to the next feature; from 13 on
 * it credits the events and shows their figures instead. isCanPointer opens after these steps, and
 * a tap or a finished video takes it, so only one of them leads home.
 */
#include "app/level_end/win_layer2.h"

#include "app/boosters/video_button.h"
#include "app/loading/loading_layer.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/progress.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

constexpr float kDarkness = 0.92f;
constexpr int kAnimalsLevel = 5;
/// The merge games open here; from then on the reward row takes the place of the unlock progress.
constexpr int kMergeLevel = 13;
/// Later in the month the ice-cream game runs in place of the merge game.
constexpr int kLastMergeDay = 15;
constexpr int kBigCatchLevel = 11;

// Moves from the present place, so calls add up: a hint raised by 320 for the streak and by 60 for
// the lack of a video stands 380 higher.
void Raise(NodeRef node, float distance) { node->SetY(node->position().y + distance); }

}  // namespace

void WinLayer2::OnStarted() {
  m_scale = ScreenFitScale();
  ui_.rewardPanel->SetScale(m_scale);
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnPointerClick(); });
  InitData();
  if (Global().curLevel >= GameConfig::OpenWinLevel) Raise(ui_.continueObj, 320);  // Clear of the win streak.
  InitDoubleOffer();
  SetWinData();
}

void WinLayer2::InitDoubleOffer() {
  if (IsDoubleCoinsOffered() && !isCoinLv && Global().curLevel > kMergeLevel) {
    ui_.videoBtn->completeAction = WhileAlive([this] { VideoSuccess(); });
    Utils::PopScale(ui_.videoBtn->node().parent(), 0.6, m_scale);
    return;
  }
  Raise(ui_.continueObj, 60);
  if (Global().curLevel >= GameConfig::OpenWinLevel) return;
  Raise(ui_.rewardPanel, -150);
  Raise(ui_.coinBg, -80);
}

void WinLayer2::SetWinData() {
  BookWin();
  // Wins below level 11 neither count towards the pack nor save its data here.
  if (Global().curLevel < kBigCatchLevel) return;
  ++Packs().bigcatch_start_level;
  PackManager::Instance().SaveData();
}

Task WinLayer2::InitData() {
  if (Wallet().isChampion) {
    CreditChampionRound();
  } else {
    PostWonLevel(Global().isDebug || Global().isTestDevice);
  }
  ui_.potionNum->SetText(Wallet().isChampion ? fmt::format("x{}", Global().championtGet)
                                             : fmt::format("+{}", kPotionsPerWin));
  FadeGraphicTo(this, kDarkness, 0.2);
  Utils::PopScale(ui_.coinBg, 0, m_scale);
  co_await Seconds(0.3);

  if (Global().coinNum > 0) Utils::RollNumber(ui_.coinNum, "x{0}", 1, Global().coinNum);
  co_await Seconds(0.2);

  if (Global().curLevel < kMergeLevel) {
    InitUnlockPanel();
  } else {
    InitRewardPanel();
  }
  Utils::PopScale(ui_.continueObj, 0.5, m_scale);
  co_await Seconds(1);
  isCanPointer = true;
}

void WinLayer2::InitRewardPanel() {
  // Credits as well as answers, so it must run once for a win.
  const auto figures = CreditEventRewards();
  if (figures.empty()) return;
  ui_.rewardPanel->Show();
  ui_.rewardPanel->SetSize(RewardPanelSize(std::ssize(figures)));
  FadeGraphicTo(ui_.rewardPanel, 0.3f, 0.3);
  double delay = 0;
  // The map goes by the order of WinReward, which is also that of the row, so the slots pop up one
  // after another at 0.06, 0.12, 0.18 seconds and so on.
  for (const auto& [reward, figure] : figures) {
    // A reward that has no slot in the layout would throw here.
    const Handle<Label>& label = ui_.rewardFigures.at(reward);
    label->SetNumber(figure);
    Utils::PopScale(label->node().parent(), delay += 0.06);
  }
}

Task WinLayer2::InitUnlockPanel() {
  const UnlockPanel& panel = ui_.unlockPanel;
  // Progress counts the level that comes next. After level 2 the bar goes from 2 to 3 of 5; after
  // level 5 the second stretch begins, from 0 to 1 of 8; after level 12 it fills with 8 of 8.
  const int next_level = Global().curLevel + 1;
  const bool for_animals = next_level <= kAnimalsLevel;
  const int first_level = for_animals ? 0 : kAnimalsLevel;
  const int goal = (for_animals ? kAnimalsLevel : kMergeLevel) - first_level;
  const int reached = next_level - first_level;
  const Handle<Node> icon = for_animals                   ? panel.animalsIcon
                            : Now().day() > kLastMergeDay ? panel.icecreamIcon
                                                          : panel.mergeIcon;
  icon->Show();
  Utils::PopScale(panel.node, 0, m_scale);
  panel.bar->SetCount(reached - 1, goal);
  co_await Seconds(0.4);

  panel.bar->text->SetText(fmt::format("{}/{}", reached, goal));
  panel.bar->FillPercent(static_cast<float>(reached) / goal, 0.6);
  co_await Seconds(for_animals ? 0.6 : 0.5);
  // Holds after level 4, with 5 of 5, and after level 12, with 8 of 8.
  if (reached == goal) FinishUnlock(*icon);
}

void WinLayer2::FinishUnlock(Node& icon) {
  const UnlockPanel& panel = ui_.unlockPanel;
  // The padlock is swapped for the effect: it is hidden here, and the spawned lock below takes its
  // place on the canvas.
  icon.Child(0).Hide();
  panel.bar->node().Hide();
  panel.node->Child("heading").Get<Label>().SetText(Key("win_feature_unlocked"));
  Utils::PopScale(panel.tick, 0.4);
  Node& lock = ResourceManager::Load("game/effects", "lock").Spawn(panel.node);
  lock.SetCanvasPosition(icon.Child(0).canvas_position());
  lock.DestroyAfter(2);
}

void WinLayer2::OnPointerClick() {
  if (!std::exchange(isCanPointer, false)) return;
  AudioManger::PlayButtonSound();
  LoadingLayer::Create(node().parent()).EnterMain();
}

Task WinLayer2::VideoSuccess() {
  if (!std::exchange(isCanPointer, false)) co_return;
  ui_.videoBtn->node().Get<Button>().SetEnabled(false);
  Utils::HideScale(ui_.videoBtn->node().parent());
  // Kept before the doubling, so that the label can roll from the old sum to the new one.
  const int single = Global().coinNum;
  DoubleWinCoins();
  co_await Seconds(0.2);
  Utils::RollNumber(ui_.coinNum, "x{0}", single, Global().coinNum);
  co_await Seconds(1);
  LoadingLayer::Create(node().parent()).EnterMain();
}

}  // namespace orvane
