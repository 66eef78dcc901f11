/*
 * Shows the win streak in three places and counts the wins. The saved winCount is what they share:
 * StreakPanel raises and saves it, StreakGiftStart only reads it, and StreakGiftLayer explains the
 * gifts without it.
 */
#include "app/streak/win_streak.h"

#include <algorithm>

#include "foundation/audio/audio_manger.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr float kSlideDistance = 500;
constexpr double kExplanationBeat = 0.2;

// Keeps a saved count within the arrays of three widgets that it indexes: 5 is read as 3, and -1
// as 0.
int SavedStreak() { return std::clamp(Single().winCount, 0, kMaxWinStreak); }

}  // namespace

std::string StreakBoxPath(int streak) { return "streak/box_" + std::to_string(streak); }

void StreakGiftStart::OnStarted() {
  const int streak = SavedStreak();
  ui_.boxBtn->node().Get<Image>().SetPicture(StreakBoxPath(streak));
  for (int i = 0; i < streak; ++i) ui_.m_jingduObj[i]->Show();
  ui_.countText->SetText(std::to_string(streak) + "/" + std::to_string(kMaxWinStreak));
  ui_.boxBtn->OnClick(this, &StreakGiftStart::Explain);
  ui_.infoBtn->OnClick(this, &StreakGiftStart::Explain);
}

void StreakGiftStart::Explain() {
  AudioManger::PlayButtonSound();
  // The section must stand somewhere below a BaseUI, the popup that is replaced.
  node().TryGetAbove<BaseUI>()->OpenInstead(StreakGiftLayer::kPath);
}

void StreakPanel::OnStarted() {
  // Below this level the panel hides before the count is touched, so such wins add nothing.
  if (Global().curLevel < GameConfig::OpenWinLevel) return node().Hide();
  node().SetScale(ScreenFitScale());
  node().SetY(-kSlideDistance);
  MoveYTo(this, 0, 0.5).Delay(0.5);

  // 0 becomes 1, and 3 stays 3. The result is at least 1, as ShowStreak requires.
  Single().winCount = std::min(SavedStreak() + 1, kMaxWinStreak);
  SaveManager::Instance().SaveGameData();
  ShowStreak(Single().winCount);
}

// Takes 1 to kMaxWinStreak; 0 would index before the first box. With 2, the glow moves to the
// second box, the first two get their own pictures, and the third keeps the one from the layout.
void StreakPanel::ShowStreak(int streak) {
  ui_.bar->SetCount(streak, kMaxWinStreak);
  ui_.glow->SetX(ui_.boxObjs[streak - 1]->node().position().x);
  for (int i = 0; i < streak; ++i) ui_.boxObjs[i]->SetPicture(StreakBoxPath(i + 1));
}

void StreakGiftLayer::OnStarted() {
  for (int i = 0; i < bg->child_count(); ++i) Utils::PopScale(bg->Child(i), i * kExplanationBeat);
}

}  // namespace orvane
