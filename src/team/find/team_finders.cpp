/*
 * Fills lists of teams from the server's replies, for a panel of suggestions and for a search by
 * name. Requests start with TeamFinder::BeginRequest, which shows the spinner and numbers them, so
 * that a reply counts only while its number is the newest. A reply that holds a list goes on to
 * ShowTeams, where the panel in question picks the teams that get a row. ShowTeams only adds rows;
 * clearing old ones is left to its callers.
 */
#include "team/find/team_finders.h"

#include "engine/core/utf8.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "team/info/team_info.h"

namespace orvane {
namespace {

constexpr int kShortestKeyword = 3;
constexpr int kMostResults = 50;

}  // namespace

void TeamListItem::InitView(const MyTeam::TeamData& team) {
  ui_.m_nameText->SetText(team.teamName);
  ui_.m_capacityText->SetText(FormatTeamSize(team.capacity));
  ShowTeamLogo(ui_.m_iconImage, team.image);
  // The id is copied, as `team` belongs to a list that does not outlive the reply.
  ui_.m_viewBtn->OnClick(this, [id = team.id] {
    AudioManger::PlaySound("button");
    OpenTeamPopup<TeamInfo>().InitOtherTeamInfo(id);
  });
}

TeamFinder::Handlers TeamFinder::BeginRequest() {
  m_loadPanel.Show(m_scrollRect);
  const int request = ++newest_request_;
  const auto on_failure = [this, request] {
    if (request == newest_request_) m_loadPanel.Remove();
  };
  const auto on_reply = [this, request](const TeamReply& reply) {
    // With requests 1 and 2 under way, reply 1 stops here and leaves the spinner up for reply 2.
    if (request != newest_request_ || Global().isGaming) return;
    m_loadPanel.Remove();
    if (const auto teams = reply.List<MyTeam::TeamData>()) ShowTeams(*teams);
  };
  return {WhileAlive(on_reply), WhileAlive(on_failure)};
}

void TeamFinder::FindRandomTeams() {
  const Handlers handlers = BeginRequest();
  TeamManager::Instance().GetLessFiftyRequest(handlers.on_reply, handlers.on_failure);
}

void TeamFinder::AddRow(const MyTeam::TeamData& team) {
  Spawn<TeamListItem>(TeamListItem::kPath, m_scrollRect->content()).InitView(team);
}

void TeamFinder::ClearRows() { m_scrollRect->content().DestroyChildren(); }

void TeamJoinView::OnShown() {
  ClearRows();
  FindRandomTeams();
}

void TeamJoinView::ShowTeams(const std::vector<MyTeam::TeamData>& teams) {
  // An empty answer leaves the list empty, without a word.
  for (const MyTeam::TeamData& team : teams) {
    if (team.capacity < MyTeam::kMaxTeamMembers) AddRow(team);
  }
}

void TeamSearchView::OnStarted() {
  ui_.m_searchBtn->OnClick(this, &TeamSearchView::OnSearch);
  ui_.m_nameInput->on_submit.Add(this, [this](const std::string&) { OnSearch(); });
  ui_.m_xxBtn->OnClick(this, &TeamSearchView::OnClear);
  ui_.m_showBtn->OnClick(this, [this] {
    AudioManger::PlaySound("button");
    FindRandomTeams();
  });
}

void TeamSearchView::OnSearch() {
  AudioManger::PlaySound("button");
  const std::string keyword = TrimmedInput(ui_.m_nameInput->text());
  // Counts characters rather than bytes: two accented letters may take four bytes, yet are still
  // too short.
  if (Utf8Length(keyword) < kShortestKeyword) return PlayHint();
  ClearRows();
  const Handlers handlers = BeginRequest();
  TeamManager::Instance().GetTeamListRequest(kMostResults, keyword, handlers.on_reply, handlers.on_failure);
}

void TeamSearchView::OnClear() {
  ui_.m_nameInput->SetText("");
  ui_.m_txtObj->Show();
  ClearRows();
}

void TeamSearchView::PlayHint() {
  Node& hint = *ui_.m_searchTxt;
  StopTweens(hint);
  // MoveBy is relative, so a repeated hint has to start again from -50. It rises to 0 between 0.1
  // and 1.1 seconds, and fades from 1.3 to 1.7.
  hint.SetPosition({0, -50});
  hint.SetAlpha(1);
  hint.Show();
  Utils::PopScale4(hint, 0.5f, 1, 0.2);
  MoveBy(hint, {0, 50}, 1).Delay(0.1);
  FadeTo(hint, 0, 0.4).Delay(1.3);
}

void TeamSearchView::ShowTeams(const std::vector<MyTeam::TeamData>& teams) {
  ui_.m_txtObj->Hide();
  for (const MyTeam::TeamData& team : teams) AddRow(team);
}

}  // namespace orvane
