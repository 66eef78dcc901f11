/*
 * Checks the server's team feed as players see it: chat, lives, orders and card requests.
 * FeedPaths gives a team's four lists in that order, and the tests pick one by its index. Players
 * post or change items, then read the lists, totals or details back, and what a player has no
 * right to do must be refused. At the start ann and bob share the team foxes, cat belongs to owls
 * and dan has no team.
 */
#include "tests/server/server_fixture.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST_F(ServerTest, OnlyMembersReadTheFeedAndTheyGetEmptyLists) {
  for (const std::string& path : FeedPaths(foxes)) {
    EXPECT_EQ(List(bob, path), json::array()) << path;
    EXPECT_TRUE(cat.Get(path).Refused()) << path;
  }
  // dan has no team, and asking for team 0 must not pass for membership in it.
  for (const std::string& path : FeedPaths(0)) EXPECT_TRUE(dan.Get(path).Refused()) << path;
}

TEST_F(ServerTest, TheServerFillsInWhoPostedAndWhen) {
  // The profile is changed first, so that the avatar 5 and the golden pass found in the lists can
  // only come from there: the body posted below names neither.
  bob.Post("/app/user/update", {{"avatar", 5}, {"isGoldenPass", 1}});
  // One body goes to all four addresses. The id, user, time and help count it names must not be
  // taken over, while the text, the card and the remark are the poster's to choose.
  const json forged{{"teamId", foxes}, {"id", 77},          {"userId", ann.id},       {"userName", "Ann"},
                    {"helpCount", 5},  {"time", "1999"},    {"toUserId", "3"},        {"amount", 1},
                    {"descn", "Hi"},   {"cardId", "30007"}, {"remark", "dream_pass"}, {"orderType", "GIFT_BAG"}};
  const json line = bob.Post("/app/chat/save", forged).Data();
  const json lives = bob.Post("/app/lives/save", forged).Data();
  const json card = bob.Post("/app/team/gift/request", forged).Data();
  bob.Post("/app/order/save", forged).Data();

  std::vector<json> listed;
  for (const std::string& path : FeedPaths(foxes)) {
    listed.push_back(List(ann, path).at(0));
    EXPECT_TRUE(HasMembers(listed.back(), {{"id", 1},
                                           {"teamId", foxes},
                                           {"time", kStartText},
                                           {"userId", bob.id},
                                           {"userName", "Bob"},
                                           {"avatar", 5},
                                           {"isGoldenPass", 1}}));
  }
  // The answer to a post equals the item that the list then shows; the order's answer is left out
  // of the comparison.
  EXPECT_THAT(listed, ElementsAre(line, lives, testing::_, card));
  EXPECT_EQ(line["descn"], "Hi");
  EXPECT_EQ(lives["helpCount"], 0);
  EXPECT_TRUE(HasMembers(listed[2], {{"remark", "dream_pass"}, {"createTime", kStartText}}));
  EXPECT_TRUE(HasMembers(card, {{"cardId", "30007"}, {"toUserId", ""}}));
}

TEST_F(ServerTest, ListsHoldTheNewestThirtyAndTheCallersOwnRequest) {
  const int own_lives = ann.AskForLives(foxes);
  const int own_card = ann.AskForCard(foxes, "10001");
  // With 32 messages the oldest two drop out, so the chat runs from 3 to 32. The requests number
  // 33 with ann's, and hers, the oldest, keeps one of the thirty places in her own list, which
  // leaves 29 for bob's.
  for (int i = 1; i <= 32; ++i) {
    bob.Say(foxes, std::to_string(i));
    bob.AskForLives(foxes);
    bob.AskForCard(foxes, "10002");
  }
  const auto paths = FeedPaths(foxes);
  const json chat = List(ann, paths[0]);
  ASSERT_EQ(chat.size(), 30u);
  EXPECT_EQ(chat.front()["descn"], "3");
  EXPECT_EQ(chat.back()["descn"], "32");

  for (const auto& [path, own] : {std::pair(paths[1], own_lives), std::pair(paths[3], own_card)}) {
    const json list = List(ann, path);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front()["id"], own);
    EXPECT_EQ(list.back()["id"], own + 32);
    EXPECT_EQ(List(bob, path).front()["userId"], bob.id);
  }
}

// Each list's total follows its items as they come and go, team by team.
TEST_F(ServerTest, EachListsTotalFollowsItsItems) {
  const auto totals = [&](const RemotePlayer& reader, int team) {
    std::vector<json> counted;
    for (const std::string& path : FeedPaths(team)) counted.push_back(reader.Get(path).Data().at("totalCount"));
    return counted;
  };
  for (int i = 0; i < 3; ++i) bob.Say(foxes, "Hi");
  ann.Say(foxes, "Hello");
  cat.Say(owls, "Hoot");
  const int lives = bob.AskForLives(foxes);
  const int card = ann.AskForCard(foxes, "10001");
  bob.AskForCard(foxes, "10002");
  ann.Post("/app/order/save", {{"orderType", "GIFT_BAG"}, {"amount", 1}, {"remark", "dream_pass"}}).Data();
  // In the order of the paths: three messages by bob and one by ann, one lives request, one order,
  // two card requests.
  EXPECT_THAT(totals(ann, foxes), ElementsAre(4, 1, 1, 2));
  EXPECT_THAT(totals(cat, owls), ElementsAre(1, 0, 0, 0));

  bob.Post(Path("/app/lives/delete/", lives)).Data();
  ann.Post("/app/team/gift/delete", {{"id", card}}).Data();
  EXPECT_THAT(totals(ann, foxes), ElementsAre(4, 0, 1, 1));
  // A request outlives its team, and stays counted there.
  bob.Post("/app/user/team/leave").Data();
  EXPECT_THAT(totals(ann, foxes), ElementsAre(4, 0, 1, 1));
  EXPECT_THAT(totals(cat, owls), ElementsAre(1, 0, 0, 0));
}

TEST_F(ServerTest, APotionRequestTakesFiveHelpsAndPaysOnce) {
  const int request = ann.AskForPotions(foxes);
  const std::string help = Path("/app/lives/", request, "/help");
  const std::string claim = Path("/app/lives/delete/", request);
  for (const char* name : {"Eve", "Fay", "Gus", "Hal", "Ivy"}) {
    // The owner tries before each help, thus with 0 to 4 helps given, and is refused each time;
    // the claim passes only after the fifth.
    EXPECT_TRUE(ann.Post(claim).Refused());
    const RemotePlayer helper = NewPlayer(name);
    helper.Join(foxes);
    helper.Post(help).Data();
  }
  // bob is a teammate who has not helped yet, so it is the full count that shuts him out.
  EXPECT_TRUE(bob.Post(help).Refused());
  EXPECT_EQ(List(bob, FeedPaths(foxes)[1])[0]["helpCount"], 5);

  const json helps = ann.Get(help + "s").Data();
  EXPECT_THAT(Column(helps, "id"), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_TRUE(HasMembers(helps[0], {{"livesId", request}, {"userName", "Eve"}, {"type", 0}, {"isUse", false}}));

  EXPECT_TRUE(ann.Post(claim).Succeeded());
  EXPECT_TRUE(ann.Post(claim).Refused());
}

TEST_F(ServerTest, AGivenCardWaitsForItsOwnerEvenInAnotherTeam) {
  const int request = ann.AskForCard(foxes, "30007");
  bob.Post("/app/team/gift/fulfill", {{"id", request}}).Data();
  ann.Post("/app/user/team/leave");
  bob.Post("/app/user/team/leave");
  ann.Join(owls);

  // The request was made in foxes, which both players have left, yet ann finds it in the list of
  // her new team and can still take the card.
  EXPECT_THAT(Column(List(ann, FeedPaths(owls)[3]), "id"), ElementsAre(request));
  const std::string details = Path("/app/team/gift/info/", request);
  EXPECT_TRUE(HasMembers(ann.Get(details).Data(),
                         {{"toUserId", std::to_string(bob.id)}, {"toUserName", "Bob"}, {"toUserAvatar", 1}}));
  ann.Post("/app/team/gift/delete", {{"id", request}}).Data();
  EXPECT_TRUE(ann.Get(details).Refused());
}

TEST_F(ServerTest, AnOrderGoesToThePostersOwnTeam) {
  // The body asks for owls, but bob belongs to foxes, and that decides where the order lands.
  bob.Post("/app/order/save", {{"teamId", owls}, {"remark", "dream_pass"}, {"amount", 1}}).Data();
  EXPECT_EQ(List(ann, FeedPaths(foxes)[2]).size(), 1u);
  EXPECT_EQ(List(cat, FeedPaths(owls)[2]), json::array());
}

TEST_F(ServerTest, RefusesFeedChangesWithoutTheRight) {
  const int lives = ann.AskForLives(foxes);
  const json card{{"id", ann.AskForCard(foxes, "30007")}};
  const std::string help = Path("/app/lives/", lives, "/help");
  // Puts one help by bob on record, which the case of helping twice needs.
  bob.Post(help).Data();
  const struct {
    const char* what;
    const RemotePlayer& actor;
    std::string path;
    json body;
  } kCases[] = {
      {"chat in another team", cat, "/app/chat/save", {{"teamId", foxes}, {"descn", "Hi"}}},
      {"lives from another team", cat, "/app/lives/save", {{"teamId", foxes}}},
      {"a card without a team", dan, "/app/team/gift/request", {{"teamId", 0}, {"cardId", "30007"}}},
      {"an order without a team", dan, "/app/order/save", {{"remark", "dream_pass"}}},
      {"helping oneself", ann, help},
      {"helping twice", bob, help},
      {"helping another team", cat, help},
      {"deleting a teammate's request", bob, Path("/app/lives/delete/", lives)},
      {"giving oneself a card", ann, "/app/team/gift/fulfill", card},
      {"giving another team a card", cat, "/app/team/gift/fulfill", card},
      {"deleting a teammate's card request", bob, "/app/team/gift/delete", card},
      {"deleting a missing request", ann, "/app/lives/delete/999"},
      {"deleting a missing card request", ann, "/app/team/gift/delete", {{"id", 999}}},
      {"giving a missing card request", bob, "/app/team/gift/fulfill", {{"id", 999}}},
      {"helping a missing request", bob, "/app/lives/999/help"},
  };
  // Taken after the setup, so that the comparison at the end shows that the refused posts changed
  // nothing, beyond having been answered with a refusal.
  const json before = Everything();
  for (const auto& [what, actor, path, body] : kCases) EXPECT_TRUE(actor.Post(path, body).Refused()) << what;
  // Who helped is not for every teammate to read: bob is refused although he gave the help
  // himself.
  EXPECT_TRUE(bob.Get(help + "s").Refused());
  EXPECT_TRUE(cat.Get(Path("/app/team/gift/info/", card["id"])).Refused());
  EXPECT_EQ(Everything(), before);
}

}  // namespace
}  // namespace orvane
