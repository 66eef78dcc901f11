/*
 * Runs the feed rows that ask teammates for help, showing how far a request has come. InitData
 * looks at the owner and the help count to decide whether to hide the row, fetch the helps or
 * finish the request; a click on a teammate's row sends help and earns coins. PotionItem changes
 * the ending: its full request stays until the owner claims the potions with the same button.
 * Server replies may outlive the row, so saved data is updated first and the row is touched only
 * if it still exists.
 */
#include "team/feed/ask_item.h"

#include <algorithm>

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/saturating.h"
#include "team/feed/feed_flights.h"
#include "team/shared/team_screens.h"

namespace orvane {
namespace {

// Helps whose id is already stored are skipped, so fetching the same list twice adds nothing.
void StoreHelps(const std::vector<MyTeam::HelpInfo>& helps, bool potions) {
  std::vector<MyTeam::HelpInfo>& stored = TeamProfile().helpInfoList;
  for (MyTeam::HelpInfo help : helps) {
    if (potions) help.type = MyTeam::kPotionType;
    if (std::ranges::find(stored, help.id, &MyTeam::HelpInfo::id) == stored.end()) stored.push_back(std::move(help));
  }
  SaveTeamProfile();
  EventManager::TriggerEvent(events::kOnUpdateFreeLivesNum);
}

void PayForHelp() {
  // The coins are saved at once, without waiting for the server; the player's help count rises
  // only after a readable reply.
  SaveManager::Instance().AddCoin(AskItem::kHelpReward, "ask_coin");
  SaveManager::Instance().SaveGameData();
  TeamManager::Instance().UpdateUserHelps(1, [](const TeamReply& reply) {
    if (!reply.readable()) return;
    int& helps = TeamProfile().userInfo.helps;
    helps = SaturatingAdd(helps, 1);  // The server holds the count at the largest int.
    SaveTeamProfile();
  });
}

}  // namespace

void AskItem::OnStarted() { ui_.m_helpBtn->OnClick(this, &AskItem::OnHelpClick); }

void AskItem::InitData(const MyTeam::LivesInfo& request) {
  liveId = request.id;
  // Because of the clamp, a count above the maximum still passes the equality test for a full
  // request below.
  count = std::clamp(request.helpCount, 0, MyTeam::kMaxHelps);
  ui_.author.Show(request);
  ShowCount();
  ui_.m_barImage->SetProgress(Share());
  if (UserManager::Instance().IsHelpUser(liveId)) kit::SetAvailable(ui_.m_helpBtn, false);

  const bool full = count == MyTeam::kMaxHelps;
  if (!IsLocalPlayer(request.userId)) {
    // A teammate's full row is only hidden; deleting the request is left to its owner.
    if (full) SetHide();
  } else if (UserManager::Instance().GetLivesIdHelpCount(liveId) < count) {
    // The server reports more helps than are known here, so the list is fetched first, and OnFull
    // waits for that reply. With 2 known and 3 reported it fetches; with 3 and 3 it does not.
    FetchHelps(request.type != MyTeam::kLivesType);
  } else if (full) {
    OnFull();
  }
}

void AskItem::FetchHelps(bool potions) {
  // Holds a handle instead of using WhileAlive, since the helps must be stored even if the row has
  // gone.
  TeamManager::Instance().GetLivesHelps(liveId, [row = Handle<AskItem>(this), potions](const TeamReply& reply) {
    const auto helps = reply.List<MyTeam::HelpInfo>();
    if (!helps) return;
    StoreHelps(*helps, potions);
    // Runs after the helps are stored, because OnFull may delete the request that they came from.
    if (row && std::ssize(*helps) >= MyTeam::kMaxHelps) row->OnFull();
  });
}

void AskItem::OnFull() {
  SetHide();
  TeamManager::Instance().DeleteLives(liveId);
}

void AskItem::OnHelpClick() {
  AudioManger::PlaySound("button");
  // Disabled before sending, so a second click cannot send the help again; LiveHelpFail turns it
  // back on.
  kit::SetAvailable(ui_.m_helpBtn, false);
  const Callback on_failure = WhileAlive([this] { LiveHelpFail(); });
  const auto on_reply = [row = Handle<AskItem>(this), id = liveId, on_failure](const TeamReply& reply) {
    // An unreadable reply counts as a failure and leaves no record. A refusal is recorded in
    // helpList, but earns nothing.
    if (!reply.readable()) return on_failure();
    TeamProfile().helpList.push_back(id);
    SaveTeamProfile();
    if (Global().isGaming || reply.refused()) return;
    PayForHelp();
    // Without the row there is no coin animation, so the event that ShowHelpReward would have
    // triggered is sent from here.
    if (!row) return EventManager::TriggerEvent(events::kChangeCoin);
    row->ShowHelpGiven();
  };
  TeamManager::Instance().SetLivesHelp(liveId, on_reply, on_failure);
}

void AskItem::ShowHelpGiven() {
  ShowHelpReward();
  count = std::min(count + 1, MyTeam::kMaxHelps);
  ShowCount();
  // The bar takes its new width at once; only its height eases to the row's, which it already has.
  ui_.m_barImage->SetProgress(Share());
}

void AskItem::ShowHelpReward() {
  FloatHelpCoins(ui_.m_helpBtn, kHelpReward);
  EventManager::TriggerEvent(events::kChangeCoin);
}

void AskItem::LiveHelpFail() {
  kit::SetAvailable(ui_.m_helpBtn, true);
  ShowNetworkFailure();
}

void AskItem::ShowCount() {
  // Shows amounts, not helps: at 2 per help, three helps read as 6.
  ui_.m_barImage->SetText(fmt::format("{}/{}", count * AmountPerHelp(), MyTeam::kMaxHelps * AmountPerHelp()));
}

// Unlike the base, keeps the row and the request. The button becomes the owner's claim button, and
// isOwn sends its click down the claiming path.
void PotionItem::OnFull() {
  isOwn = true;
  kit::SetAvailable(ui_.m_helpBtn, true);
}

void PotionItem::OnHelpClick() {
  if (!isOwn) return AskItem::OnHelpClick();
  AudioManger::PlaySound("button");
  kit::SetAvailable(ui_.m_helpBtn, false);
  // The server has then forgotten the request, so the potions are paid even if the row is gone.
  TeamManager::Instance().DeleteLives(liveId, [button = ui_.m_helpBtn, id = liveId](const TeamReply& reply) {
    // The whole request is paid at once, reckoned from the maximum number of helps and not from
    // the row's count.
    constexpr int kPotions = kPotionsPerHelp * MyTeam::kMaxHelps;
    if (!reply.readable() || reply.refused()) return;
    Wallet().potion = SaturatingAdd(Wallet().potion, kPotions);
    SaveManager::Instance().SaveGameData();
    // The stored helps are dropped only after the potions are saved.
    UserManager::Instance().DeleteHelpByLiveId(id);
    // The flight starts at the button, so without one only the event is sent.
    if (!button) return EventManager::TriggerEvent(events::kChangePotion);
    FlyClaimedPotions(button->node().world_position(), kPotions);
  });
}

// Called through ShowHelpGiven, with a coin flying from the button in place of the base's floating
// coins.
void PotionItem::ShowHelpReward() { FlyHelpCoin(ui_.m_helpBtn->node().world_position(), kHelpReward); }

}  // namespace orvane
