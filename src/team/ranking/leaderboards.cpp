/*
 * Runs the two ranking lists of the leaderboard page. Showing a panel leads to Ask, which sends
 * the request that the derived panel defines; the reply passes through EndRequest to Fill, which
 * spawns the rows. A failed request, or a reply without a list, brings up the notice, whose button
 * asks again. The flags `firstload` and `asking_` keep a filled or waiting panel from sending
 * another request.
 */
#include "team/ranking/leaderboards.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "team/shared/row_bubbles.h"

namespace orvane {
namespace {

constexpr int kPlayersListed = 100;
constexpr int kTeamsListed = 50;

// The tap comes after this call has returned, so the lambda holds handles and a copy of the id
// instead of the reference parameters.
void OfferTeamOnTap(Node& row, Node& target, int teamId) {
  auto& button = row.Add<Button>();
  button.SetSquashes(false);
  button.OnClick(row, [row = Handle<Node>(row), target = Handle<Node>(target), teamId] {
    AudioManger::PlayButtonSound();
    ViewTeam::Open(row, target, teamId);
  });
}

}  // namespace

// The order must match the tabs in the layout and the indexes in the Select calls: 0 for players,
// 1 for teams.
BoardTopBg::BoardTopBg(Handle<kit::TabBar> tabs) : PanelTabs(tabs, {PlayersPanel::kPath, TeamsPanel::kPath}) {}

void BoardTopBg::Show() {
  node().Show();
  ShowPlayerPanel();
}

void BoardTopBg::OnStarted() {
  EventManager::AddEventListener(events::kPageToView, this, [this](int page) {
    if (HomePage(page) == HomePage::kLeaderboard) ShowPlayerPanel();
  });
}

void LeaderboardPanel::OnStarted() {
  unreachable_->Hide();
  retryBtn_->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    // A game started with no connection never logged in, and a list asked for without a login is never sent.
    if (!TeamManager::Instance().logged_in()) TeamManager::Instance().GetTokenRequest();
    Ask();
  });
}

void LeaderboardPanel::OnShown() { Ask(); }

void LeaderboardPanel::Ask() {
  // A filled panel returns before `asking_` is touched; a second call during a request finds it
  // already true. EndRequest has to clear it, or no retry would get past here.
  if (firstload || std::exchange(asking_, true)) return;
  ShowUnreachable(false);
  const auto on_reply = [this](const TeamReply& reply) {
    EndRequest();
    // A reply that lands during a game is dropped with `firstload` still false, so the next
    // showing asks again.
    if (Global().isGaming) return;
    firstload = Fill(reply);
    ShowUnreachable(!firstload);
  };
  Request(WhileAlive(on_reply), WhileAlive([this] {
            EndRequest();
            ShowUnreachable(true);
          }));
}

void LeaderboardPanel::EndRequest() {
  asking_ = false;
  m_loadPanel.Remove();
}

void LeaderboardPanel::ShowUnreachable(bool shown) { unreachable_->SetActive(shown); }

void PlayersPanel::Request(TeamManager::OnReply on_reply, Callback on_failure) {
  LogInfo("asking for the players' ranking");
  m_loadPanel.Show(this);
  TeamManager::Instance().GetUserListRequest(kPlayersListed, std::move(on_reply), std::move(on_failure));
}

bool PlayersPanel::Fill(const TeamReply& reply) {
  LogInfo("{}", reply.ForLog());
  const auto players = reply.List<MyTeam::PlayerInfo>();
  if (!players) return false;
  for (int index = 0; index < std::ssize(*players); ++index) {
    const MyTeam::PlayerInfo& player = (*players)[index];
    // A skipped player still uses up a place: if the second of three has level 0, the rows show
    // places 1 and 3.
    if (player.level <= 0) continue;
    auto& row = Spawn<PlayerItem>(PlayerItem::kPath, m_scrollRect->content());
    row.Init(index, player);
    if (IsLocalPlayer(player.id)) row.SetOwner();
  }
  // A list that is present but empty ends here too, and counts as filled.
  return true;
}

void TeamsPanel::Request(TeamManager::OnReply on_reply, Callback on_failure) {
  TeamManager::Instance().GetTeamListRequest(kTeamsListed, "", std::move(on_reply), std::move(on_failure));
}

bool TeamsPanel::Fill(const TeamReply& reply) {
  const auto teams = reply.List<MyTeam::TeamData>();
  if (!teams) return false;
  for (int index = 0; index < std::ssize(*teams); ++index) {
    auto& row = Spawn<BoardTeamItem>(BoardTeamItem::kPath, m_scrollRect->content());
    row.Init(index, (*teams)[index]);
    if ((*teams)[index].id == TeamProfile().userInfo.teamId) row.SetOwner();
  }
  return true;
}

void PlayerItem::Init(int index, MyTeam::PlayerInfo info) {
  if (info.name.empty()) info.name = "player";
  player_.Show(index, info);
  m_teamText->node().SetActive(info.teamId != 0);
  // Without a team the name drops by 15 and the row gets no button. The shift is relative, so a
  // second Init on the same row would lower the name again.
  if (info.teamId == 0) return player_.name->Raise(-15);
  m_teamText->SetText(info.teamName);
  OfferTeamOnTap(node(), player_.avatorFrame->node(), info.teamId);
}

void BoardTeamItem::Init(int index, const MyTeam::TeamData& team) {
  ui_.rank->SetPlace(index);
  ShowTeamLogo(ui_.m_logoImage, team.image);
  ui_.m_teamText->SetText(team.teamName);
  ui_.m_capacityText->SetText(FormatTeamSize(team.capacity));
  ui_.m_scoreText->SetNumber(team.score);
  OfferTeamOnTap(node(), ui_.m_logoImage->node(), team.id);
}

}  // namespace orvane
