/*
 * Keeps the purchase history in its own file and derives the spending total and tier from it.
 * Those two results are not stored, so loading, resetting and adding a purchase each end up in
 * UpdateRmbData.
 */
#include "foundation/save/rmb_user_manager.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

using RmbLevel = RmbUserManager::RmbLevel;

constexpr int kCountedDays = 30;
constexpr double kCentsPerDollar = 100;
constexpr double kMiddleTierCents = 798;
constexpr double kBigTierCents = 3500;
// Indexed by the value of RmbLevel, so the order must match the enum.
constexpr std::array kTierNames = {"feiR", "smallR", "middleR", "bigR", "superR"};

RmbLevel TierFor(double cents) {
  if (cents == 0) return RmbLevel::feiR;
  // The bounds belong to the higher tier: 798 cents is already middleR, and 3500 is bigR.
  if (cents < kMiddleTierCents) return RmbLevel::smallR;
  return cents < kBigTierCents ? RmbLevel::middleR : RmbLevel::bigR;
}

}  // namespace

RmbUserManager::RmbUserManager() : file_("RmbUserConfig.save") {}

void RmbUserManager::LoadGameData() {
  file_.Load();
  UpdateRmbData();
}

void RmbUserManager::InitFirstData() {
  file_.Reset();
  UpdateRmbData();
}

void RmbUserManager::UpdateRmbData() {
  // Counts from the start of a day, today included: on 31 March, purchases from 1 March on count.
  const DateTime first_counted_day = Now().date().AddDays(-kCountedDays);
  double cents = 0;  // Whole ones: in dollars, 4.99 + 2.99 falls short of 7.98.
  for (const Purchase& purchase : file_->purchaseDict) {
    if (purchase.time >= first_counted_day) cents += std::round(purchase.price * kCentsPerDollar);
  }
  totalCount = static_cast<float>(cents / kCentsPerDollar);
  rmbLevel = TierFor(cents);
  LogInfo("30天累计内购：{}", totalCount);
  LogInfo("rmbLevel：{}", kTierNames[static_cast<std::size_t>(rmbLevel)]);
}

void RmbUserManager::SaveData() { file_.Save("RmbUserConfig Data Save Successful!"); }

void RmbUserManager::AddPurchaseDict(float price) {
  file_->purchaseDict.push_back({.time = Now(), .price = price});
  SaveData();
  UpdateRmbData();

  const RemoteConfigData& tuning = RemoteConfigData::Instance();
  // These fields belong to the main save, which SaveData above does not write.
  Single().newday_lv = tuning.purchase_lv;
  Single().newday_dda = tuning.purchase_dda;
}

}  // namespace orvane
