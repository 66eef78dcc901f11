/*
 * Builds the node trees of two popups about a purchase: the thanks for goods bought, and the
 * notice of a cancelled one. The thanks popup hands its buttons, goods list and parcel to a
 * PurchaseComplete component, which does the rest; the notice has no component of its own and ends
 * by a timer.
 */
#include "app/shop/purchase_complete.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/small_widgets.h"

namespace orvane {

void BuildPurchaseComplete(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("purchase_thanks"), .size = {920, 1080}, .header = "shop/thanks"});
  kit::Text(popup.paper, "hint", kit::kHeading, Key("purchase_done")).At(0, 270).Size(740, 80);
  widgets::PrizeLight(popup.paper, "light", 620).At(0, -50);
  // The goods and the parcel share the middle of the paper, as only one of them is meant to show
  // at a time.
  root.Add<PurchaseComplete>(PurchaseComplete::Widgets{
      .continueBtn = kit::TextButton(popup.footer, "continueBtn", Key("purchase_continue")),
      .closeBtn = popup.close,
      .goods = widgets::Rewards(popup.paper, "goods", {760, 520}, 280).At(0, -55),
      .parcel = kit::Picture(popup.paper, "parcel", "icons/gift").At(0, -50).Size(340).node(),
  });
}

void BuildPurchaseCancelled(Node& root) {
  constexpr float kShownSeconds = 2;
  kit::Backdrop(root, 0.5f);
  const auto card = kit::Panel(root, "bg", kit::Rimmed(kit::Matte(kit::kPaper, 56, 0), kit::kAlert.bottom, 12));
  card.Size(820, 260);
  kit::Picture(card, "cross", "icons/cross").At(-290, 0).Size(140);
  kit::Text(card, "message", kit::kHeading.Wrapped(), Key("purchase_cancelled")).At(80, 0).Size(560, 190);
  Utils::PopScaleSoon(card, 0, ScreenFitScale());
  // The timer sits on the root and not on the card, so that the backdrop goes too.
  root.Add<AutoDestroy>(kShownSeconds);
}

}  // namespace orvane
