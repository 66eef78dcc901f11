/*
 * Finds a booster's data by its index in the boosterDatas of the Configs/BoosterConfig table.
 */
#include "app/boosters/booster_config.h"

#include "engine/core/fault.h"
#include "engine/storage/table.h"

namespace orvane {

const BoosterData& BoosterConfig::Entry(int index) {
  return At(Table<BoosterConfig>("Configs/BoosterConfig").boosterDatas, index);
}

}  // namespace orvane
