/*
 * Plays clips on a small rig and checks poses, queues, speed and followers, then the lifetime of
 * particle emitters. Time and drawing are separate here: Wait moves the clips and their callbacks
 * on, while the parts take their pose in PrepareToDraw, so tests that read a pose go through
 * BodyAfter.
 */
#include "engine/animation/rig.h"

#include "engine/animation/particles.h"
#include "engine/scene/built.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class RigTest : public EngineTest {
 protected:
  RigTest() {
    rig_.Define("rise", {1, {{"body", Channel::kY, {{0, 0}, {1, 100, Ease::kLinear}}}}});
    rig_.Define("pop", clips::Pop("body", 0.5));
  }

  const Node& BodyAfter(double seconds) {
    Wait(seconds);
    app().PrepareToDraw();
    return body_;
  }

  Rig& rig_ = root().AddChild("otter").Add<Rig>();
  // This place and scale are the rest pose: "rise" adds to the 20, and "pop" multiplies the 2.
  Node& body_ = *Group(rig_, "body").At(5, 20).Scale(2);
};

TEST_F(RigTest, PosesCountFromTheRestPoseAndHoldAtTheEnd) {
  rig_.Play("rise");
  EXPECT_NEAR(BodyAfter(0.5).position().y, 70, 0.01);
  EXPECT_EQ(BodyAfter(3).position(), Vec2(5, 120));

  rig_.Play("pop");
  // A new clip starts from the rest pose, so the height that "rise" left is gone although "pop"
  // only scales.
  EXPECT_EQ(BodyAfter(0).scale(), Vec2(0, 0));
  EXPECT_EQ(body_.position(), Vec2(5, 20));
  // Moved while no channel of the clip drives its position, the part gets a new rest place. The
  // loop then counts from 300: a quarter into its third round it is at 300 + 25.
  body_.SetPosition({0, 300});
  EXPECT_EQ(BodyAfter(1).scale(), Vec2(2, 2));

  rig_.Loop("rise");
  EXPECT_NEAR(BodyAfter(2.25).position().y, 325, 0.01);
  rig_.Stop();
  EXPECT_EQ(BodyAfter(1).position(), Vec2(0, 300));
}

TEST_F(RigTest, QueuedClipsFollowTheRoundAndReportWithoutBeingDrawn) {
  double done_at = 0;
  rig_.Play("pop", [] { ADD_FAILURE() << "a replaced clip reported its end"; });
  rig_.Loop("rise");
  Wait(1.5);
  // Queued 1.5 seconds in, "pop" waits for the round to end at 2.0 and lasts 0.5, so it reports at
  // 2.5, though nothing is drawn meanwhile.
  rig_.Queue("pop", [&] { done_at = GameTime(); });
  rig_.QueueLoop("rise");
  Wait(0.4);
  EXPECT_EQ(rig_.current(), "rise");
  Wait(0.2);
  EXPECT_EQ(rig_.current(), "pop");
  Wait(2);
  EXPECT_EQ(rig_.current(), "rise");
  EXPECT_NEAR(done_at, 2.5, 0.02);
}

TEST_F(RigTest, AChangeOfSpeedKeepsThePoseAndMovesTheEnd) {
  bool done = false;
  rig_.Play("rise", [&] { done = true; });
  Wait(0.5);
  rig_.SetSpeed(0);
  EXPECT_NEAR(BodyAfter(2).position().y, 70, 0.01);
  // Half of the clip is left, which takes 0.25 seconds at double speed: not over after 0.2, over
  // after 0.3.
  rig_.SetSpeed(2);
  Wait(0.2);
  EXPECT_FALSE(done);
  Wait(0.1);
  EXPECT_TRUE(done);
}

// A copy made while a clip plays keeps with its part from the next pose on, and after the clip has ended.
TEST_F(RigTest, AFollowerTakesItsPartsPoseFromTheNextFrameDrawn) {
  Node& copy = *Group(rig_, "copy");
  rig_.Play("rise");
  BodyAfter(0.5);
  rig_.Follow("body", "copy");
  EXPECT_EQ(copy.position(), Vec2(0, 0));
  BodyAfter(0);
  EXPECT_EQ(copy.position(), body_.position());
  EXPECT_EQ(copy.scale(), Vec2(2, 2));
  EXPECT_EQ(BodyAfter(3).position(), Vec2(5, 120));
  EXPECT_EQ(copy.position(), Vec2(5, 120));

  rig_.Follow("body", "gone");
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(RigTest, AnUnknownClipOrPartIsAFault) {
  EXPECT_THROW(rig_.Play("dance"), Fault);
  rig_.Define("wag", clips::Sway("tail")).Loop("wag");
  BodyAfter(0.1);
  BodyAfter(0.1);
  // The missing part is reported once, not again at the second drawn frame.
  EXPECT_EQ(TakeFaults(), 1);
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AnEmitterGoesWithItsLastParticleUnlessItIsEndless) {
  const Handle<Node> timed = EmitParticles(root(), {0, 0}, {.rate = 10, .duration = 1, .life = {0.2f, 0.5f}});
  const Handle<Node> endless = EmitParticles(root(), {0, 0}, {.rate = 10});
  // The last particle is born by 1.0 and lives 0.5 at most, so the timed emitter must be gone when
  // it is checked at 1.6. Without a duration an emitter never ends by itself.
  Wait(1.4);
  EXPECT_TRUE(timed);
  Wait(0.2);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(endless);
}

}  // namespace
}  // namespace orvane
