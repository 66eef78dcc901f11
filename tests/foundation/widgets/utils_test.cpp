/*
 * Steps number rolls, a reward effect, coin flights and day counts through simulated time and
 * checks what they show at chosen moments. A roll comes back as a Task that moves on while Frame()
 * is called, so the tests loop until it stops running; effects that hand back nothing are sampled
 * after Wait(), and each check counts on the waits before it adding up. The Bezier and JSON tests
 * at the end need no scene and are plain TESTs.
 */
#include "foundation/util/utils.h"

#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/util/bezier_utils.h"
#include "foundation/util/vector2_int_new.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

using UtilsTest = WidgetTest;

TEST_F(UtilsTest, NumbersRollInTheirOwnSteps) {
  const struct {
    decltype(&Utils::RollNumber) roll;
    int start, end;
    // Counts the empty text that `seen` starts with: 100 to 160 goes by twos, so 30 numbers from
    // 102 to 160 make 31 texts. From 100 to 145 it goes by ones; thirty steps reach 130 and a jump
    // to 145 makes 32. RollNumber from 20 down to 10 goes to its end in one change.
    size_t texts;
    std::string before_last;
  } rolls[] = {
      {Utils::RollNumber, 100, 160, 31, "158!"}, {Utils::RollNumber, 100, 145, 32, "130!"},
      {Utils::RollNumber, 10, 20, 11, "19!"},    {Utils::RollNumber, 20, 10, 2, ""},
      {Utils::RollNumber2, 5, 10, 6, "9!"},      {Utils::RollNumber3, 100, 0, 21, "5!"},
  };
  for (const auto& [roll, start, end, texts, before_last] : rolls) {
    SCOPED_TRACE(fmt::format("{} to {}", start, end));
    const Handle<Label> label = kit::Text(root(), "number", kit::kNumber);
    std::vector<std::string> seen = {""};
    for (const Task task = roll(label, "{0}!", start, end); task.running();) {
      Frame();
      if (label->text() != seen.back()) seen.push_back(label->text());
    }
    // Must stop the test on a mismatch, because `texts - 2` below would index past a shorter list.
    ASSERT_EQ(seen.size(), texts);
    EXPECT_EQ(seen[texts - 2], before_last);
    EXPECT_EQ(seen.back(), fmt::format("{}!", end));
  }
}

// A roll's waits follow one another without rounding each up to a step, so it lasts what they add up to.
TEST_F(UtilsTest, ARollLastsWhatItsWaitsAddUpTo) {
  const struct {
    decltype(&Utils::RollNumber) roll;
    int start, end;
    // Whole frames, sixty to the second. Twenty waits of 0.04 s make 0.8 s, or 48 frames; each is
    // 2.4 frames long, so rounding every one up to 3 would give 60.
    int steps;
  } rolls[] = {
      {Utils::RollNumber2, 5, 10, 30},   // 0.1 s apart.
      {Utils::RollNumber2, 0, 240, 30},  // Four a step, still half a second.
      {Utils::RollNumber3, 100, 0, 48},  // Twenty waits of 0.04 s.
  };
  for (const auto& [roll, start, end, steps] : rolls) {
    const Handle<Label> label = kit::Text(root(), "number", kit::kNumber);
    int frames = 0;
    for (const Task task = roll(label, "{0}", start, end); task.running(); ++frames) Frame();
    EXPECT_EQ(frames, steps) << start << " to " << end;
    EXPECT_EQ(label->text(), std::to_string(end));
  }
}

// The roll polls a frame at a time; the swell it ends on still takes its 0.2 s from there.
TEST_F(UtilsTest, ARollEndsOnASwellThatPlaysOut) {
  const Handle<Label> label = kit::Text(root(), "number", kit::kNumber);
  for (const Task task = Utils::RollNumber(label, "{0}", 100, 160); task.running();) Frame();
  // The task has already ended here, so the swell has to play on without it: 1.1 halfway through
  // its 0.2 s, then back to 1.
  Wait(0.1);
  EXPECT_FLOAT_EQ(label->node().scale().x, 1.1f);
  Wait(0.1);
  EXPECT_FLOAT_EQ(label->node().scale().x, 1);
}

TEST_F(UtilsTest, DatesCountMidnightsAndTextsCountFullDays) {
  const DateTime evening(2026, 3, 1, 23, 59);
  const DateTime night(2026, 3, 2, 0, 1);
  EXPECT_EQ(Utils::ContnueDays(night, evening), 1);
  EXPECT_EQ(Utils::ContnueDays(evening, night), -1);
  // From 27 February to 2 March is three midnights, as February 2026 has 28 days.
  EXPECT_EQ(Utils::ContnueTime(night, 2026, 2, 27), 3);
  // As texts the two moments are compared by full days. They lie two minutes apart, so either
  // order gives 0, and the same two minutes are 0.033 hours below.
  EXPECT_EQ(Utils::ContnueTime(night.ToString(), evening.ToString()), 0);
  EXPECT_EQ(Utils::ContnueTime(evening.ToString(), night.ToString()), 0);
  EXPECT_NEAR(Utils::ContnueTimeHour(night, evening), 0.033, 0.001);
}

TEST_F(UtilsTest, AWonRewardHoldsThenRisesAsItFadesAndGoes) {
  Node& won = root().AddChild("won");
  Utils::PopAndFloatAway(won, {.scale = 1.3f, .seconds = 0.6, .rise = 120, .fade_delay = 0.2});
  Wait(0.45);
  EXPECT_FLOAT_EQ(won.scale().x, 1.3f);
  EXPECT_FLOAT_EQ(won.position().y, 0);
  Wait(0.25);  // Into the rise, before the fade.
  EXPECT_GT(won.position().y, 0);
  EXPECT_FLOAT_EQ(won.alpha(), 1);
  // Taken while the node still exists: the next wait outlasts the effect, after which `won` refers
  // to a destroyed node and only the handle can be asked.
  const Handle<Node> shown = won;
  Wait(0.5);
  EXPECT_FALSE(shown);
}

TEST_F(UtilsTest, FlyingCoinsTellTheCounterOnceAndLeaveNothingBehind) {
  int changes = 0;
  EventManager::AddEventListener(events::kChangeCoin, root(), [&] { ++changes; });
  // These four calls together may raise the coin event once, and not within the first 0.9 s.
  // Whatever they put under the popup roots has to be gone at the end.
  Utils::FlyCoin({0, 0}, 50);
  Utils::FlyCoin({0, 0}, 0);
  Utils::FlyExp({0, 0}, 5);
  Utils::ShowGuideTip2("Saved");
  Wait(0.9);
  EXPECT_EQ(changes, 0);
  Wait(1.5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(OpenPopupCount(), 0);
}

TEST(BezierUtilsTest, APathLeavesOutItsStartAndReachesItsEnd) {
  const std::vector<Vec2> path = BezierUtils::Bezier2Path({0, 0}, {50, 100}, {100, 0});
  ASSERT_EQ(path.size(), 50u);
  // The first point is at t = 1/50 = 0.02: x = 2 * 0.02 * 0.98 * 50 + 0.0004 * 100 = 2 and y = 2 *
  // 0.02 * 0.98 * 100 = 3.92.
  EXPECT_NEAR(glm::distance(path.front(), {2, 3.92f}), 0, 1e-4);
  EXPECT_EQ(path.back(), Vec2(100, 0));
  // Index 24 is t = 25/50 = 0.5, where the four weights are 1/8, 3/8, 3/8 and 1/8: x = 30 + 10 and
  // y = 30 + 30.
  EXPECT_EQ(BezierUtils::Bezier3Path({0, 0}, {0, 80}, {80, 80}, {80, 0})[24], Vec2(40, 60));
}

TEST(Vector2IntNewTest, SavesItsFieldsAsXThenY) {
  // The merge board's save holds its seed cell in this form.
  EXPECT_EQ(ToJson(Vector2IntNew{6, 1}).ToText(), R"({"x":6,"y":1})");
  Vector2IntNew read;
  // The keys come in the other order here, so fields have to be matched by name and not by place.
  ASSERT_TRUE(FromJsonText(R"({"y":4,"x":2})", read));
  EXPECT_EQ(read, (Vector2IntNew{2, 4}));
}

}  // namespace
}  // namespace orvane
