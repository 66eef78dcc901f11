/*
 * Builds the node trees of the two booster popups, the one that sells a pack and the one that
 * gives it. Both share the showcase made by AddShowcase, and each hands its widgets to its
 * controller, which fills in the booster's texts and picture when InitTool is called.
 */
#include "app/boosters/booster_config.h"
#include "app/boosters/booster_layer.h"
#include "app/boosters/unlock_booster.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/widgets/counters.h"

namespace orvane {
namespace {

struct Showcase {
  Handle<Image> icon;
  Handle<Label> detail;
};

/// A pack of boosters in a halo, over a line about what they do.
Showcase AddShowcase(NodeRef paper, float y) {
  kit::Rays(paper, "rays").At(0, y).Size(560);
  kit::Twinkles(paper, "twinkles", {620, 400}).At(0, y);
  const auto pack = Group(paper, "pack").At(0, y);
  // This picture shows until InitTool sets the booster's own sprite.
  const auto icon = kit::Picture(pack, "icon", "Reward/tool1").Size(320);
  kit::Text(pack, "count", kit::Outlined(96), "x" + std::to_string(kBoostersPerPack)).At(160, -120);
  pack->Add<Rig>().Define("float", clips::Float("icon") + clips::Sway("icon")).Loop("float");
  // The line hangs 340 below the pack: at -250 for the popup that sells, where y is 90, and at
  // -310 for the one that gives, where y is 30.
  return {icon, kit::Text(paper, "detail", kit::kBody).At(0, y - 340).Size(720, 150)};
}

}  // namespace

void BuildBoosterLayer(Node& root) {
  const auto popup = kit::Popup(root, {.size = {920, 1120}});
  const Showcase showcase = AddShowcase(popup.paper, 90);
  const auto buy = kit::CoinButton(popup.footer, "buyBtn", 0, Key("booster_buy")).Size(640, 170);
  const auto corner = Group(root, "corner").Anchor(anchor::kTopLeft).At(50, -260);

  // The coin counter starts at x -260 within its corner, and BoosterLayer::ShowCoin slides it to
  // 145.
  root.Add<BoosterLayer>(BoosterLayer::Widgets{
      .m_iconImage = showcase.icon,
      .m_titleText = popup.title,
      .m_priceText = kit::TextOf(buy),
      .m_detailText = showcase.detail,
      .m_closeBtn = popup.close,
      .m_buyBtn = buy,
      .m_coinBg = widgets::CoinCounter(corner, "coinBg", true).At(-260, 0).node().Get<Button>(),
  });
}

void BuildUnlockBooster(Node& root) {
  const auto popup = kit::Popup(root, {.size = {920, 1220}, .tone = kit::kReward});
  const Showcase showcase = AddShowcase(popup.paper, 30);
  kit::Text(popup.paper, "news", kit::kHeading, Key("booster_unlocked")).At(0, 345).Size(720, 80);

  root.Add<UnlockBooster>(UnlockBooster::Widgets{
      .m_closeBtn = popup.close,
      .m_okBtn = kit::TextButton(popup.footer, "okBtn", Key("reward_claim")),
      .m_iconImage = showcase.icon,
      .m_titleText = popup.title,
      .m_detailText = showcase.detail,
  });
  // UnlockBooster::OnCloseEvent2 fetches this component from the same node, so the popup needs it.
  root.Add<UIInterface>();
}

}  // namespace orvane
