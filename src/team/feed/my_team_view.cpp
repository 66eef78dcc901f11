/*
 * Runs the team page: it loads the team once, then polls for news and sends the player's messages
 * and requests. OnStarted asks for the team, and only a readable answer in TeamInfoAction starts
 * the polling. Polled lists reach the feed through Gatherer, while the player's own posts are
 * added as soon as the server has answered. A reply can arrive after the page is gone, so
 * callbacks are wrapped in WhileAlive or hold a Handle that they test.
 */
#include "team/feed/my_team_view.h"

#include "engine/scene/scene.h"
#include "events/album/trading/request_card_ctrl.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "team/info/team_info.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

/// With this many lives waiting to be collected, the player may ask for no more.
constexpr int kMostUncollectedLives = 10;

/// Marks an entry as the player's own.
void Sign(MyTeam::ItemInfo& item) {
  // The author comes from the local profile. The feed compares userId with the local player to
  // choose the "_own" look of a row, so an entry has to be signed before it is added.
  const MyTeam::UserInfo& player = TeamProfile().userInfo;
  item.userId = player.id;
  item.userName = player.name;
  item.isGoldenPass = player.isGoldenPass;
  item.avatar = player.avatar;
  item.frameId = player.frameId;
}

void ShowFeedTip(std::string_view key) { TeamControl::ShowTip(Key(key), TeamControl::kFeedTipPlace); }

}  // namespace

void MyTeamView::OnStarted() {
  WireButtons();
  EventManager::AddEventListener(events::kChangeTeamLogo, this,
                                 [this](const std::string& logo) { ShowTeamLogo(ui_.m_logoImage, logo); });
  teamId = TeamProfile().userInfo.teamId;
  // Team 0 means no team: nothing is requested and the polling never starts.
  if (teamId == 0) return;
  // The saved name and logo fill the page until the server's answer replaces them.
  ShowTeamLogo(ui_.m_logoImage, TeamProfile().teamLogo);
  ui_.m_teamNameText->SetText(TeamProfile().teamName);
  m_loadPanel.Show(this);
  TeamManager::Instance().GetTeamInfo(teamId, WhileAlive([this](const TeamReply& reply) { TeamInfoAction(reply); }),
                                      SpinnerRemover());
}

void MyTeamView::OnDestroyed() {
  // The tab's badge must not go on counting the entries of a team that the player has left.
  if (!SceneIsUnloading()) EventManager::TriggerEvent(events::kTeamMessageTip, 0);
}

void MyTeamView::WireButtons() {
  ui_.m_infoBtn->OnClick(this, &MyTeamView::ShowInfoView);
  ui_.m_messageBtn->OnClick(this, &MyTeamView::OnMessageEvent);
  ui_.m_requestBtn->OnClick(this, &MyTeamView::OnRequestLivesEvent);
  ui_.m_requestPotionBtn->OnClick(this, &MyTeamView::OnRequestPotionEvent);
  const Keyboard& keyboard = ui_.m_keyboard;
  keyboard.sendBtn->OnClick(this, &MyTeamView::SendMessage);
  keyboard.field->on_submit.Add(this, [this](const std::string&) { SendMessage(); });
  keyboard.cancelBtn->OnClick(this, [sheet = keyboard.sheet] { sheet->Hide(); });
}

bool MyTeamView::IgnoresReplies() const { return Global().isGaming || node().doomed(); }

Callback MyTeamView::SpinnerRemover() {
  return WhileAlive([this] { m_loadPanel.Remove(); });
}

template <class Record>
TeamManager::OnReply MyTeamView::Gatherer() {
  return WhileAlive([this](const TeamReply& reply) {
    if (IgnoresReplies()) return;
    // The chat list ends the first load: its reply takes the spinner down even when the list in it
    // cannot be read.
    if (std::is_same_v<Record, MyTeam::ChatInfo>) m_loadPanel.Remove();
    if (const auto records = reply.List<Record>()) ui_.feed->Gather(*records);
  });
}

void MyTeamView::TeamInfoAction(const TeamReply& reply) {
  if (IgnoresReplies()) return;
  UserConfig& profile = TeamProfile();
  // A successful reply without data means that the team is gone for this player, so the membership
  // is cleared before the page is closed. A reply that merely cannot be read, below, proves
  // nothing of the kind and leaves the profile alone.
  if (reply.success() && reply.data().IsNull()) {
    profile.userInfo.teamId = 0;
    profile.userInfo.isLeader = 0;
    SaveTeamProfile();
    return TeamControl::Instance()->DestroyTeamView();
  }
  const auto team = reply.Data<MyTeam::TeamData>();
  if (!team) return m_loadPanel.Remove();
  ui_.m_teamNameText->SetText(team->teamName);
  ShowTeamLogo(ui_.m_logoImage, team->image);
  profile.teamName = team->teamName;
  profile.teamLogo = team->image;
  SaveTeamProfile();
  // The first round is asked for directly, and the timer repeats it every 45 seconds.
  OnChatPoll();
  Every(kPollSeconds, kPollSeconds, [this] { OnChatPoll(); });
}

void MyTeamView::OnChatPoll() {
  TeamManager& server = TeamManager::Instance();
  server.GetUserInfo(WhileAlive([this](const TeamReply& reply) { GetUserInfoSuccess(reply); }));
  // Only this request is given the spinner's remover as well, since the spinner waits for the
  // chat. The other lists are simply asked for again in the next round.
  server.GetTeamChatList(teamId, Gatherer<MyTeam::ChatInfo>(), SpinnerRemover());
  server.GetTeamLivesList(teamId, Gatherer<MyTeam::LivesInfo>());
  server.GetTeamOrderList(teamId, Gatherer<MyTeam::OrderInfo>());
  server.GetTeamCardList(teamId, Gatherer<MyTeam::TeamCardInfo>());
}

void MyTeamView::GetUserInfoSuccess(const TeamReply& reply) {
  const auto player = reply.Data<MyTeam::UserInfo>();
  // Only a readable record with team 0 shows that the player is out of the team. A failed reply
  // must not close the page.
  if (IgnoresReplies() || !player || player->teamId != 0) return;
  TeamProfile().userInfo.teamId = 0;
  SaveTeamProfile();
  node().Destroy();
  TeamControl::Instance()->ShowCreateView();
}

void MyTeamView::ShowInfoView() {
  AudioManger::PlaySound("button");
  OpenTeamPopup<TeamInfo>().InitMyTeamInfo();
}

void MyTeamView::OnMessageEvent() {
  AudioManger::PlaySound("button");
  ui_.m_keyboard.sheet->Show();
  ui_.m_keyboard.field->SetText("");
  ui_.m_keyboard.field->Focus();
}

void MyTeamView::SendMessage() {
  MyTeam::ChatInfo message;
  message.descn = ui_.m_keyboard.field->text();
  ui_.m_keyboard.sheet->Hide();
  // Trimming serves the test alone: blanks send nothing, but a real message goes out as it was
  // typed.
  if (TrimmedInput(message.descn).empty()) return;
  message.teamId = teamId;
  Sign(message);
  // Off until the reply or the failure, both of which turn it on again. A new exit from the
  // callbacks must do the same.
  ui_.m_messageBtn->SetEnabled(false);
  const auto on_reply = [this, message](const TeamReply& reply) {
    if (!reply.readable()) return OnChatFailure();
    ui_.m_messageBtn->SetEnabled(true);
    const auto stored = reply.Data<MyTeam::ItemInfo>();
    if (!stored) return;
    // The stored id goes onto the local copy, so that the feed recognises the message when a later
    // poll lists it and adds no second row.
    MyTeam::ChatInfo sent = message;
    sent.id = stored->id;
    ui_.feed->AddPosted(sent);
  };
  TeamManager::Instance().SaveChatInfo(message, WhileAlive(on_reply), WhileAlive([this] { OnChatFailure(); }));
}

void MyTeamView::OnChatFailure() {
  ui_.m_messageBtn->SetEnabled(true);
  ShowNetworkFailure();
}

void MyTeamView::OnRequestLivesEvent() {
  AudioManger::PlaySound("button");
  if (kLivesCooldown.SecondsLeft() > 0) return ShowFeedTip("You have to wait to request lives again.");
  if (UserManager::Instance().GetTotalHelpCount() >= kMostUncollectedLives) {
    return ShowFeedTip("You have nore than 10 free lives!");
  }
  MyTeam::LivesInfo request;
  request.teamId = teamId;
  request.type = MyTeam::kLivesType;
  Sign(request);
  m_loadPanel.Show(this);
  // A Handle instead of WhileAlive, because the cooldown has to start even if the player has left
  // the page before the server accepted the request. Only the page's own work depends on the page.
  const auto on_reply = [page = Handle<MyTeamView>(this)](const TeamReply& reply) {
    if (reply.Data<MyTeam::LivesInfo>()) kLivesCooldown.Start();
    if (page) page->OnSaveLivesSuccess(reply);
  };
  TeamManager::Instance().SaveLivesInfo(request, on_reply, WhileAlive([this] { OnFailSaveLives(); }));
}

void MyTeamView::OnSaveLivesSuccess(const TeamReply& reply) {
  // An unreadable reply counts as a network failure. A readable one without a request ends
  // quietly, with no row and no cooldown.
  if (!reply.readable()) return OnFailSaveLives();
  m_loadPanel.Remove();
  auto request = reply.Data<MyTeam::LivesInfo>();
  if (!request) return;
  Sign(*request);
  ui_.feed->AddPosted(*request);
  TeamManager::Instance().GetTeamLivesList(teamId, Gatherer<MyTeam::LivesInfo>());
  // The label reads the saved request time, so this has to come after the cooldown's Start(),
  // which the reply callback runs first.
  ui_.m_livesTimeMgr->Init();
}

void MyTeamView::OnRequestPotionEvent() {
  // In debug mode the card cooldown does not hold the player back.
  if (kCardCooldown.SecondsLeft() > 0 && !Global().isDebug) {
    return ShowFeedTip("You have to wait to request card again.");
  }
  OpenPopup<RequestCardCtrl>(RequestCardCtrl::kPath).SetCallBack(WhileAlive([this](const std::string& id) {
    RequestCard(id);
  }));
}

// Does not look at the cooldown itself: OnRequestPotionEvent does that before it opens the popup
// which supplies the id.
void MyTeamView::RequestCard(const std::string& cardId) {
  m_loadPanel.Show(this);
  const auto on_reply = [page = Handle<MyTeamView>(this)](const TeamReply& reply) {
    if (reply.Data<MyTeam::TeamCardInfo>()) kCardCooldown.Start();
    if (page) page->OnSavePotionSuccess(reply);
  };
  TeamManager::Instance().RequestCard(cardId, teamId, on_reply, WhileAlive([this] { OnFailSaveLives(); }));
}

// Despite the name, the reply holds a card request, and the label restarted below counts
// kCardCooldown.
void MyTeamView::OnSavePotionSuccess(const TeamReply& reply) {
  if (!reply.readable()) return OnFailSaveLives();
  m_loadPanel.Remove();
  auto request = reply.Data<MyTeam::TeamCardInfo>();
  if (!request) return;
  Sign(*request);
  ui_.feed->AddPosted(*request);
  ui_.m_potionsTimeMgr->Init();
}

void MyTeamView::OnFailSaveLives() {
  m_loadPanel.Remove();
  ShowNetworkFailure();
}

}  // namespace orvane
