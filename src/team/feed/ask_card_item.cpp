/*
 * Runs a sticker-card request in the team feed, from either side. On a teammate's row, a click
 * reserves a spare copy, sends it, and takes it out of the album once the server accepts. The
 * player's own row asks the server whether someone has sent the card, then adds it to the album
 * and queues a popup. Settled request ids are saved in the team profile, so that no request is
 * collected twice.
 */
#include "team/feed/ask_card_item.h"

#include <algorithm>
#include <map>

#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/paster_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"
#include "team/feed/request_cooldown.h"
#include "team/shared/team_screens.h"

namespace orvane {
namespace {

/// By card id, the copies that are on their way to teammates and still in the album.
struct CardsBeingGiven : Singleton<CardsBeingGiven> {
  // Shared by the rows, since several requests may name the same card. It goes up on a click and
  // down once the reply or failure arrives.
  std::map<std::string, int> copies;
};

bool IsSettled(int requestId) { return std::ranges::count(TeamProfile().sendCardList, requestId) > 0; }

void Settle(int requestId) {
  TeamProfile().sendCardList.push_back(requestId);
  SaveTeamProfile();
}

void ChangeAlbum(const std::string& cardId, int copies) {
  PasterManager::Instance().AddPasterString(cardId, copies, copies > 0);
  PasterManager::Instance().SaveData();
}

}  // namespace

void AskCardItem::OnStarted() {
  if (ui_.m_sendBtn) ui_.m_sendBtn->OnClick(this, &AskCardItem::OnSendClick);
}

void AskCardItem::InitData(const MyTeam::TeamCardInfo& request) {
  requestId = request.id;
  ui_.author.Show(request);
  // Needs requestId to be set already, because CanGive checks it.
  SetCard(request.cardId);
  if (!IsLocalPlayer(request.userId)) return node().SetActive(request.toUserId.empty());
  if (IsSettled(requestId)) return node().Hide();
  TeamManager::Instance().GetCardInfoById(requestId,
                                          WhileAlive([this](const TeamReply& reply) { GetCardHelpsSuccess(reply); }));
}

void AskCardItem::SetCard(const std::string& id) {
  // An id that names no card throws here. The id is rebuilt from its address, so that the counts
  // are kept under one spelling.
  const CardAddress card = ParseCardId(id).value();
  cardId = CardIdOf(card);
  ui_.m_card->Init(card.x, card.y);
  if (ui_.m_sendBtn) kit::SetAvailable(ui_.m_sendBtn, CanGive());
}

bool AskCardItem::CanGive() const {
  const int owned = PasterManager::Instance().CountOf(ParseCardId(cardId).value());
  // The player keeps one copy: with 3 owned and 1 on its way, 2 remain and one more may go; with 2
  // on their way, none may.
  return Global().isDebug || (!IsSettled(requestId) && owned - CardsBeingGiven::Instance().copies[cardId] >= 2);
}

void AskCardItem::OnSendClick() {
  AudioManger::PlaySound("button");
  kit::SetAvailable(ui_.m_sendBtn, false);
  // Checked again, as another row may have promised the spare copy since this one was filled.
  if (!CanGive()) return;
  ++CardsBeingGiven::Instance().copies[cardId];

  // Captures copies instead of the row, so the reservation is released even when the row is gone.
  const auto on_failure = [button = ui_.m_sendBtn, card = cardId] {
    --CardsBeingGiven::Instance().copies[card];
    if (!button) return;
    kit::SetAvailable(button, true);
    ShowNetworkFailure();
  };
  const auto on_reply = [id = requestId, card = cardId, on_failure](const TeamReply& reply) {
    if (!reply.readable()) return on_failure();
    --CardsBeingGiven::Instance().copies[card];
    Settle(id);
    // A refusal settles the request too, but the album keeps its card.
    if (reply.refused()) return;
    if (!Global().isDebug) ChangeAlbum(card, -1);
    if (!Global().isGaming) Utils::ShowGuideTip(Key("Card successfully gifted!"));
  };
  TeamManager::Instance().SendCard(requestId, on_reply, on_failure);
}

void AskCardItem::GetCardHelpsSuccess(const TeamReply& reply) {
  const auto request = reply.Data<MyTeam::TeamCardInfo>();
  // An earlier reply may have settled the request while this one was on its way.
  if (!request || IsSettled(requestId)) return;
  if (request->toUserId.empty()) {
    if (kCardCooldown.Exceeded()) TeamManager::Instance().DeleteCard(requestId);
    return;
  }
  // Saved before the request is deleted, so if the deletion fails, the card is not added again
  // next time.
  Settle(requestId);
  ChangeAlbum(cardId, 1);
  node().Hide();
  TeamManager::Instance().DeleteCard(requestId);
  UserManager::Instance().cardReceivedInfo = request;
  UIPopManager::Instance().AddPopListFirst(UIPopManager::PopLayerName::CardReceived);
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_back);
}

}  // namespace orvane
