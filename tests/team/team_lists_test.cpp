#include "engine/scene/scene.h"
#include "team/info/team_info.h"
#include "team/ranking/leaderboards.h"
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

// Cat leads the Owls, and has played far.
class TeamListsTest : public TeamPlayTest {
 protected:
  TeamListsTest() {
    const RemotePlayer cat = Remote("Cat");
    cat.Post("/app/user/update/level", {{"level", 3200}}).Data();
    cat.Post("/app/team/save", {{"teamName", "Owls"}, {"teamType", "Open"}, {"score", 300}}).Data();
    cat.Post("/app/user/update/champion", {{"champion", 7}}).Data();
  }
};

TEST_F(TeamListsTest, EachListIsAskedForOnceAndTheLeaderboardsPageOpensOnPlayers) {
  Run("home quiet\ntap rankTab\nuntil PlayerItem 3\ntap teamsTab\nuntil BoardTeamItem 3");
  Run("tap playersTab\nwait 1\ntap teamsTab\nwait 1\nexpect BoardTeamItem\nexpect no PlayerItem");
  EXPECT_EQ(Sent("/app/user/list"), 1);
  EXPECT_EQ(Sent("/app/team/list"), 1);

  Run("tap homeTab\nwait 1\ntap rankTab\nwait 1\nexpect PlayerItem\nexpect no BoardTeamItem");
  // Above the highest level the score stops there, and the champion count shows.
  EXPECT_TRUE(Visible("text:3000"));
  EXPECT_TRUE(Visible("text:7"));
}

// The server ranks a team no higher than one past the last level that it has heard its founder win, and a level post
// can be lost; so a founder whose levels the server missed (here it has heard only the first login's level 1) still
// ranks by the level played.
TEST_F(TeamListsTest, ATeamRanksByItsFoundersLevelAlsoWhenTheServerMissedTheirWins) {
  CreateFoxes();
  EXPECT_EQ(TeamNamed("Foxes")["score"], 120);
  EXPECT_EQ(TeamNamed("Owls")["score"], 300);
  EXPECT_EQ(SameDevice(Get("UserConfig.userInfo.loginId").AsString()).Profile()["level"], 119);
}

TEST_F(TeamListsTest, TheTeamBubbleOpensTheTeamFromLevel21) {
  for (const int level : {20, 21}) {
    Set("GameConfig.walletData.curLevel", JsonValue(level));
    Run("home quiet\ntap rankTab\ntap teamsTab\nuntil BoardTeamItem 3\ntap BoardTeamItem\ntap ViewTeam/viewBtn\nwait "
        "1");
    EXPECT_EQ(Visible("text:Unlock Level 21!"), level == 20);
    EXPECT_EQ(Visible("TeamInfo"), level == 21);
  }
  EXPECT_TRUE(Visible("text:Owls"));
}

// A list that cannot be had says so, in the player's language, until a retry fills it.
TEST_F(TeamListsTest, ALeaderboardThatCannotBeReachedSaysSoAndFillsOnRetry) {
  for (const auto& reply : {kNetworkFailure, kRefusal}) {
    Intercept("/app/team/list", reply);
    Intercept("/app/user/list", reply);
    Run("home quiet\nlanguage ru\ntap rankTab\nuntil PlayersPanel/unreachable 3\nexpect no PlayerItem\nexpect no "
        "LoadTeam");
    EXPECT_TRUE(Visible("text:Рейтинг сейчас недоступен. Проверьте подключение к интернету и нажмите «Повторить»."));
    Run("tap teamsTab\nuntil TeamsPanel/unreachable 3\nexpect no BoardTeamItem");
    // Still unreachable: the notice comes back after the retry.
    Run("tap TeamsPanel/unreachable/retryBtn\nuntil TeamsPanel/unreachable 3");
    StopIntercepting();
    Run("tap TeamsPanel/unreachable/retryBtn\nuntil BoardTeamItem 3\nexpect no TeamsPanel/unreachable");
    // Coming back to a list that was not had asks again by itself.
    Run("tap playersTab\nuntil PlayerItem 3\nexpect no PlayersPanel/unreachable");
    Run("language en\nrestart");
  }
  EXPECT_EQ(Sent("/app/team/list"), 6);
}

// A game that started with no connection has no login yet: the retry logs in before it asks for the list.
TEST_F(TeamListsTest, ARetryAfterAStartWithNoConnectionLogsInAndFillsTheList) {
  Intercept("/app/account/login", kNetworkFailure);
  StartAfresh();
  const long logins = Sent("/app/account/login");
  Run("home quiet\ntap rankTab\nuntil PlayersPanel/unreachable 3\ntap PlayersPanel/unreachable/retryBtn\n"
      "until PlayersPanel/unreachable 3\nexpect no PlayerItem");
  StopIntercepting();
  Run("tap PlayersPanel/unreachable/retryBtn\nuntil PlayerItem 3\nexpect no PlayersPanel/unreachable");
  Run("tap teamsTab\nuntil BoardTeamItem 3");
  EXPECT_EQ(Sent("/app/account/login"), logins + 2);  // One for each retry.
}

// The join panel asks again at every selection, and only the newest answer fills it.
TEST_F(TeamListsTest, TheJoinPanelSelectedTwiceAtOnceListsEachTeamOnce) {
  Set("GameConfig.walletData.curLevel", JsonValue(120));
  Run("home quiet\ntap teamTab\nuntil viewBtn 3");
  TapTwiceInOneFrame("joinTab");
  Run("wait 1\nexpect no LoadTeam");
  EXPECT_EQ(Sent("/app/team/random/less/fifty"), 3);
  EXPECT_EQ(NodeAt("TeamListItem").parent().children().size(), 1u);
}

// With no team on the server, the join panel's list stays empty, and nothing is said about it.
TEST_F(TeamPlayTest, AJoinPanelWithoutTeamsShowsAnEmptyListAndNoWord) {
  Set("GameConfig.walletData.curLevel", JsonValue(120));
  Run("home quiet\ntap teamTab\nuntil JoinPanel 3\nwait 1\nexpect no LoadTeam\nexpect no TeamListItem");
  for (const Node* child : NodeAt("JoinPanel").children()) {
    if (child->shown()) {
      EXPECT_EQ(child->name(), "teams");
    }
  }
}

TEST_F(TeamListsTest, FromTheFourthPlaceTheLeaderboardsShowABareNumberAndTheMemberListABadge) {
  Run("home quiet");
  const auto shown = [this](std::string_view path, int index) {
    Node& row = Spawn(path, SceneRoot());
    if (const auto player = row.TryGet<PlayerItem>()) player->Init(index, {});
    if (const auto team = row.TryGet<BoardTeamItem>()) team->Init(index, {});
    if (const auto member = row.TryGet<UserItem>()) member->InitData(index, {});
    Wait(0.1);
    const Handle<Node> rank = row.FindDeep("rank");
    if (!rank) return std::pair(false, false);
    const std::pair result{rank->Child("medal").active(), rank->Child("Text").active()};
    row.Destroy();
    return result;
  };
  const struct {
    std::string_view path;
    int index;
    bool medal, number;
  } cases[] = {{PlayerItem::kPath, 2, true, false},    {PlayerItem::kPath, 3, false, true},
               {BoardTeamItem::kPath, 2, true, false}, {BoardTeamItem::kPath, 40, false, true},
               {UserItem::kPath, 2, true, false},      {UserItem::kPath, 3, true, true}};
  for (const auto& [path, index, medal, number] : cases) {
    EXPECT_EQ(shown(path, index), std::pair(medal, number)) << path << " " << index;
  }
}

// A champion's count, with a member's helps, stands inside the row, clear of the level box and of the names.
TEST_F(TeamPlayTest, AChampionsCountStandsInItsRowClearOfTheLevelBoxAndTheNames) {
  Run("home quiet");
  MyTeam::PlayerInfo champion;
  champion.name = "Cat";
  champion.level = 3200;
  champion.champion = 7;
  champion.helps = 14;
  champion.teamId = 5;
  champion.teamName = "Owls of the North";
  for (const std::string_view path : {PlayerItem::kPath, UserItem::kPath}) {
    SCOPED_TRACE(path);
    Node& row = Spawn(path, SceneRoot());
    if (const auto player = row.TryGet<PlayerItem>()) player->Init(3, champion);
    if (const auto member = row.TryGet<UserItem>()) member->InitData(3, champion);
    Wait(0.5);  // A member's row slides in.
    const Handle<Node> count = row.FindDeep("champion");
    ASSERT_TRUE(count && count->shown());
    const Rect pill = count->canvas_rect();
    const Node& level = *row.FindDeep("level");
    const Rect card = level.parent().canvas_rect();
    EXPECT_GE(pill.min.x, card.min.x);
    EXPECT_GE(pill.min.y, card.min.y);
    EXPECT_LE(pill.max.x, card.max.x);
    EXPECT_LE(pill.max.y, card.max.y);
    for (const std::string_view beside : {"level", "name", "teamName", "helps"}) {
      const Handle<Node> other = row.FindDeep(beside);
      if (other && other->shown()) {
        EXPECT_TRUE(pill.Intersection(other->canvas_rect()).empty()) << beside;
      }
    }
    row.Destroy();
  }
}

}  // namespace
}  // namespace orvane
