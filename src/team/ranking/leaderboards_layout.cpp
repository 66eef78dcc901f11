/*
 * Builds the node trees of the leaderboard page, its two panels and their rows, and registers each
 * builder under the path that its component is spawned by. The page itself holds just the header
 * and the tabs; BoardTopBg spawns the panels when a tab is first selected, and the panels spawn
 * the rows as replies arrive.
 */
#include "engine/catalog/catalog.h"
#include "home/scene/home_features.h"
#include "team/ranking/leaderboards.h"
#include "team/shared/team_look.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

void BuildLeaderboardPage(Node& page) {
  team_look::Header(page, Key("home_tab_rank"), kit::kFrame, "icons/trophy");
  const auto tabs =
      team_look::PageTabs(page, "BoardTopBg", {{"playersTab", "team_players"}, {"teamsTab", "team_teams"}});
  tabs.node().Add<BoardTopBg>(tabs);
}

// Serves both panels, since they inherit the Widgets struct and the constructor of
// LeaderboardPanel. A panel with other widgets would need a builder of its own.
template <class Panel>
void BuildPanel(Node& root) {
  root.Fill({.top = team_look::kPanelTop});
  const auto list = kit::List(root, "ranks");
  // Over the empty list, in its upper half, where the first rows would stand.
  const auto notice = Group(root, "unreachable").Anchor(anchor::kTop).At(0, -330);
  kit::Text(notice, "text", kit::kNote, Key("team_ranking_unreachable")).At(0, 60).Size(880, 200);
  const auto retry = kit::TextButton(notice, "retryBtn", Key("team_retry"), kit::kReward).At(0, -130).Size(360, 150);
  root.Add<Panel>(typename Panel::Widgets{.list = list, .unreachable = notice, .retryBtn = retry});
}

void BuildPlayerRow(Node& root) {
  team_look::Card(root, team_look::kRowHeight);
  const PlayerSummary player = team_look::Player(root, RankBadge::Numbers::kBare);
  // Player() sets the name up for a card with a single line, 350 wide at height 4. Here it is
  // widened and lifted to 22 so that the team's name fits below at -36; PlayerItem::Init brings it
  // down to 7 for a player without a team.
  Built(*player.name).Size(490, 68).At(-205, 22);
  // A champion's count ends the team's line, beside the level box and clear of its foot.
  constexpr float kTeamLineY = -36;
  Built(*player.kingText).At(226, kTeamLineY);
  root.Add<PlayerItem>(player, kit::Text(root, "teamName", kit::kSmall.Left()).At(-35, kTeamLineY).Size(340, 46));
}

void BuildTeamRow(Node& root) {
  team_look::Card(root, team_look::kRowHeight);
  root.Add<BoardTeamItem>(BoardTeamItem::Widgets{
      .rank = team_look::Rank(root, RankBadge::Numbers::kBare),
      .m_logoImage = team_look::Logo(root, 136).At(-300, 4),
      .m_teamText = kit::Text(root, "teamName", kit::kHeading.Sized(48).Left()).At(40, 28).Size(490, 66),
      .m_capacityText = kit::Text(root, "capacity", kit::kSmall.Sized(38).Left()).At(40, -30).Size(490, 50),
      .m_scoreText = team_look::Figure(root, "score", Key("team_score")).At(400, 4)->label(),
  });
}

}  // namespace

void RegisterLeaderboardLayouts() {
  HomeFeatures::Instance().pages[HomePage::kLeaderboard] = BuildLeaderboardPage;
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(PlayersPanel::kPath, BuildPanel<PlayersPanel>);
  catalog.AddLayout(TeamsPanel::kPath, BuildPanel<TeamsPanel>);
  catalog.AddLayout(PlayerItem::kPath, BuildPlayerRow);
  catalog.AddLayout(BoardTeamItem::kPath, BuildTeamRow);
}

}  // namespace orvane
