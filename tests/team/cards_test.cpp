#include "engine/core/calendar.h"
#include "engine/storage/record.h"
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

constexpr size_t kAskedCard = 2 * 9 + 6;  // 30007: the seventh card of the third set.

class CardsTest : public TeamPlayTest {
 protected:
  int Copies() { return Get("PasterConfigs.dataList")[kAskedCard].AsInt(); }
  void SetCopies(int copies) {
    JsonValue cards = JsonValue::Array();
    const JsonValue held = Get("PasterConfigs.dataList");
    for (size_t card = 0; card < held.size(); ++card) cards.Append(card == kAskedCard ? JsonValue(copies) : held[card]);
    Set("PasterConfigs.dataList", cards);
  }
};

TEST_F(CardsTest, AGivenCardArrivesOnceAndItsThanksReachTheGiver) {
  FoundFoxesWithB();

  Play("A");
  Run(R"(home quiet
tap teamTab
until requestCardBtn
wait 1
tap requestCardBtn
wait 1
tap card30007
tap RequestCard/bg/footer/requestBtn
until askCardItem_own 3)");
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(TextOf("cardTime"), "24h 0m");
  Run("wait 2\ntap requestCardBtn\nexpect \"text:You have to wait to request card again.\"\nexpect no RequestCard");

  Play("B");
  Run("home quiet");
  SetCopies(2);
  // The album reads its file at the start of the game.
  Run("restart\nhome quiet\ntap teamTab\nuntil askCardItem 3\ntap askCardItem/giveBtn\nuntil \"text:Card successfully "
      "gifted!\" 3");
  EXPECT_EQ(Copies(), 1);

  Play("A");
  Run("home\nuntil CardReceived 5");
  EXPECT_EQ(Copies(), 1);
  Run("tap thanksBtn\nwait 2\nhome\nwait 3\nexpect no CardReceived");
  EXPECT_EQ(Copies(), 1);

  Play("B");
  Run("home quiet\ntap teamTab\nwait 3");
  const std::string page = Run("tree");
  EXPECT_TRUE(page.find("Thanks for the card!") != std::string::npos || page.find("you rock!") != std::string::npos)
      << page;
}

// Card ids come from other players. One that names no card of the album gets no row and changes nothing.
TEST_F(CardsTest, ARequestForNoCardOfTheAlbumGetsNoRow) {
  CreateFoxes();
  const int foxes = TeamNamed("Foxes")["id"];
  const RemotePlayer bob = Remote("Bob");
  bob.Join(foxes);
  for (const char* id : {"abc", "3e4", "-10001", "110001", "10010", "10000", "99999999999", "30007x"}) {
    bob.AskForCard(foxes, id);
  }
  // One of the player's own, given by Bob, would otherwise be put in the album.
  const int own = SameDevice(Get("UserConfig.userInfo.loginId").AsString()).AskForCard(foxes, "110001");
  bob.Post("/app/team/gift/fulfill", {{"id", own}}).Data();
  const JsonValue album = Get("PasterConfigs.dataList");
  Run("home quiet\ntap teamTab\nuntil messageBtn 3\nwait 2\nexpect no askCardItem");

  bob.AskForCard(foxes, "30007");
  Run("wait 46\nexpect askCardItem");
  EXPECT_EQ(Get("PasterConfigs.dataList"), album);
  EXPECT_FALSE(Visible("CardReceived"));
}

// A request that no one has answered is withdrawn once more than a day has passed since it was made, by however little.
// Each home scene sets the row up anew, and so looks again; from the time set here, that takes a tenth of a second.
TEST_F(CardsTest, AnUnansweredRequestIsWithdrawnAsSoonAsADayIsOver) {
  CreateFoxes();
  const int foxes = TeamNamed("Foxes")["id"];
  SameDevice(Get("UserConfig.userInfo.loginId").AsString()).AskForCard(foxes, "30007");
  for (const auto& [age, withdrawn] : {std::pair{kSecondsPerDay - 0.5, 0}, std::pair{double{kSecondsPerDay}, 1}}) {
    Set("UserConfig.requestPotionTime", ToJson(Calendar()->Now().AddSeconds(-age)));
    Run("home quiet\ntap teamTab\nuntil askCardItem_own 3\nwait 1");
    EXPECT_EQ(Sent("/app/team/gift/delete"), withdrawn) << age;
  }
}

}  // namespace
}  // namespace orvane
