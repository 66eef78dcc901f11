/*
 * Drives the team page of the home screen. On start it asks the server for the player's record,
 * stores the membership in the local profile, and shows either the player's own team or the tabs
 * for joining, creating and searching. TeamPageState holds the current page and the rising tip, so
 * that static functions can reach them. The page also swaps its title for the coin bar while
 * rewards fly, and TeamMessageTip shows a message count.
 */
#include "team/tab/team_control.h"

#include "engine/core/log.h"
#include "events/golden_pass/pass_manager.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/util/utils.h"
#include "home/scene/home_features.h"
#include "team/feed/my_team_view.h"
#include "team/find/team_finders.h"
#include "team/form/team_forms.h"

namespace orvane {
namespace {

struct TeamPageState : Singleton<TeamPageState> {
  Handle<TeamControl> page;
  Handle<Node> rising_tip;
};

// The profile keeps the pass as 0 or 1, and the server is told just when that differs from what
// the player owns now.
void SyncGoldenPass() {
  const int owned = Pass().buyGoldPass ? 1 : 0;
  if (TeamProfile().userInfo.isGoldenPass != owned) TeamManager::Instance().UpdateGoldenPass(owned);
}

void StoreMembership(const MyTeam::UserInfo& remote) {
  MyTeam::UserInfo& local = TeamProfile().userInfo;
  local.id = remote.id;
  local.teamId = remote.teamId;
  local.isLeader = remote.isLeader;
  local.joinTeamTime = remote.joinTeamTime;
  local.helps = remote.helps;
  // The level comes from the local wallet, not from the reply. Fields that are not copied here,
  // such as the name, keep their local values.
  local.level = Wallet().curLevel;
  SaveTeamProfile();
}

}  // namespace

TeamTopBar::TeamTopBar(Handle<kit::TabBar> tabs)
    : PanelTabs(tabs, {TeamJoinView::kPath, TeamCreateView::kPath, TeamSearchView::kPath}) {}

void TeamTopBar::Show() {
  node().Show();
  ShowJoinPanel();
}

void TeamTopBar::ShowCreate() {
  node().Show();
  ShowCreatePanel();
}

void TeamTopBar::Hide() {
  node().Hide();
  // The panels are siblings of the bar and would stay visible without this.
  HidePanels();
}

Handle<TeamControl> TeamControl::Instance() { return TeamPageState::Instance().page; }

void TeamControl::ShowTip(Wording text, Vec2 place) {
  Handle<Node>& rising = TeamPageState::Instance().rising_tip;
  // A tip asked for while another is rising is dropped, not queued.
  if (rising) return;
  Node& tip = OpenTeamPopup(kTipPath);
  rising = tip;
  tip.Get<kit::Caption>().SetText(std::move(text));
  tip.SetLocalPosition(place);
  Utils::PopScale4(tip, 0.5f, ScreenFitScale(), 0.2);
  // The rise ends after 0.2 + 0.8 = 1 second and frees the slot for a new tip. The old one starts
  // to fade at that moment and is destroyed at 1.5 seconds, so two can overlap briefly.
  MoveBy(tip, {0, 40}, 0.8).Delay(0.2).Then([] { TeamPageState::Instance().rising_tip = {}; });
  FadeTo(tip, 0, 0.5).Delay(1).Then([tip = Handle<Node>(tip)] { tip->Destroy(); });
}

void TeamControl::TurnToPage() { EventManager::TriggerEvent(events::kRefreshBtn, static_cast<int>(HomePage::kTeam)); }

void TeamControl::OnCreated() { TeamPageState::Instance().page = this; }

void TeamControl::OnStarted() {
  // Below level 21 no request is sent; the page shows its placeholder without tabs.
  if (Global().curLevel < kTeamsFromLevel) {
    ui_.m_workSoon->Show();
    return ui_.m_topBar->Hide();
  }
  SyncGoldenPass();
  m_loadPanel.Show(this);
  TeamManager::Instance().GetUserInfo(WhileAlive([this](const TeamReply& reply) { GetUserInfoSuccess(reply); }),
                                      WhileAlive([this] { GetUserInfoFail(); }));
}

void TeamControl::GetUserInfoSuccess(const TeamReply& reply) {
  m_loadPanel.Remove();
  LogInfo("{}", reply.ForLog());
  // The spinner is already gone by now, but a reply that lands during a game must not store
  // anything or open views.
  if (Global().isGaming) return;
  const auto remote = reply.Data<MyTeam::UserInfo>();
  if (!remote) return ui_.m_topBar->Hide();
  StoreMembership(*remote);
  if (remote->teamId != 0) return ShowMyTeamView();
  ShowJoinView();
}

void TeamControl::GetUserInfoFail() {
  m_loadPanel.Remove();
  if (!Global().isGaming) ui_.m_topBar->Hide();
}

void TeamControl::ShowMyTeamView() {
  ui_.m_topBar->Hide();
  // An existing view is replaced, so calling this again rebuilds it.
  if (m_myTeamView) m_myTeamView->Destroy();
  m_myTeamView = Spawn(MyTeamView::kPath, this);
}

void TeamControl::DestroyTeamView() {
  if (m_myTeamView) m_myTeamView->Destroy();
  ShowJoinView();
}

void TeamControl::StartFlight(bool show_coins) {
  ++flyCount;
  ui_.m_coinBar->SetActive(show_coins);
  ui_.m_titleObj->Hide();
}

void TeamControl::ShowTitle() {
  // Compares the count before lowering it, so the last landing alone restores the title. With two
  // flights the first call sees 2 and returns, the second sees 1 and goes on. Each call needs its
  // own StartFlight, or the count drifts below zero and later flights no longer match.
  if (flyCount-- != 1) return;
  ui_.m_coinBar->Hide();
  ui_.m_titleObj->Show();
}

Vec2 TeamControl::FlightTarget() const { return ui_.m_coinBar->Child("icon").world_position(); }

void TeamMessageTip::OnCreated() {
  OnMessageTip(0);
  EventManager::AddEventListener(events::kTeamMessageTip, this, &TeamMessageTip::OnMessageTip);
}

void TeamMessageTip::OnMessageTip(int count) {
  // A count of 0 shrinks the tip to nothing but leaves its node active. OnCreated starts from that
  // state before it listens for counts.
  node().SetScale(count == 0 ? 0 : 1.25f);
  node().Get<kit::Caption>().SetText(count == 0 ? "" : std::to_string(count));
}

}  // namespace orvane
