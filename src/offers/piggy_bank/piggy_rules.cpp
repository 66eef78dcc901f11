/*
 * Runs the saved life of the piggy bank: a win fills it, the home screen starts it and gives it a
 * button, and the return sequence shows the last gain flying to that button. The steps meet in
 * PackData, where piggy_coin holds the balance and piggy_get the gain not yet flown. The flight is
 * aimed by the same button name that InitPiggyBtn uses.
 */
#include "offers/piggy_bank/piggy_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

constexpr int kFromLevel = 14;
constexpr int kRemindsAfterLevels = 2;
constexpr std::string_view kButtonName = "piggyBtn";

constexpr auto kTiers = std::to_array<PiggyTier>({
    {GiftID::addmovespack299, 2500, 4000, 251, 449},
    {GiftID::pack399, 3000, 5500, 301, 599},
    {GiftID::addmovespack499, 5000, 7000, 501, 749},
    {GiftID::pack699, 6500, 10000, 651, 1049},
});

void QueuePopup() { UIPopManager::Instance().AddPopList(PopLayerName::PiggyBank); }

void StartNewBank(PackData& data) {
  data.piggy_start_day = WeekOfYesterday();
  data.piggy_coin = 0;
  data.piggy_first = true;
  data.piggy_open = true;
  data.piggy_finish = false;
  PackManager::Instance().SaveData();
  QueuePopup();
}

}  // namespace

const PiggyTier& CurrentPiggyTier() {
  // Payer tiers above 3 share the last entry.
  return kTiers[std::min(static_cast<size_t>(RmbUserManager::Instance().rmbLevel), kTiers.size() - 1)];
}

bool PiggyIsFull() { return Packs().piggy_coin >= CurrentPiggyTier().full_at; }

void FillPiggyBank() {
  PackData& data = Packs();
  if (!data.piggy_open || PiggyIsFull()) return;
  const PiggyTier& tier = CurrentPiggyTier();
  const int before = data.piggy_coin;
  const int room = tier.full_at - before;
  // A gap no larger than the biggest gain is filled exactly, so a win cannot overshoot full_at: in
  // the first tier 3551 coins leave 449 and get it all, while 3550 leave 450 and get 251 to 449.
  data.piggy_get = room <= tier.most_per_win ? room : Rng().Int(tier.least_per_win, tier.most_per_win + 1);
  data.piggy_coin += data.piggy_get;
  if (PiggyIsFull() || (before < tier.buyable_at && data.piggy_coin > tier.buyable_at)) QueuePopup();
  PackManager::Instance().SaveData();
}

void InitPiggyBtn(const HomePanels& panels) {
  PackData& data = Packs();
  if (Global().curLevel < kFromLevel) {
    data.piggy_open = false;
    return;
  }
  const int today = Now().day_of_year();
  // Starting a bank clears piggy_finish, so the check below does not start a new week's bank a
  // second time.
  if (data.piggy_start_day != WeekOfYesterday()) StartNewBank(data);
  if (data.piggy_finish) {
    // After a sale the button stays away for the rest of that day.
    if (data.piggy_buy_day == today) return;
    StartNewBank(data);
  } else if (data.piggy_pop_day != today && PiggyIsFull() && Global().playCount == kRemindsAfterLevels) {
    QueuePopup();
    data.piggy_pop_day = today;
    PackManager::Instance().SaveData();
  }
  AddHomeButton(panels.right, "UI/piggy/piggyBtn", kButtonName);
  data.piggy_open = true;
}

bool FlyPiggyCoins(const HomePanels& panels) {
  PackData& data = Packs();
  if (!data.piggy_open || data.piggy_get <= 0) return false;
  AudioManger::PlaySound("dream1");
  const BadgeFlight flight{.layout = "UI/piggy/icon",
                           .text = "+" + std::to_string(data.piggy_get),
                           .from = {-120, -10},
                           .to = {0, -20},
                           .arrival_sound = "dream2"};
  FlyProgressBadge(panels.right, kButtonName, flight);
  data.piggy_get = 0;
  if (PiggyIsFull()) {
    data.piggy_open = false;
    PackManager::Instance().SaveData();
  }
  return true;
}

}  // namespace orvane
