/*
 * Fills the window about one team and its member rows, and carries out joining, switching and
 * leaving. An Init method chooses the visible buttons and calls Load, which requests the team and
 * its member list separately, so either may arrive first. Joining and editing work from the record
 * that ShowTeam stores and do nothing before it exists. A switch goes through the LevelTeam
 * question, which leaves the old team and then calls back to send the join.
 */
#include "team/info/team_info.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/util/utils.h"
#include "team/form/team_forms.h"
#include "team/info/confirmations.h"
#include "team/shared/row_bubbles.h"
#include "team/shared/team_screens.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

constexpr double kShowInDelay = 0.2;

// Can run after the info window has closed, so it touches only the profile and the team page. The
// leader flag is reset because it may still describe an earlier team.
void EnterTeam(int teamId, const std::string& joinTeamTime) {
  MyTeam::UserInfo& player = TeamProfile().userInfo;
  player.teamId = teamId;
  player.isLeader = 0;
  player.joinTeamTime = joinTeamTime;
  SaveTeamProfile();
  TeamControl::TurnToPage();
  if (const auto page = TeamControl::Instance()) page->ShowMyTeamView();
}

}  // namespace

// The first failing check decides the message: a level 5 player looking at a team that asks for 30
// hears about the level even if the team is also closed or full. The texts serve as translation
// keys, since the caller wraps them in Key, so rewording one here also changes its key.
std::optional<std::string_view> JoinRefusal(const MyTeam::TeamData& team, int level) {
  if (level < team.requiredLevel) return "No enough Level!";
  if (team.teamType == MyTeam::kClosedTeam) return "The team is close!";
  if (team.capacity >= MyTeam::kMaxTeamMembers) return "Team capacity is full.";
  if (level < kTeamsFromLevel) return "Reach level 21 to join teams!";
  return std::nullopt;
}

void UserItem::InitData(int index, const MyTeam::UserInfo& member) {
  // OnStarted turns the index into the row's delay, so it has to be set before then.
  m_index = index;
  ui_.player.Show(index, member);
  ui_.helpText->ShowCount(member.helps);
  ui_.m_leader->SetActive(member.isLeader == 1);
  // Makes room for the leader flag, which the layout places below the middle of the card.
  if (member.isLeader == 1) ui_.player.name->Raise(15);
}

void UserItem::SetOwner() {
  MarkOwnRow(card());
  for (const auto& frame : {ui_.helpText, ui_.player.kingText}) {
    frame->node().Get<RoundedBox>().SetStyle(kit::Flat(kit::kGo.lip, kit::kRound));
  }
}

void UserItem::SetSetAction(Callback action) {
  // The layout builds the card's button disabled, so rows that never get an action ignore taps.
  ui_.m_bgImage->SetEnabled(true);
  ui_.m_bgImage->OnClick(this, std::move(action));
}

void UserItem::OnStarted() {
  card().Hide();
  // Rows enter one after another: index 4 waits 4 * 0.05 = 0.2 seconds, then slides from x 600 to
  // 0 in 0.1.
  After(m_index * 0.05, [this] {
    card().Show();
    card().SetX(600);
    MoveXTo(card(), 0, 0.1);
  });
}

void TeamInfo::OnCreated() {
  ui_.m_closeBtn->OnClick(this, [this] {
    AudioManger::PlaySound("button");
    node().Destroy();
  });
  ui_.m_levelBtn->OnClick(this, &TeamInfo::LeaveTeamEvent);
  ui_.m_JoinBtn->OnClick(this, &TeamInfo::OnJoinTeamEvent);
  ui_.m_EditBtn->OnClick(this, &TeamInfo::OnEditTeamEvent);

  for (const Handle<Node>& part : {ui_.infoBg, Handle<Node>(ui_.m_scrollRect->node())}) {
    part->Hide();
    After(kShowInDelay, [part] { part->Show(); });
  }
  m_loadPanel.Show(this).SetSiblingIndex(1);
  EventManager::AddEventListener(events::kChangeTeamLogo, this,
                                 [this](const std::string& logo) { ShowTeamLogo(ui_.m_logoImage, logo); });
  // KickLayer raises this after a removal; closing the window avoids keeping a row for someone who
  // has left.
  EventManager::AddEventListener(events::kKickOutEvent, this, [this] { node().Destroy(); });
}

void TeamInfo::InitMyTeamInfo() {
  const MyTeam::UserInfo& player = TeamProfile().userInfo;
  ui_.m_JoinBtn->node().Hide();
  // Starts from the stored leader flag; AddMember shows the button later if the member list names
  // the player as leader.
  ui_.m_EditBtn->node().SetActive(player.isLeader == 1);
  Load(player.teamId);
}

void TeamInfo::InitOtherTeamInfo(int teamId) {
  // Without the test for 0, a player who has no team would count as a member of team 0.
  const bool own = teamId != 0 && teamId == TeamProfile().userInfo.teamId;
  ui_.m_EditBtn->node().Hide();
  (own ? ui_.m_JoinBtn : ui_.m_levelBtn)->node().Hide();
  Load(teamId);
}

// The two requests fail independently. Without a team record there is nothing to act on, so the
// buttons go; without a member list only the spinner goes. The spinner follows the member list,
// not the team record.
void TeamInfo::Load(int teamId) {
  m_teamId = teamId;
  const auto on_team = [this](const TeamReply& reply) {
    if (const auto team = reply.Data<MyTeam::TeamData>()) return ShowTeam(*team);
    HideActions();
  };
  const auto on_members = [this](const TeamReply& reply) {
    if (const auto members = reply.List<MyTeam::UserInfo>()) return ShowMembers(*members);
    m_loadPanel.Remove();
    LogInfo("the reply lists no members");
  };
  TeamManager::Instance().GetTeamInfo(teamId, WhileAlive(on_team), WhileAlive([this] { HideActions(); }));
  TeamManager::Instance().GetTeamUserList(teamId, WhileAlive(on_members), WhileAlive([this] { m_loadPanel.Remove(); }));
}

void TeamInfo::ShowTeam(const MyTeam::TeamData& team) {
  m_teamData = team;
  ui_.m_teamNameText->SetText(team.teamName);
  ui_.m_teamDescriptText->SetText(team.teamDescribe);
  ui_.m_capacityText->SetText(FormatTeamSize(team.capacity));
  ui_.m_requireLvText->SetNumber(team.requiredLevel);
  ui_.m_scoreText->SetNumber(team.score);
  ui_.m_typeText->SetText(TeamTypeAsSent(team.teamType));
  ShowTeamLogo(ui_.m_logoImage, team.image);
}

void TeamInfo::ShowMembers(const std::vector<MyTeam::UserInfo>& members) {
  m_loadPanel.Remove();
  long long helps = 0;
  for (int index = 0; index < std::ssize(members); ++index) {
    AddMember(index, members[index]);
    helps += members[index].helps;
  }
  // The total is added up from the listed members, not read from the team record.
  ui_.weekhelpText->SetNumber(helps);
}

void TeamInfo::AddMember(int index, const MyTeam::UserInfo& member) {
  auto& row = Spawn<UserItem>(UserItem::kPath, ui_.m_scrollRect->content());
  row.InitData(index, member);
  MyTeam::UserInfo& player = TeamProfile().userInfo;
  if (member.id == player.id) {
    row.SetOwner();
    if (member.isLeader != 1) return;
    ui_.m_EditBtn->node().Show();
    // Brings the stored flag in line with the member list and saves it, as other code reads it
    // from the profile.
    player.isLeader = 1;
    SaveTeamProfile();
  } else if (m_teamId == player.teamId && player.isLeader == 1) {
    // Reached for other members when the player leads this very team. The id and name are copied
    // because the member list is gone by the time of a tap.
    row.SetSetAction([card = Handle<Node>(row.card()), id = member.id, name = member.name] {
      LogInfo("OnItemClick");
      AudioManger::PlayButtonSound();
      KickOutView::Open(card, id, name);
    });
  }
}

void TeamInfo::HideActions() {
  for (const auto& button : {ui_.m_levelBtn, ui_.m_JoinBtn, ui_.m_EditBtn}) button->node().Hide();
}

void TeamInfo::OnJoinTeamEvent() {
  if (!m_teamData) return;
  AudioManger::PlaySound("button");
  if (const auto refusal = JoinRefusal(*m_teamData, Global().curLevel)) return Utils::ShowGuideTip(Key(*refusal));
  const UserConfig& profile = TeamProfile();
  // Only a player who belongs to a different team has something to leave, so everyone else skips
  // the question.
  if (profile.userInfo.teamId == 0 || profile.userInfo.teamId == m_teamId) return SendJoin();
  auto& confirmation = OpenTeamPopup<LevelTeam>(LevelTeam::kSwitchPath);
  confirmation.InitName(profile.teamName, m_teamData->teamName, profile.teamLogo, m_teamData->image);
  // LevelTeam calls this only once leaving has succeeded, so a refused or failed leave sends no
  // join.
  confirmation.SetAction(WhileAlive([this] { OnJoin(); }));
}

void TeamInfo::OnJoin() {
  HideActions();
  SendJoin();
}

void TeamInfo::SendJoin() {
  // The window may be closed meanwhile, and the player is a member all the same.
  const auto on_reply = [window = Handle<TeamInfo>(this), teamId = m_teamId](const TeamReply& reply) {
    const auto joined = reply.Data<MyTeam::UserInfo>();
    // Comes before the window check and uses the copied teamId, because m_teamId cannot be read
    // once the window is gone.
    if (joined) EnterTeam(teamId, joined->joinTeamTime);
    if (!window) return;
    if (joined) return window->node().Destroy();
    // A readable refusal only ends the spinner. An unreadable reply, or a success without a member
    // record, falls through to the network failure message.
    if (reply.readable() && !reply.success()) return window->join_spinner_.Remove();
    window->JoinFail();
  };
  TeamManager::Instance().UserJoinTeam({m_teamId}, on_reply, WhileAlive([this] { JoinFail(); }));
  join_spinner_.Show(ui_.infoBg->parent());
}

void TeamInfo::JoinFail() {
  join_spinner_.Remove();
  ShowNetworkFailure();
}

void TeamInfo::LeaveTeamEvent() {
  AudioManger::PlaySound("button");
  OpenTeamPopup<LevelTeam>(LevelTeam::kQuitPath).SetAction(WhileAlive([this] { node().Destroy(); }));
}

void TeamInfo::OnEditTeamEvent() {
  if (!m_teamData) return;
  auto& editor = OpenTeamPopup<TeamEdit>();
  editor.InitData(*m_teamData);
  // Keeps the stored record current, so opening the editor again starts from the saved values.
  editor.on_saved = WhileAlive([this](const MyTeam::TeamData& team) { m_teamData = team; });
}

}  // namespace orvane
