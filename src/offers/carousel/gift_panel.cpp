/*
 * Decides which offer pages the shop carousel shows, links them to the shop's popups and hides the
 * whole panel when none is left. The choice is made once, on creation, so a pass purchase replaces
 * the panel instead of updating it.
 */
#include "offers/carousel/gift_panel.h"

#include "app/shop/shop_layer.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/events/events.h"
#include "foundation/hooks/gold_pass_hook.h"
#include "foundation/state/global.h"
#include "offers/big_catch/big_catch_rules.h"
#include "offers/carousel/page_ctrl.h"
#include "offers/packs/pack_manager.h"

namespace orvane {

void GiftPanelCtrl::OnCreated() {
  int pages = 0;
  const auto offer = [&](Node& page, bool on_offer, void (ShopLayer::*open)()) {
    page.SetActive(on_offer);
    pages += on_offer;
    // The ShopLayer is looked up at the tap, so the panel must sit beneath one by then.
    page.Get<Button>().OnClick(this, [this, open] { (*node().TryGetAbove<ShopLayer>().*open)(); });
  };
  const int level = Global().curLevel;
  offer(*ui_.passObj, level >= GameConfig::OpenDreamPass && !GoldPassHook::Instance().is_owned(),
        &ShopLayer::ShowGoldenPass);
  offer(*ui_.bigcatchObj, level >= kBigCatchFromLevel && !Packs().bigcatch_is_buy, &ShopLayer::ShowBigCatch);
  offer(*ui_.raceBuyObj, SkyRace().isAppear && !SkyRace().shop_is_buy, &ShopLayer::ShowRaceShop);
  // PageCtrl counts the active pages when it starts, so the dots get the same number here.
  ui_.dots->SetCount(pages);
  node().SetActive(pages > 0);
  // The home screen's shop page outlives the purchase, and must not sell the pass again.
  EventManager::AddEventListener(events::kBuyDreamPass, this, &GiftPanelCtrl::Renew);
}

void GiftPanelCtrl::Renew() {
  // The replacement takes this panel's place among its siblings, which must be read before this
  // node is destroyed.
  Spawn(kPath, node().parent()).SetSiblingIndex(node().sibling_index());
  node().Destroy();
}

}  // namespace orvane
