/*
 * Runs the paid pages of the revive popup: which ones show, what they sell, and how a purchase
 * moves a ladder on. A ladder couples a list of gifts with a run of entries in one shared table
 * and with a rung in the saved progress. A page fixes its rung when it is created, while a
 * purchase advances the saved one for the next page.
 */
#include "offers/revive_packs/revive_packs.h"

#include <array>

#include "app/level_end/fuhuo_layer.h"
#include "engine/core/log.h"
#include "engine/storage/table.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/events/events.h"
#include "foundation/hooks/gold_pass_hook.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/outcome/revive_rules.h"
#include "offers/shared/offer_popup.h"

namespace orvane {
namespace {

using enum GiftID;

constexpr std::array kAddMovesGifts = {addmovespack099, addmovespack299, addmovespack499, addmovespack599,
                                       addmovespack899};
constexpr std::array kReviveGifts = {revivepack999, revivepack1999, revivepack3999};
/// A ladder starts over after this many purchases.
constexpr int kRungsPerClimb = 3;

}  // namespace

void RevivePackPanel::SetFunhuoNum(int num) {
  const bool pass_on_offer = Global().curLevel >= GameConfig::OpenDreamPass && !GoldPassHook::Instance().is_owned();
  pack2->SetActive(pass_on_offer);
  pack3->SetActive(!pass_on_offer);
  for (const Handle<Node>& page : {pack1, pack2, pack3}) page->Get<FuhuoPanelCtrl>().SetFunhuoNum(num);
}

void FuhuoPanelCtrl::SetFunhuoNum(int num) {
  m_fuhuoNum = num;
  const int moves = PaidReviveMoves();
  m_iconImage2->SetPicture(ReviveMovesPicture(moves));
  detailText->SetText(Tr("revive_pack_add_moves", moves));
}

RevivePack::Ladder RevivePack1::ladder() const {
  const int tier = static_cast<int>(RmbUserManager::Instance().rmbLevel);
  // Payer tiers 0, 1, 2 and 3 start at rungs 0, 1, 1 and 2.
  return {kAddMovesGifts, 0, SavedProgress().packIndex1, tier > 1 ? tier - 1 : tier};
}

RevivePack::Ladder RevivePack2::ladder() const {
  // The five add-moves packs come first in the table, so these begin at entry 5.
  return {kReviveGifts, kAddMovesGifts.size(), SavedProgress().packIndex2};
}

const RewardConfig& RevivePack::pack() const {
  return At(Table<ShopConfigs>("Configs/RevivePackConfigs").configs, ladder().first_entry + index);
}

void RevivePack::OnCreated() {
  const Ladder rungs = ladder();
  // saved_rung is a reference into the saved progress, so it can be written although the ladder is
  // const.
  if (rungs.saved_rung >= std::ssize(rungs.gifts)) rungs.saved_rung = 0;
  if (rungs.saved_rung < rungs.lowest_rung) {
    rungs.saved_rung = rungs.lowest_rung;
    SaveManager::Instance().SaveGameData();
  }
  index = rungs.saved_rung;
  ui_.contentImage->SetPicture(fmt::format("offers/pile_{}", rungs.first_entry + index + 1));
  ui_.contents->Set(pack());
  ui_.buyBtn->Setup(At(rungs.gifts, index));
  ui_.buyBtn->SetBuyGoodsAction(WhileAlive([this](GiftID gift) { BuyGoods(gift); }));
}

void RevivePack::BuyGoods(GiftID gift) {
  LogInfo("product id : {}", GiftName(gift));
  const Ladder rungs = ladder();
  // With a lowest rung of 2 the ladder sells 2, 3 and 4; the next step gives 5, which reaches 2 +
  // 3 and returns to 0, and OnCreated lifts that to 2 again. pack() still gives the pack just
  // sold, since it reads index.
  if (++rungs.saved_rung >= rungs.lowest_rung + kRungsPerClimb) rungs.saved_rung = 0;
  GrantOfferBundle(pack(), "revive_pack");
  node().Destroy();
  EventManager::TriggerEvent(events::kHideStarterBtn);
  EventManager::TriggerEvent(events::kChangeCoin);
  ReportPurchase(GiftName(gift), pack().price);
}

void RevivePack::PayFail() { ShowPurchaseFailed(); }

void RevivePicnicPack::ShowDreamPass() {
  // Outside a revive popup the button does nothing.
  if (const auto revive_popup = node().TryGetAbove<FuhuoLayer>()) revive_popup->ShowDreamPass();
}

}  // namespace orvane
