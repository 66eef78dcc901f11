#pragma once

#include "foundation/store/gift_catalogue.h"

namespace orvane {

struct HomePanels;

/// The piggy bank of one payer tier.
struct PiggyTier {
  GiftID gift;
  int buyable_at;
  int full_at;
  /// The coins that a win puts in; both ends are included.
  int least_per_win;
  int most_per_win;
};

const PiggyTier& CurrentPiggyTier();
bool PiggyIsFull();

/// Puts a won level's coins in, if the bank collects, and queues its popup when that makes it buyable or full.
void FillPiggyBank();
/// The home schedule's step: starts a new bank when one is due, reminds of a full one, and adds the button.
void InitPiggyBtn(const HomePanels& panels);
/// The return sequence's step: flies the last win's coins to the button. False when there were none.
bool FlyPiggyCoins(const HomePanels& panels);

}  // namespace orvane
