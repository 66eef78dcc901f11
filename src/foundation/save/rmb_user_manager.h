#pragma once

#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/save_file.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Ranks the player by the money spent in the last 30 days. The tier closes advert gates and steers the offers. It is
/// worked out at boot and after each purchase, so a purchase does not age during a run.
class RmbUserManager : public BaseSingelton<RmbUserManager> {
 public:
  enum class RmbLevel { feiR, smallR, middleR, bigR, superR };

  RmbUserManager();

  void LoadGameData();
  void InitFirstData();
  void UpdateRmbData();
  void SaveData();
  SaveFileBase& file() { return file_; }

  /// Records a purchase, in US dollars, and starts the difficulty assist that follows one.
  void AddPurchaseDict(float price);

  RmbLevel rmbLevel = RmbLevel::feiR;
  float totalCount = 0;  // US dollars.

 private:
  struct Purchase {
    DateTime time;
    float price = 0;
    ORVANE_FIELDS(time, price)
  };
  struct History {
    std::vector<Purchase> purchaseDict;  // A list, since two purchases may share a moment.
    ORVANE_FIELDS(purchaseDict)
  };

  SaveFile<History> file_;
};

}  // namespace orvane
