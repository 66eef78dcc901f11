/*
 * Connects the offers to the rest of the game by handing over builders and callbacks. The catalog
 * maps paths to builders, and the later steps use those same paths to open or spawn what they
 * need. The home screen, the shop and the revive popup get functions in their feature tables, so
 * an offer's button, row or page is built when they call for it, not during registration.
 */
#include "offers/register.h"

#include <utility>

#include "app/level_end/fuhuo_layer.h"
#include "app/level_popup_features.h"
#include "app/shop/shop_layer.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"
#include "offers/big_catch/big_catch.h"
#include "offers/carousel/gift_panel.h"
#include "offers/chain_pack/chain_pack.h"
#include "offers/chain_pack/chain_rules.h"
#include "offers/coupon/coupon_labels.h"
#include "offers/coupon/lucky_coupon.h"
#include "offers/decoration_fund/decoration_fund.h"
#include "offers/hundred_level/hundred_level.h"
#include "offers/level_offers/level_offers.h"
#include "offers/packs/pack_manager.h"
#include "offers/piggy_bank/piggy_bank.h"
#include "offers/piggy_bank/piggy_rules.h"
#include "offers/remove_ads/remove_ads.h"
#include "offers/revive_packs/revive_packs.h"
#include "offers/shared/offer_effects.h"
#include "offers/three_day_gift/three_day_gift.h"
#include "offers/tiered_packs/tiered_packs.h"

namespace orvane {
namespace {

void OpenSampleSecondChance() {
  auto& offer = OpenPopup<SecondChanceCtrl>(SecondChanceCtrl::kPath);
  for (const bool reached : {true, false, true, false}) offer.AddDoneList(reached);
}

/// The pack greets a player who has just passed a hundredth level, and shows how many are behind them.
void OpenSampleHundredLevelPack() {
  // The sample level is in place only while the popup opens. Whatever the popup reads later sees
  // the real level again, so contents that depend on it must be set during opening.
  const int level = std::exchange(Global().curLevel, 101);
  OpenPopup(HundredLevelPack::kPath);
  Global().curLevel = level;
}

/// The packs are met only under the revive popup, which makes room for them; alone they would float over the home
/// screen. This is a level's first revive.
void OpenSampleRevivePacks() {
  auto& revive = OpenPopup<FuhuoLayer>(FuhuoLayer::kPath);
  revive.Init([] {}, [] {}, [] {});
  revive.SetFuhuoNum(0, 0);
}

void RegisterScreens(Catalog& catalog) {
  catalog.AddScreen(BigCatchPack::kPath, BuildBigCatchPack);
  catalog.AddScreen(WeekendPack::kPath, BuildWeekendPack);
  catalog.AddScreen(ChooseOnePack::kPath, BuildChooseOnePack);
  catalog.AddScreen(PiggyBank::kPath, BuildPiggyBank);
  catalog.AddScreen(CiclePack6::kPath, BuildCiclePack);
  catalog.AddScreen(RemoveAdsPack::kPath, BuildRemoveAdsPack);
  catalog.AddScreen(HardLevelOffer::kPath, BuildHardLevelOffer);
  catalog.AddScreen(SecondChanceCtrl::kPath, BuildSecondChance, OpenSampleSecondChance);
  catalog.AddScreen(HundredLevelPack::kPath, BuildHundredLevelPack, OpenSampleHundredLevelPack);
  catalog.AddScreen(HundredLevelLastChance::kPath, BuildHundredLevelLastChance);
  catalog.AddScreen(BreakIcePack::kPath, BuildBreakIcePack);
  catalog.AddScreen(LuckyCoupon::kPath, BuildLuckyCoupon);
  catalog.AddScreen(DecorationFund::kPath, BuildDecorationFund);
  // This is a part of the revive popup, yet it is registered by path like a screen, because
  // AddRevivePacks spawns it by that path.
  catalog.AddScreen(RevivePackPanel::kPath, BuildRevivePackPanel, OpenSampleRevivePacks);
  catalog.AddLayout(GiftPanelCtrl::kPath, BuildGiftPanel);
}

void RegisterButtons(Catalog& catalog) {
  AddOfferButton<BigCatchBtn>(catalog, "offers/icon_big_catch", kit::kReward);
  AddOfferButton<WeekendBtn>(catalog, "offers/icon_weekend", kit::kSky);
  AddOfferButton<ChooseOneBtn>(catalog, "offers/icon_choose_one", kit::kFrame);
  AddOfferButton<PiggyBtn>(catalog, "offers/icon_piggy", kit::kSky);
  AddOfferButton<CiclePackBtn>(catalog, "offers/icon_chain", kOfferViolet);
  AddOfferButton<RemoveAdsBtn>(catalog, "offers/icon_remove_ads", kit::kTitle);
  AddOfferButton<BreakIceBtn>(catalog, "offers/icon_three_day", kit::kReward);
  catalog.AddLayout(DecorationIcon::kPath, BuildDecorationIcon);
  // FlyPiggyCoins names this path as the layout of its flying badge, so the two strings must
  // agree.
  catalog.AddLayout("UI/piggy/icon", ProgressBadgeLayout("icons/coin"));
}

/// These join the open layers only when the queue opens them: opened from the shop, they would wait behind it for good.
void RegisterQueuedPopups() {
  for (const auto& [name, path] : {std::pair(PopLayerName::BigCatchPack, BigCatchPack::kPath),
                                   std::pair(PopLayerName::CirclePack, CiclePack6::kPath),
                                   std::pair(PopLayerName::HunderdLevel, HundredLevelPack::kPath)}) {
    // The path is copied into the opener, because the list being looped over is gone by the time
    // the queue calls it. The copy is a view of a static constant, so its text stays valid.
    UIPopManager::Instance().SetOpener(name, [path = path] {
      OpenPopup(path).Add<UIInterface>();
      return true;
    });
  }
}

void PlugIntoHome(HomeFeatures& home) {
  using enum ScheduleStep;
  // The schedule hands over all the home panels, while these pack steps want just the right-hand
  // column. InitPiggyBtn takes the panels themselves and needs no wrapper.
  home.schedule[kBigCatch] = [](const HomePanels& panels) { PackManager::Instance().InitBigCatchBtn(panels.right); };
  home.schedule[kWeekendPack] = [](const HomePanels& panels) { PackManager::Instance().InitWeekendBtn(panels.right); };
  home.schedule[kChooseOne] = [](const HomePanels& panels) { PackManager::Instance().InitChooseOneBtn(panels.right); };
  home.schedule[kPiggyBank] = InitPiggyBtn;
  home.schedule[kChainPack] = InitCiclePack;
  home.schedule[kRemoveAds] = InitRemoveAd;
  home.progress[ProgressStep::kPiggyBank] = FlyPiggyCoins;
  // The slots above are assigned, but this list grows, so a second registration would put a second
  // icon among the shortcuts.
  home.furnishings.push_back([](const HomeSpots& spots) { Spawn(DecorationIcon::kPath, spots.shortcuts); });
}

void AddShopRows(Node& list) {
  // The order of these two calls puts the coupon panel ahead of the gift carousel.
  Build(list, "CouponPanel", BuildCouponPanel);
  Spawn(GiftPanelCtrl::kPath, list);
}

void AddRevivePacks(Node& panel, int paid_revives) {
  auto& packs = Spawn<RevivePackPanel>(RevivePackPanel::kPath, panel);
  packs.node().SetPosition(kRevivePacksPlace);
  // This also decides whether the golden pass or the dearer pack is the second page, so the panel
  // is not ready before the call.
  packs.SetFunhuoNum(paid_revives);
}

}  // namespace

void RegisterOffers() {
  // The save is looked up when it is asked for, not at registration.
  LiveState::ExposeSave("pack-data", [] { return &PackManager::Instance().file(); });
  RegisterScreens(Catalog::Instance());
  RegisterButtons(Catalog::Instance());
  RegisterOfferEffects();
  RegisterQueuedPopups();
  PlugIntoHome(HomeFeatures::Instance());
  ShopFeatures::Instance().add_gift_carousel = AddShopRows;
  LevelPopupFeatures::Instance().add_revive_packs = AddRevivePacks;
}

}  // namespace orvane
