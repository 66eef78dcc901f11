/*
 * Shows a gift and closes in one of two ways. Both lead to the kAddPasterNew event: it is sent as
 * the popup closes or, when thanks are given and the card's set is complete with its reward still
 * due, handed to the reward's popup as a callback.
 */
#include "events/album/trading/card_received_ctrl.h"

#include "engine/core/random.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/packs/paster_group_reward.h"
#include "events/album/paster_manager.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

void AnnounceNewCards() { EventManager::TriggerEvent(events::kAddPasterNew); }

void PostThanks(const std::string& sender) {
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  MyTeam::ChatInfo chat;
  chat.teamId = player.teamId;
  chat.userName = player.name;
  chat.userId = player.id;
  chat.isGoldenPass = player.isGoldenPass;
  chat.descn = Rng().Int(0, 2) == 0 ? "Card received! @" + sender + " you rock!"
                                    : "@" + sender + " the legend! Thanks for the card!";
  TeamManager::Instance().SaveChatInfo(chat);
}

}  // namespace

bool CardReceivedCtrl::OpenWaitingCard() {
  const auto& card = UserManager::Instance().cardReceivedInfo;
  if (!card) return false;
  OpenPopup<CardReceivedCtrl>(kPath).InitView(*card);
  return true;
}

void CardReceivedCtrl::InitView(MyTeam::TeamCardInfo info) {
  ui_.avatarCtrl->SetAvator(info.toUserAvatar);
  ui_.nameText->SetText(info.toUserName);
  ui_.itemCtrl->SetCard(info.cardId);
  // An id that names no card leaves this empty, and OnThanks then just closes.
  vector2IntNew = ParseCardId(info.cardId);
  UserManager::Instance().cardReceivedInfo.reset();
}

void CardReceivedCtrl::OnStarted() {
  ui_.thanksBtn->OnClick(this, &CardReceivedCtrl::OnThanks);
  ui_.continueBtn->OnClick(this, &CardReceivedCtrl::OnCloseEvent);
}

void CardReceivedCtrl::OnCloseEvent() {
  // A second tap while the popup is closing would otherwise announce the cards again.
  if (isClosing) return;
  BaseUI::OnCloseEvent();
  AnnounceNewCards();
}

void CardReceivedCtrl::OnThanks() {
  if (isClosing) return;
  // The label still holds the sender's name that InitView put there; the gift itself is not kept.
  PostThanks(ui_.nameText->text());
  if (!vector2IntNew || !PasterManager::Instance().IsSetRewardDue(vector2IntNew->x)) return OnCloseEvent();
  // Calls the base directly: the override would announce the cards now, ahead of the callback
  // given to the reward below.
  BaseUI::OnCloseEvent();
  node().Hide();
  PasterGroupReward::Open(vector2IntNew->x, AnnounceNewCards);
}

}  // namespace orvane
