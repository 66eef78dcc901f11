#include <string>

#include "tests/support/game_test.h"

namespace orvane {
namespace {

// Three lives from teammates, a potion help and a life already collected; the popup lists the first three.
constexpr const char* kHelps = R"([
  {"id":7,"livesId":3,"helpUserId":20002,"createTime":"2026-03-03 11:00:00","userName":"Bea","isUse":false,"type":0},
  {"id":8,"livesId":3,"helpUserId":20003,"createTime":"2026-03-03 11:00:00","userName":"Cal","isUse":false,"type":0},
  {"id":10,"livesId":3,"helpUserId":20004,"createTime":"2026-03-03 11:00:00","userName":"Dee","isUse":false,"type":0},
  {"id":9,"livesId":4,"helpUserId":20003,"createTime":"2026-03-03 11:00:00","userName":"Pot","isUse":false,"type":1},
  {"id":6,"livesId":2,"helpUserId":20003,"createTime":"2026-03-03 10:00:00","userName":"Old","isUse":true,"type":0}])";

class FreeLivesTest : public GameTest {
 protected:
  void OpenWithLives(int lives) {
    Run("home quiet");
    Set("UserConfig.helpInfoList", JsonValue::Parse(kHelps).value());
    Set("GameConfig.walletData.energy", JsonValue(lives));
    Run("tap lifeBar\nuntil MoreLives 3\ntap freeBtn\nuntil FreeLives 3");
  }

  bool Used(int help) {
    const JsonValue helps = Get("UserConfig.helpInfoList");
    for (const JsonValue& entry : helps.items()) {
      if (entry["id"].AsInt() == help) return entry["isUse"].AsBool();
    }
    ADD_FAILURE() << "no help " << help;
    return false;
  }
};

TEST_F(FreeLivesTest, QuickTapsCollectEachLifeOnceAndNoneBeyondTheMost) {
  OpenWithLives(3);
  EXPECT_FALSE(Visible("text:Pot"));
  EXPECT_FALSE(Visible("text:Old"));
  // A second tap of Bea's row does nothing; Cal's starts a second heart, and Dee's finds the lives full with both
  // on their way.
  Run("tap LiveItem/addBtn\ntap LiveItem/addBtn\ntap at:523,611\nwait 0.1\ntap at:523,722");
  Run("expect \"text:Your lives are full.\"");
  Run("wait 2");
  EXPECT_EQ(Get("GameConfig.walletData.energy").AsInt(), 5);
  EXPECT_TRUE(Used(7));
  EXPECT_TRUE(Used(8));
  EXPECT_FALSE(Used(10));
  EXPECT_FALSE(Used(9));
  EXPECT_TRUE(Visible("text:Dee"));
  EXPECT_FALSE(Visible("text:Bea"));
}

TEST_F(FreeLivesTest, ALifeOnItsWayIsPaidAndRecordedWhenThePopupCloses) {
  OpenWithLives(0);
  Run("tap LiveItem/addBtn\nexpect sound coin_appear\ntap FreeLives/bg/closeBtn\nwait 2\nexpect no FreeLives");
  EXPECT_EQ(Get("GameConfig.walletData.energy").AsInt(), 1);
  EXPECT_TRUE(Used(7));
  EXPECT_FALSE(Used(8));

  // Reopened, the popup lists only what is left.
  Run("restart\nhome quiet");
  Set("GameConfig.walletData.energy", JsonValue(0));
  Run("tap lifeBar\nuntil MoreLives 3\ntap freeBtn\nuntil FreeLives 3\nexpect text:Cal\nexpect no text:Bea");
}

// The heart pays on arrival, then fades for a tenth of a second; only then is the list built again without its row.
TEST_F(FreeLivesTest, ALifeIsPaidWhenItsHeartArrivesAndItsRowGoesOnceTheHeartHasFaded) {
  OpenWithLives(0);
  Run("tap LiveItem/addBtn\nwait 1.05");
  EXPECT_EQ(Get("GameConfig.walletData.energy").AsInt(), 1);
  EXPECT_TRUE(Used(7));
  EXPECT_TRUE(Visible("text:Bea"));
  Run("wait 0.1");
  EXPECT_FALSE(Visible("text:Bea"));
  EXPECT_TRUE(Visible("text:Cal"));
}

}  // namespace
}  // namespace orvane
