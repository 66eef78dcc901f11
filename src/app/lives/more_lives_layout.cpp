/*
 * Builds the out-of-lives popup and hands its buttons to MoreLives. The price and the goods on
 * show come from MoreLives::kRefillPrice and kPack, the first of which is also what a refill
 * takes, so change them there and not here.
 */
#include "app/lives/more_lives.h"
#include "app/shop/shop_layer.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/lives/life_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

void AddHeart(NodeRef paper) {
  kit::Rays(paper, "rays", kit::kRose.top).At(0, 230).Size(440);
  const auto heart = kit::Picture(paper, "heart", "icons/heart").At(0, 230).Size(310);
  // Read once while building: an open window of unlimited lives shows the infinity sign, and at 0
  // seconds left the count appears instead. Either is a child of the heart, so it beats along with
  // it.
  if (LifeManager::Instance().UnlimitedSecondsLeft() > 0) {
    kit::Picture(heart, "endless", "icons/infinity").At(0, 6).Size(170);
  } else {
    kit::Text(heart, "count", kit::Outlined(130, kit::kAlert.lip)).At(0, 6)->SetNumber(Wallet().energy);
  }
  paper->Add<Rig>().Define("beat", clips::Breathe("heart", 1.2)).Loop("beat");
}

// The goods shown and the button that sells them both take kPack, so they cannot drift apart.
Handle<BuyBtnPrice> AddPack(NodeRef paper) {
  const auto pack = kit::Panel(paper, "pack", kit::Matte(kit::kRose, 44, 10)).At(0, -290).Size(780, 230);
  const auto heart = kit::Picture(pack, "lives", "icons/heart").At(-290, 14).Size(140);
  kit::Text(heart, "Text", kit::Outlined(44), Key("full")).At(0, -62).Size(160, 56);
  widgets::Rewards(pack, "goods", {310, 190}, 140).At(-50, 8)->Set(ShopBundle(MoreLives::kPack));
  return widgets::MoneyButton(pack, "payBtn", MoreLives::kPack, {240, 120}).At(245, 4);
}

}  // namespace

void BuildMoreLives(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("more_lives"), .size = {920, 1420}, .footer = 430});
  AddHeart(popup.paper);
  kit::Text(popup.paper, "hint", kit::kBody, Key("more_lives_hint")).At(0, -60).Size(720, 150);

  // The two footer buttons are placed by hand: the upper one ends at 90 - 85 = 5 and the lower
  // begins at -92 + 75 = -17, a gap of 22.
  root.Add<MoreLives>(MoreLives::Widgets{
      .m_closeBtn = popup.close,
      .m_buyBtn =
          kit::CoinButton(popup.footer, "buyBtn", MoreLives::kRefillPrice, Key("refill")).At(0, 90).Size(680, 170),
      .m_payBtn = AddPack(popup.paper),
      .m_freeBtnTeam =
          kit::TextButton(popup.footer, "freeBtn", Key("team_lives"), kit::kReward).At(0, -92).Size(680, 150),
  });
}

}  // namespace orvane
