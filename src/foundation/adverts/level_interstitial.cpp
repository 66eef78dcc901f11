/*
 * Uses the play count and a configured step to decide which finished levels are followed by an
 * interstitial.
 */
#include "foundation/adverts/level_interstitial.h"

#include "foundation/adverts/sdk_tool.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/state/global.h"

namespace orvane {

void ShowInterstitialIfDue() {
  const RemoteConfigData& tuning = RemoteConfigData::Instance();
  const int played = Global().playCount;
  // With a step of 3, plays 1, 4 and 7 leave 1 and are due. A step of 0 must avoid the division,
  // and then only play 1 is due.
  const int turn = tuning.ad_insert_step == 0 ? played : played % tuning.ad_insert_step;
  if (tuning.IsOpenInsertAds() && turn == 1) SdkTool::Instance().ShowInsertAd();
}

}  // namespace orvane
