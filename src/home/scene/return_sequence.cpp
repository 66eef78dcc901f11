/*
 * Chains the steps that follow a won level: books, pass count, coins, progress badges, and at last
 * the popups. Amounts in the global state are cleared on the way, so that a later return does not
 * show them again.
 */
#include "home/scene/return_sequence.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/scene/reward_fly_in.h"

namespace orvane {
namespace {

/// The levels after the tutorials of the hammer, the glove, the cannon and the dice.
constexpr int kBoosterGiftLevels[] = {9, 15, 18, 20};

}  // namespace

// Up to 300 this gives 22, 42, 62 and so on to 282; above it 302, 352, 402.
bool IsRatePromptLevel(int level) { return level > 300 ? level % 50 == 2 : level > 20 && level % 20 == 2; }

Task ReturnSequence::Play(HomePanels panels) {
  co_await FrameEnd();
  // Everything else hangs on this callback. A play_books that does not call it leaves the touch
  // blocker up.
  HomeFeatures::Instance().play_books(WhileAlive([this, panels] { ShowProgress(panels); }));
}

Task ReturnSequence::ShowProgress(HomePanels panels) {
  const HomeFeatures& features = HomeFeatures::Instance();
  RunGuarded([&] { features.add_pass_count(panels.right); });

  Global().potionNum = 0;
  EventManager::TriggerEvent(events::kChangePotion);
  if (Global().coinNum > 0) {
    node().Get<RewardFlyIn>().FlyCoin(std::exchange(Global().coinNum, 0), false);
    co_await Seconds(0.4);
  }
  co_await Seconds(0.2);

  bool wait_for_badges = false;
  // The |= does not short-circuit, so each feature is called even when an earlier one has already
  // asked for the longer wait.
  for (const auto& entry : features.progress) RunGuarded([&] { wait_for_badges |= entry.second(panels); });
  Global().taskNum = 0;  // Also when no badge showed it, or the next win would count it again.
  co_await Seconds(wait_for_badges ? 1.6 : 0.6);
  Finish();
}

void ReturnSequence::Finish() {
  Global().touchPanel->Hide();
  const int level = Global().curLevel;
  if (const int* gift = std::ranges::find(kBoosterGiftLevels, level); gift != std::end(kBoosterGiftLevels)) {
    AudioManger::PlayButtonSound();
    // The index in the list is the booster's number: level 18 stands third and passes 2.
    HomeFeatures::Instance().unlock_booster(gift - kBoosterGiftLevels);
  }
  // Queued before the event below, which sets the queue going.
  if (IsRatePromptLevel(level) && !Preferences::HasKey("rate")) UIPopManager::Instance().AddPopList(PopLayerName::Rate);
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_win);
}

}  // namespace orvane
