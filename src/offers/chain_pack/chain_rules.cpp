/*
 * Decides which step of the chain comes next, what it gives and how long a period lasts, all from
 * the saved PackData. InitCiclePack opens a fresh period when the week or the kind of period has
 * changed; TakeChainStep then grants a step and moves the index on. The skipped steps are worked
 * out anew from the index, the purchases and the payer tier whenever they are needed.
 */
#include "offers/chain_pack/chain_rules.h"

#include <algorithm>
#include <array>

#include "engine/storage/table.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "offers/packs/pack_manager.h"
#include "offers/shared/offer_popup.h"
#include "offers/shared/offer_time.h"

namespace orvane {
namespace {

/// The chain opens with this many steps, and goes on in blocks that each begin with a paid one.
constexpr int kOpeningSteps = 3;
constexpr int kBlockLength = 6;
constexpr int kRestartStep = kChainLastBlock - kBlockLength;
constexpr int kLogoPointsPerStep = 10;
constexpr int kRemindsAfterLevels = 5;
constexpr int kDaysFromFridayToMonday = 3;

// The values of PackData::cicle_type.
constexpr int kWeekendPeriod = 0;
constexpr int kWeekdayPeriod = 1;

// The needs of a paid step is its place in this list counted from 1, so a price put in the middle
// would shift the gifts after it.
constexpr std::array kPriceRungs = {GiftID::circle299, GiftID::circle499,  GiftID::circle599,  GiftID::circle899,
                                    GiftID::circle999, GiftID::circle1499, GiftID::circle1999, GiftID::circle4999};

int PayerTier() { return static_cast<int>(RmbUserManager::Instance().rmbLevel); }

int BlockStart(int block) { return kOpeningSteps + block * kBlockLength; }

void AddLogoPoints(PackData& data) {
  const ChainLogoTrack before{data.cicle_logo_level, data.cicle_logo_count};
  const ChainLogoTrack after = before.AfterStep();
  if (after.level > before.level) GrantOfferBundle({.list = At(ChainLogoLevels(), before.level).list}, "cicle_pack");
  data.cicle_logo_level = after.level;
  data.cicle_logo_count = after.points;
}

void QueuePopup(PackData& data) {
  UIPopManager::Instance().AddPopList(PopLayerName::CirclePack);
  data.cicle_pop_day = Now().day_of_year();
  PackManager::Instance().SaveData();
}

void StartPeriod(PackData& data, int period) {
  data.cicle_pack_start_day = WeekOfYesterday();
  data.cicle_type = period;
  data.cicle_pack_index = 0;
  data.cicle_pack_buy = 0;
  // The logo track is cleared for a weekend only, so its progress carries over into a weekday
  // period.
  if (period == kWeekendPeriod) data.cicle_logo_count = data.cicle_logo_level = 0;
  if (!std::exchange(data.cicle_first, true)) QueuePopup(data);
  PackManager::Instance().SaveData();
}

}  // namespace

const std::vector<BookStep>& ChainSteps() { return Table<BookConfigs>("Configs/CiclePackConfigs6").list; }

const std::vector<BookStep>& ChainLogoLevels() { return Table<BookConfigs>("Configs/CiclePackLogoConfigs").list; }

GiftID ChainGiftOf(const BookStep& paid_step) { return At(kPriceRungs, paid_step.needs - 1); }

SkippedChainSteps SkippedChainSteps::For(int current_step, int purchases, int payer_tier) {
  const int due_block = std::min(BlockStart(purchases + payer_tier), kChainLastBlock);
  if (current_step >= due_block) return {};
  // Rounds up to the next block start, so a block already begun is played out. For tier 2 without
  // purchases the due step is 3 + 2 * 6 = 15: from step 0 this gives 3 and skips 3 to 14, from
  // step 4 it gives 9, and from step 10 it gives 15, an empty range.
  const int next_block = BlockStart((current_step - kOpeningSteps + kBlockLength - 1) / kBlockLength);
  return {next_block, due_block};
}

SkippedChainSteps SkippedChainSteps::Now() {
  return For(Packs().cicle_pack_index, Packs().cicle_pack_buy, PayerTier());
}

std::vector<int> ChainRow(int current_step, SkippedChainSteps skipped) {
  std::vector<int> row;
  // Skipped steps take no place in the row: with 3 to 14 skipped, a chain at step 0 shows 0, 1, 2,
  // 15, 16 and 17.
  int step = skipped.Resume(std::clamp(current_step, 0, kChainLastBlock));
  for (; step < std::ssize(ChainSteps()) && row.size() < kChainRowLength; step = skipped.Resume(step + 1)) {
    row.push_back(step);
  }
  return row;
}

int ChainBadgeCount(const PackData& data) {
  // Needed for the run of 3, where index 0 would come out as 0.
  if (data.cicle_pack_index <= 0) return kOpeningSteps;
  const int run = data.cicle_type == kWeekdayPeriod ? kBlockLength : kOpeningSteps;
  // On weekdays index 4 gives 7 % 6 = 1, so 5 steps remain before the paid step 9. Index 3 is a
  // paid step itself and gives 0.
  const int into_run = (data.cicle_pack_index + kOpeningSteps) % run;
  return into_run == 0 ? 0 : run - into_run;
}

int ChainSecondsLeft() {
  return SecondsToEndOfWeek() - (Packs().cicle_type == kWeekdayPeriod ? kDaysFromFridayToMonday * kSecondsPerDay : 0);
}

ChainLogoTrack ChainLogoTrack::AfterStep() const {
  if (completed()) return *this;
  const int surplus = points + kLogoPointsPerStep - At(ChainLogoLevels(), level).needs;
  if (surplus < 0) return {level, points + kLogoPointsPerStep};
  // The surplus moves on to the next level, but is dropped with the last one, as no level is left
  // to take it.
  return {level + 1, level + 1 < kChainLogoLevels ? surplus : 0};
}

void TakeChainStep(int step) {
  PackData& data = Packs();
  const BookStep& taken = At(ChainSteps(), step);
  GrantOfferBundle({.list = taken.list}, "cicle_reward");
  AddLogoPoints(data);
  if (IsPaidChainStep(taken)) ++data.cicle_pack_buy;
  data.cicle_pack_index = step + 1;
  if (data.cicle_pack_index == std::ssize(ChainSteps())) {
    data.cicle_pack_index = kRestartStep;
    // SkippedChainSteps::For adds the tier to this count, so with an unchanged tier the sum it
    // works with equals the count before the subtraction.
    data.cicle_pack_buy -= PayerTier();
  }
  PackManager::Instance().SaveData();
}

void InitCiclePack(const HomePanels& panels) {
  if (Global().curLevel < GameConfig::CirclePack) return;
  PackData& data = Packs();
  const Weekday today = Now().weekday();
  const int period = today >= Weekday::kMonday && today <= Weekday::kThursday ? kWeekdayPeriod : kWeekendPeriod;
  // The kind of period alone would miss a player who comes back in the same kind a week later.
  if (data.cicle_pack_start_day != WeekOfYesterday() || data.cicle_type != period) StartPeriod(data, period);
  AddHomeButton(panels.right, "UI/pack/CirclePackBtn6");
  // QueuePopup notes the day, so a popup queued by a new period today also holds this reminder
  // back.
  if (Global().playCount == kRemindsAfterLevels && data.cicle_pop_day != Now().day_of_year()) QueuePopup(data);
}

}  // namespace orvane
