/*
 * Plays the board's visual effects and checks that they clean up after themselves, appear in the
 * right place and keep their order. Effects are started through one shared AlgorithmAction and
 * hang below the board's action root, so that root's children and the pool's idle objects tell
 * what is left over. A field must be entered before any effect is shown. The animation tests read
 * the scene at fixed times after the start, so they depend on the lengths of the animations.
 */
#include "board/effects/algorithm_action.h"
#include "board/pieces/element_special_ctrl.h"
#include "board/scene/object_pool_manager.h"
#include "engine/animation/rig.h"
#include "tests/board/specials_test.h"

namespace orvane {
namespace {

using BoardEffectTest = SpecialsTest;

TEST_F(BoardEffectTest, EveryEffectIsInTheCatalogAndEndsByItself) {
  using A = AlgorithmAction;
  Enter(Field());
  A& action = A::Instance();
  // Both counts are taken before the first effect, as the field may already have children here and
  // idle objects in the pool.
  const int resting = board().m_ActionRoot->child_count();
  const int pooled = ObjectPoolManager::Instance().idle_count();

  // The effects are listed as member pointers and grouped by their parameters, so one loop can
  // start them all. The list is kept by hand: an effect that is not in it is not checked.
  for (void (A::*show)(Cell) : std::initializer_list<void (A::*)(Cell)>{&A::BuildAction,        &A::RowAction,
                                                                        &A::ColAction,          &A::BombAction,
                                                                        &A::BigBombAction,      &A::RayHit,
                                                                        &A::FlyAction,          &A::FlyHit,
                                                                        &A::HammerAction,       &A::PawAction,
                                                                        &A::CarrotAction,       &A::PigAction,
                                                                        &A::PigAction1,         &A::PigAction2,
                                                                        &A::RingBoxAction,      &A::RingBoxOpenAction,
                                                                        &A::FlowerPotAction,    &A::FlowerPotAction2,
                                                                        &A::RoctAction,         &A::OvenAction,
                                                                        &A::BagAction1,         &A::BagAction2,
                                                                        &A::LanternAction,      &A::PizzaAction1,
                                                                        &A::PizzaAction2,       &A::RocketAction,
                                                                        &A::ChickEggAction,     &A::ChickEggAction2,
                                                                        &A::StoneAction,        &A::RulerAction1,
                                                                        &A::RulerAction2,       &A::SteelRulerAction,
                                                                        &A::SteelRulerAction2,  &A::IceAction,
                                                                        &A::IceAction2,         &A::KeyFrameAction,
                                                                        &A::KeyFrameAction2,    &A::CandyVanAction,
                                                                        &A::BubbleAction,       &A::MacalonAction,
                                                                        &A::GuojiangboxAction1, &A::GuojiangboxAction2,
                                                                        &A::GuojiangboxAction3, &A::XianrenzhangAction,
                                                                        &A::BookShelfAction1,   &A::BookShelfAction2,
                                                                        &A::BookShelfAction3,   &A::GrassAction0,
                                                                        &A::TrunkAction1,       &A::TrunkAction2,
                                                                        &A::TrunkAction3,       &A::ChickHouseAction1,
                                                                        &A::ChickHouseAction2,  &A::LampFrameAction,
                                                                        &A::CactusAction,       &A::JellyDuckAction,
                                                                        &A::AlienAction,        &A::GrassAction,
                                                                        &A::GrassAction4,       &A::GrassAction5,
                                                                        &A::GrassPurpleAction,  &A::LfloorAction2,
                                                                        &A::NituAction,         &A::JamBgAction,
                                                                        &A::RoofAction,         &A::CageAction}) {
    (action.*show)(kMiddle);
  }
  // These take a point and not a cell, so they need a list of their own type.
  for (void (A::*show)(Vec2) :
       {&A::PorconBagAction, &A::MedcineDoneAction, &A::GrassAction1, &A::GrassAction2, &A::GrassAction3,
        &A::BasketBallAction1, &A::BasketBallAction2, &A::BallJumpAction, &A::PorconMatchineAction,
        &A::PetalPieceAction, &A::LeafPieceAction, &A::ApplePieceAction}) {
    (action.*show)({0, 0});
  }
  // Effects that depend on a colour are shown once for each, since a single colour could fail
  // alone.
  for (PieceColor color : kPieceColors) {
    action.BoxAction(kMiddle, color);
    action.ObstacleAction1(kMiddle, color);
    action.ObstacleAction2(kMiddle, color);
    action.MedcineAction({0, 0}, color);
  }
  for (int index : {1, 2}) action.VaseAction(kMiddle, index);
  for (int index : {1, 2, 3}) action.DuckHatAction(kMiddle, index);
  // These three take a number besides the cell. The list works with auto only because their
  // signatures are the same.
  for (auto label : {&A::LightAction, &A::BookAction, &A::DroneAction}) (action.*label)(kMiddle, 3);

  // All the effects run at the same time, so the wait has to outlast only the longest of them.
  Wait(2.1);
  // A node that stays behind would raise the first count. A pooled object that is not given back
  // would lower the second, even if it had left the action root.
  EXPECT_EQ(board().m_ActionRoot->child_count(), resting);
  EXPECT_EQ(ObjectPoolManager::Instance().idle_count(), pooled);
}

TEST_F(BoardEffectTest, OnlyTheDaysTaskShowsItsTip) {
  Enter(Field());
  BoardHooks::Instance().running_task = [] { return BoardTask::kRockets; };
  // Bombs are not the running task, so this call must show nothing. It comes first, and its tip is
  // looked for after the rockets' call, which shows that the filter and not a missing board kept
  // it away.
  AlgorithmAction::Instance().TaskAction(kMiddle, BoardTask::kBombs);
  // Column 11 lies beyond the field, and the tip is moved back to the last column, 8, in the same
  // row.
  AlgorithmAction::Instance().TaskAction({11, 2}, BoardTask::kRockets);
  EXPECT_FALSE(board().m_ActionRoot->Find("tip5"));
  EXPECT_EQ(board().m_ActionRoot->Child("tip4").position(), board().GetPoint({8, 2}));
}

TEST_F(BoardEffectTest, ASpecialFinishesItsBuildAnimationBeforeAnyOther) {
  Enter(Field());
  Piece(kMiddle).SetSpectial(SpecialType::Col_Clear, true);
  ElementSpecialCtrl& body = *Piece(kMiddle).m_specialCtrl;
  const Handle<Rig> rig = body.node().AllBelow<Rig>().at(0);
  // Both calls come while the build animation is running, and neither may replace it.
  body.SetFall();
  body.SetIdle();
  EXPECT_EQ(rig->current(), "V_Creation_V1");

  // After half a second the build is over and the idle animation has taken its place by itself.
  // The body has also dropped its own sort order, so it is drawn among the other pieces again.
  Wait(0.5);
  EXPECT_EQ(rig->current(), "V_idle");
  EXPECT_FALSE(body.node().sort_order());
  // The same call that was ignored during the build now takes effect at once.
  body.SetFall();
  EXPECT_EQ(rig->current(), "V_Fall_Loop");
}

TEST_F(BoardEffectTest, TheRocketOfARocketAndTntSwingsOutBehindTheTntAndIsPulledInInFront) {
  Enter(Field());
  // The effect is placed directly, without a swap, so the waits below count from its first moment.
  // The parts are held as plain references, so the effect has to live through all 0.8 s of them.
  Node& pair = AlgorithmAction::Instance().Place("game/effects/boomcolSkel2", {0, 0});
  const Node& rocket = pair.Child("rocket");
  const Node& tnt = pair.Child("tnt");
  // Of two children of one node the later is drawn in front, so the sibling index tells which part
  // covers the other.
  const auto in_front = [&] { return rocket.sibling_index() > tnt.sibling_index(); };
  // Halfway back from its swing to the right, and halfway through the pull-in.
  Wait(0.3);
  EXPECT_FALSE(in_front());
  // At 0.5 s the rocket has come to the left of the centre and must already have changed places
  // with the bomb.
  Wait(0.2);
  EXPECT_TRUE(in_front());
  EXPECT_LT(rocket.position().x, 0);
  // At 0.8 s the pull-in is over: the rocket rests on the centre and has not slipped behind again.
  Wait(0.3);
  EXPECT_TRUE(in_front());
  EXPECT_NEAR(rocket.position().x, 0, 0.01f);
}

}  // namespace
}  // namespace orvane
