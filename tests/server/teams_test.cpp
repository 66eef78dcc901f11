/*
 * Runs the players of a shared fixture against the team server and compares its JSON replies with
 * literal values. Ann leads the Red Foxes with Bob as a member, Cat leads the Owls, and Dan starts
 * without a team, so the expected names, totals and refusals depend on that cast. Tests post
 * changes as one player and often read them back as another. The test of kept keywords works
 * without the server, directly on a database in a temporary folder.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/temporary_folder.h"
#include "server/database.h"
#include "server/schema.h"
#include "server/team_names.h"
#include "tests/server/server_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(ServerTest, ASecondLoginIsTheSamePlayerAndLeavesTheFirstTokenValid) {
  const RemotePlayer again = NewPlayer("Ann");
  EXPECT_EQ(again.id, ann.id);
  EXPECT_NE(again.token, ann.token);
  // Ann's profile is read after the second login, so her first token has to work still.
  EXPECT_EQ(ann.Profile()["id"], ann.id);
  EXPECT_GT(ann.id, 10004) << "the sky race's opponents have the ids 10001 to 10004";
  EXPECT_THAT(Everything().dump(), Not(HasSubstr("login")));
}

TEST_F(ServerTest, AProfileUpdateKeepsWhatItLeavesEmpty) {
  // The body names Ann's id while Dan is the caller: the update has to land on the caller, and the
  // last check finds Ann's name untouched.
  dan.Post("/app/user/update", {{"name", "Daniel"},
                                {"avatar", 4},
                                {"frameId", "2"},
                                {"banner", "3"},
                                {"pendant1", "5"},
                                {"isGoldenPass", 1},
                                {"id", ann.id}});
  // An empty text and an avatar of 0 leave the stored value, but the text "0" for the banner and a
  // golden pass of 0 are values and overwrite it. The pendant is not sent at all and keeps its 5.
  dan.Post("/app/user/update", {{"name", ""}, {"avatar", 0}, {"frameId", ""}, {"banner", "0"}, {"isGoldenPass", 0}});
  EXPECT_TRUE(HasMembers(
      dan.Profile(),
      {{"name", "Daniel"}, {"avatar", 4}, {"frameId", 2}, {"banner", 0}, {"pendant1", 5}, {"isGoldenPass", 0}}));
  EXPECT_EQ(ann.Profile()["name"], "Ann");
}

TEST_F(ServerTest, RanksPlayersByLevelAndThenChampion) {
  ann.Post("/app/user/update/level", {{"level", 3000}});
  // The second post lowers Ann from 3000 to 40, and the level last posted counts, not the highest:
  // she ends behind Cat.
  ann.Post("/app/user/update/level", {{"level", 40}});
  for (const RemotePlayer* player : {&bob, &dan}) player->Post("/app/user/update/level", {{"level", 3000}});
  // Bob and Dan tie at level 3000, so the champion count alone puts Dan first.
  dan.Post("/app/user/update/champion", {{"champion", 7}});
  // Helps add up rather than replace: two posts of 1 are read back as 2.
  for (int i = 0; i < 2; ++i) bob.Post("/app/user/update/helps", {{"helps", 1}});

  const json ranking = List(cat, "/app/user/list?pageNo=1&limit=100");
  EXPECT_THAT(Column(ranking, "name"), ElementsAre("Dan", "Bob", "Cat", "Ann"));
  EXPECT_TRUE(
      HasMembers(ranking[1], {{"helps", 2}, {"teamName", "Red Foxes"}, {"teamImage", "teamlogo_board_golden"}}));
  // Page 0 is the first page, just as page 1 is; with a limit of 3, page 2 holds the fourth
  // player.
  EXPECT_THAT(Column(List(cat, "/app/user/list?pageNo=0&limit=3"), "name"), ElementsAre("Dan", "Bob", "Cat"));
  EXPECT_THAT(Column(List(cat, "/app/user/list?pageNo=2&limit=3"), "name"), ElementsAre("Ann"));
}

// Players and teams that tie keep their ids' order across pages, and each page counts the whole list.
TEST_F(ServerTest, TiesKeepTheirOrderAcrossPagesAndTotalsCountTheWholeList) {
  const RemotePlayer eve = NewPlayer("Eve"), fay = NewPlayer("Fay"), gus = NewPlayer("Gus");
  // Gives a page's names with its two totals, so that one comparison covers the slice and the
  // counts. Teams carry their name under another key than players, hence the choice by path.
  const auto page = [&](const std::string& path) {
    const json data = dan.Get(path).Data();
    const char* name = path.starts_with("/app/team") ? "teamName" : "name";
    return std::tuple(Column(data.at("list"), name), data.at("totalCount").get<int>(), data.at("totalPage").get<int>());
  };
  using Names = std::vector<json>;
  EXPECT_EQ(page("/app/user/list?pageNo=1&limit=3"), std::tuple(Names{"Cat", "Ann", "Bob"}, 7, 3));
  EXPECT_EQ(page("/app/user/list?pageNo=2&limit=3"), std::tuple(Names{"Dan", "Eve", "Fay"}, 7, 3));
  EXPECT_EQ(page("/app/user/list?pageNo=3&limit=3"), std::tuple(Names{"Gus"}, 7, 3));
  // A page past the end is empty, yet still reports 7 players on 3 pages.
  EXPECT_EQ(page("/app/user/list?pageNo=4&limit=3"), std::tuple(Names{}, 7, 3));

  // The three new teams tie at score 1 and follow the Owls and the Red Foxes. Without a keyword,
  // the second page of two therefore starts at the third team.
  eve.CreateTeam("Red Larks", 1);
  fay.CreateTeam("Blue Larks", 1);
  gus.CreateTeam("Larks", 1);
  // Case does not matter in a keyword: LARKS and larks find the same three teams.
  EXPECT_EQ(page("/app/team/list?pageNo=1&limit=2&keyWord=LARKS"), std::tuple(Names{"Red Larks", "Blue Larks"}, 3, 2));
  EXPECT_EQ(page("/app/team/list?pageNo=2&limit=2&keyWord=larks"), std::tuple(Names{"Larks"}, 3, 2));
  EXPECT_EQ(page("/app/team/list?pageNo=2&limit=2"), std::tuple(Names{"Red Larks", "Blue Larks"}, 5, 3));
  EXPECT_EQ(page("/app/team/list?pageNo=1&limit=9&keyWord=red"), std::tuple(Names{"Red Foxes", "Red Larks"}, 2, 1));
  // The space at the end of the keyword is part of it, so "owl " does not find the Owls. No match
  // gives 0 pages, not 1.
  EXPECT_EQ(page("/app/team/list?keyWord=owl%20"), std::tuple(Names{}, 0, 0));

  // The last member's leaving deletes the team, and a new player joins the ranking.
  eve.Post("/app/user/team/leave").Data();
  NewPlayer("Hal");
  EXPECT_EQ(page("/app/team/list?pageNo=1&limit=2&keyWord="), std::tuple(Names{"Owls", "Red Foxes"}, 4, 2));
  EXPECT_EQ(page("/app/team/list?keyWord=larks"), std::tuple(Names{"Blue Larks", "Larks"}, 2, 1));
  EXPECT_EQ(page("/app/user/list?pageNo=3&limit=3"), std::tuple(Names{"Gus", "Hal"}, 8, 3));
}

// A page is reached from the nearer end of its list, and is the same slice of the list from either end: in the player
// ranking, and among teams with no keyword, with one that the index of the names' pieces holds whole, and with one that
// is looked for among the names that hold its rarest piece.
TEST_F(ServerTest, EveryPageIsItsSliceOfTheWholeList) {
  std::vector<RemotePlayer> leaders;
  for (int i = 0; i < 9; ++i) {
    leaders.push_back(NewPlayer("Player " + std::to_string(i)));
    // Three teams are Blue and six are Red. "rk" therefore finds nine teams and "red lark" six.
    Found(leaders.back(), (i % 3 ? "Red Larks " : "Blue Larks ") + std::to_string(i), 5 + i % 2);
  }
  const auto expect_slices = [&](const std::string& list) {
    // The reference list has to fit on one page: there are 13 players and 11 teams here, well
    // under the limit of 50.
    const json whole = dan.Get(list + "pageNo=1&limit=50").Data();
    // A failed assertion leaves just this lambda, so the remaining lists are still checked.
    ASSERT_GT(whole.at("totalCount"), 3) << list;
    for (int size = 1; size <= 4; ++size) {
      // The bound takes in the short last page, and one empty page more when the size divides the
      // total. For 11 teams, size 4 stops at page 3 with three teams, and size 1 goes on to an
      // empty page 12.
      for (int number = 1; number * size <= whole.at("totalCount").get<int>() + size; ++number) {
        const json page = dan.Get(fmt::format("{}pageNo={}&limit={}", list, number, size)).Data();
        const json& all = whole.at("list");
        // Both ends are clamped to the list's size, since a page at or past the end would
        // otherwise move the iterators out of the array.
        const json slice(all.begin() + std::min<size_t>((number - 1) * size, all.size()),
                         all.begin() + std::min<size_t>(number * size, all.size()));
        EXPECT_EQ(page.at("list"), slice) << list << " page " << number << " of " << size;
        EXPECT_EQ(page.at("totalCount"), whole.at("totalCount")) << list;
      }
    }
  };
  for (const char* list : {"/app/user/list?", "/app/team/list?keyWord=&", "/app/team/list?keyWord=rk&",
                           "/app/team/list?keyWord=red%20lark&"}) {
    expect_slices(list);
  }
}

// A team ranks by its creator's level to play next, which lies one past the level last posted, and at most one past
// the game's last level; a level post stops at the last level.
TEST_F(ServerTest, ATeamScoreIsNoHigherThanItsCreatorCouldHave) {
  // The score kept is the smaller of the score sent and the kept level plus one. Ida posts level
  // 499 and sends 501, which becomes 500, while Hal's 7 is below that bound and stays. No level
  // posted counts as level 0, which allows a score of 1.
  const struct {
    const char* creator;
    std::optional<int> level_posted;
    int score_sent;
    int level_kept;
    int score_kept;
  } cases[] = {
      {"Eve", std::nullopt, INT32_MAX, 0, 1},
      {"Fay", 1, 1, 1, 1},
      {"Gus", 499, 500, 499, 500},
      {"Hal", 499, 7, 499, 7},
      {"Ida", 499, 501, 499, 500},
      {"Jon", 2999, INT32_MAX, 2999, 3000},
      {"Kim", 3000, 3001, 3000, 3001},
      {"Lea", INT32_MAX, INT32_MAX, 3000, 3001},
  };
  for (const auto& [creator, level_posted, score_sent, level_kept, score_kept] : cases) {
    const RemotePlayer player = NewPlayer(creator);
    // The level goes in before the team is founded, because the creator's level bounds the score
    // sent with the team.
    if (level_posted) player.Post("/app/user/update/level", {{"level", *level_posted}}).Data();
    EXPECT_EQ(player.Profile()["level"], level_kept) << creator;
    const int team = player.CreateTeam(creator + std::string("'s team"), score_sent);
    EXPECT_EQ(dan.Get(Path("/app/team/info/", team)).Data()["score"], score_kept) << creator;
  }
  // Kim's and Lea's teams tie at 3001 and keep the order of their ids; Jon's follows with 3000.
  EXPECT_THAT(Column(List(dan, "/app/team/list?pageNo=0&limit=3"), "teamName"),
              ElementsAre("Kim's team", "Lea's team", "Jon's team"));
}

TEST_F(ServerTest, CreatingMakesTheCallerLeaderAndOnlyMember) {
  // The id and the capacity sent here are ignored: the team gets an id of its own, and its
  // capacity is the number of its members, here 1.
  const json posted{
      {"id", foxes}, {"capacity", 40}, {"teamName", "Bats"}, {"teamType", "Open"}, {"requiredLevel", 100}};
  const json team = dan.Post("/app/team/save", posted).Data();
  EXPECT_NE(team["id"], foxes);
  EXPECT_TRUE(HasMembers(team, {{"capacity", 1}, {"teamName", "Bats"}, {"requiredLevel", 100}}));
  EXPECT_TRUE(HasMembers(dan.Profile(), {{"teamId", team["id"]}, {"isLeader", 1}, {"joinTeamTime", kStartText}}));

  // The minute sets Eve's joining time apart from Dan's, which is the starting time.
  Advance(1min);
  // Eve's level is 0 and the team asks for 100, yet the server lets her join.
  const json joined = NewPlayer("Eve").Post("/app/user/team/save", {{"teamId", team["id"]}}).Data();
  EXPECT_TRUE(HasMembers(joined, {{"teamId", team["id"]}, {"isLeader", 0}, {"joinTeamTime", "2025-03-07 09:06:00"}}));
  EXPECT_THAT(Column(List(ann, Path("/app/user/teams/list?teamId=", team["id"])), "isLeader"), ElementsAre(1, 0));
}

TEST_F(ServerTest, TheLeaderEditsAllButTheNameAndCanCloseTheTeam) {
  const json edit{{"teamType", "Close"}, {"teamDescribe", "Hush"}, {"image", "moon"}, {"requiredLevel", 50}};
  // The new name is added to a copy, so that the edit itself still lists just the members expected
  // to change.
  json posted = edit;
  posted["teamName"] = "Wolves";
  ann.Post(Path("/app/team/update/", foxes), posted).Data();

  const json team = dan.Get(Path("/app/team/info/", foxes)).Data();
  EXPECT_TRUE(HasMembers(team, edit));
  EXPECT_TRUE(HasMembers(team, {{"teamName", "Red Foxes"}, {"capacity", 2}}));
  EXPECT_TRUE(dan.Post("/app/user/team/save", {{"teamId", foxes}}).Refused());
}

TEST_F(ServerTest, RefusesTeamChangesWithoutTheRight) {
  const json edit{{"teamType", "Close"}};
  const struct {
    const char* what;
    const RemotePlayer& actor;
    std::string path;
    json body;
  } kCases[] = {
      {"founding a second team", bob, "/app/team/save", {{"teamName", "Bats"}, {"teamType", "Open"}}},
      {"joining a second team", bob, "/app/user/team/save", {{"teamId", owls}}},
      {"joining a missing team", dan, "/app/user/team/save", {{"teamId", 999}}},
      {"a member edits", bob, Path("/app/team/update/", foxes), edit},
      {"another leader edits", cat, Path("/app/team/update/", foxes), edit},
      {"a member removes", bob, "/app/team/kick_out", {{"kickOutUserId", ann.id}}},
      {"another leader removes", cat, "/app/team/kick_out", {{"kickOutUserId", bob.id}}},
      {"the leader removes herself", ann, "/app/team/kick_out", {{"kickOutUserId", ann.id}}},
      {"the leader removes a stranger", ann, "/app/team/kick_out", {{"kickOutUserId", dan.id}}},
      {"the leader removes nobody", ann, "/app/team/kick_out", {{"kickOutUserId", 99999}}},
  };
  // One snapshot around the whole table shows that no refused call changed anything on its way to
  // the refusal.
  const json before = Everything();
  for (const auto& [what, actor, path, body] : kCases) EXPECT_TRUE(actor.Post(path, body).Refused()) << what;
  EXPECT_EQ(Everything(), before);
}

TEST_F(ServerTest, AFullTeamIsFoundBySearchButNeitherOfferedNorJoined) {
  // Ann and Bob are already in the team, so counting from 2 to 49 adds 48 players and fills it to
  // 50.
  for (int members = 2; members < 50; ++members) NewPlayer("Fox " + std::to_string(members)).Join(foxes);
  EXPECT_TRUE(dan.Post("/app/user/team/save", {{"teamId", foxes}}).Refused());
  EXPECT_THAT(Column(dan.Get("/app/team/random/less/fifty").Data(), "id"), ElementsAre(owls));
  EXPECT_THAT(Column(List(dan, "/app/team/list?keyWord=Fox"), "capacity"), ElementsAre(50));

  // Removing Bob frees one place, and the join that was refused above now succeeds.
  ann.Post("/app/team/kick_out", {{"kickOutUserId", bob.id}}).Data();
  EXPECT_TRUE(HasMembers(bob.Profile(), {{"teamId", 0}, {"isLeader", 0}}));
  EXPECT_TRUE(dan.Post("/app/user/team/save", {{"teamId", foxes}}).Succeeded());
}

TEST_F(ServerTest, TheLongestStandingMemberTakesOverAndAnEmptyTeamGoes) {
  dan.Join(foxes);
  // Bob leaves and comes back after Dan has joined, so Dan is now the longer-standing member and
  // has to inherit the team, although Bob was in it first.
  bob.Post("/app/user/team/leave").Data();
  bob.Join(foxes);

  ann.Post("/app/user/team/leave").Data();
  EXPECT_TRUE(HasMembers(ann.Profile(), {{"teamId", 0}, {"isLeader", 0}}));
  EXPECT_EQ(dan.Profile()["isLeader"], 1);

  dan.Say(foxes, "Farewell");
  // Bob is listed twice on purpose: his first leave empties the team and deletes it, and leaving
  // again without a team still succeeds.
  for (const RemotePlayer* player : {&dan, &bob, &bob}) EXPECT_TRUE(player->Post("/app/user/team/leave").Succeeded());
  // Asking for a deleted team yields null data.
  EXPECT_TRUE(ann.Get(Path("/app/team/info/", foxes)).Data().is_null());
}

TEST_F(ServerTest, SearchesTeamNamesLiterally) {
  // The keyword goes into the address as it is, so callers have to percent-encode it.
  const auto found = [&](const std::string& keyword) {
    return Column(List(dan, "/app/team/list?pageNo=0&limit=50&keyWord=" + keyword), "teamName");
  };
  EXPECT_THAT(found(""), ElementsAre("Owls", "Red Foxes"));
  EXPECT_THAT(found("d%20fox"), ElementsAre("Red Foxes"));
  // These would find teams if the keyword were read as a pattern or as SQL: three underscores as
  // LIKE wildcards match any name of three characters or more. The last is a lone byte that is not
  // valid UTF-8.
  for (const char* keyword : {"%25", "___", "%27%20OR%201--", "%FF"}) EXPECT_THAT(found(keyword), IsEmpty()) << keyword;
}

// The teams kept for the keywords are bounded with the keywords themselves: a crowd of long keywords that find
// nothing, each asked once, holds no more than a few keywords that find many teams would.
TEST(KeywordMatchesTest, KeywordsThatFindNothingAreBoundedToo) {
  const TemporaryFolder folder("orvane-keywords");
  server::Database database(folder.path() / "team.db");
  server::CreateSchema(database);
  server::KeywordMatches matches;
  constexpr size_t kKeywords = 60'000;
  constexpr size_t kLength = 256;
  for (size_t i = 0; i < kKeywords; ++i) {
    // Padding the number with zeros to 256 characters makes the keywords both long and distinct.
    std::string keyword = fmt::format("{:0>{}}", i, kLength);
    matches.Keep(database, keyword, {});
    // An empty result that is kept is found as a non-null pointer, which tells it from a keyword
    // that is not kept.
    ASSERT_NE(matches.Find(database, keyword), nullptr) << "the newest keyword is kept";
  }
  // Keyword text is weighed in units of a team id: 256 characters count as 32 ids of 8 bytes, so
  // the keywords alone have to stay within the bound for ids.
  EXPECT_LE(matches.keywords() * kLength / sizeof(int64_t), server::KeywordMatches::kMostKept);
  EXPECT_LE(matches.kept(), server::KeywordMatches::kMostKept);

  // Those that find teams are kept as before, until a team comes or goes.
  matches.Keep(database, "Rockets", {3, 1, 2});
  ASSERT_NE(matches.Find(database, "Rockets"), nullptr);
  // The ids come back in the order they were given, not sorted.
  EXPECT_THAT(*matches.Find(database, "Rockets"), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace orvane
