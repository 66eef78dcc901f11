#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"
#include "foundation/store/gift_catalogue.h"

namespace orvane {

class ScrollView;

/// What the shop's table sells under a gift's name; its first entry for a gift that it lacks.
RewardConfig ShopBundle(GiftID gift);
int ShopBundleIndex(GiftID gift);

/// The coin shop: a list of bundles and coin packs. It is a popup, and also the home screen's first page.
class ShopLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/ShopLayer";

  struct Widgets {
    /// None on the home screen's page, which never closes.
    Handle<Button> closeBtn;
    Handle<Button> moreBtn;
    Handle<ScrollView> scrollView;
    /// The rows that wait, hidden, for the "more" button.
    std::vector<Handle<Node>> further_rows;
  };

  explicit ShopLayer(Widgets widgets);

  void BuyGoodsAction(GiftID giftID);
  void ShowGoldenPass() { ShowOffer("Assets/Module/pass/Prefabs/BuyPassLayer"); }
  void ShowBigCatch() { ShowOffer("UI/pack/BigCatchPack"); }
  void ShowRaceShop() { ShowOffer("UI/race/RaceBuyLayer"); }

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void ShowMore();
  void ShowOffer(std::string_view path);
  bool is_page() const { return !ui_.closeBtn; }

  Widgets ui_;
};

/// How other features add to the shop, from their Register functions.
struct ShopFeatures : BaseSingelton<ShopFeatures> {
  /// Adds a row, up to 1000 wide, at the top of the shop's list. Its buttons find the shop with TryGetAbove<ShopLayer>.
  std::function<void(Node& list)> add_gift_carousel = [](Node&) {};
};

void BuildShopLayer(Node& root);
void BuildShopPage(Node& page);

}  // namespace orvane
