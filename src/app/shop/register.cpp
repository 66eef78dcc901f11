/*
 * Enters the shop's screens in the catalog under their paths, and makes the shop a page of the
 * home screen.
 */
#include "app/shop/register.h"

#include "app/shop/purchase_complete.h"
#include "app/shop/shop_layer.h"
#include "engine/catalog/catalog.h"
#include "home/scene/home_features.h"

namespace orvane {

void RegisterShop() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(ShopLayer::kPath, BuildShopLayer);
  // The popup needs a bundle to show, so this opener supplies treasure1. Open grants what it is
  // given, so the wallet grows here too.
  catalog.AddScreen(PurchaseComplete::kPath, BuildPurchaseComplete,
                    [] { PurchaseComplete::Open(ShopBundle(GiftID::treasure1)); });
  catalog.AddScreen(kPurchaseCancelledPath, BuildPurchaseCancelled);
  HomeFeatures::Instance().pages[HomePage::kShop] = BuildShopPage;
}

}  // namespace orvane
