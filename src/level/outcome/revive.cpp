/*
 * Puts a lost level back in play after a revive. The three entry points do nothing once the level
 * is decided; otherwise they clear m_isShow, give the moves and end in CheckFallEnd. The paid and
 * the video revive share ResumePlay, while the event's revive leaves out its music and record.
 */
#include <algorithm>

#include "board/rules/algorithm_swap.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_validate.h"
#include "level/outcome/outcome_layouts.h"
#include "level/outcome/revive_rules.h"
#include "level/screen/game_role_ctrl.h"
#include "level/screen/level_music.h"
#include "level/statistics/level_record_manager.h"

namespace orvane {
namespace {

struct BadgeScales {
  float popped;
  float resting;
  float landed;
};
constexpr BadgeScales kPaidBadge{1, 0.8f, 0.4f};
// The paid badge's scales times 1.5.
constexpr BadgeScales kVideoBadge{1.5f, 1.2f, 0.6f};

// The counter shows the new moves only when the badge has reached it.
void FlyToMovesCounter(GameControl& board, Node& badge, BadgeScales scales) {
  constexpr float kJumpHeight = 1;
  badge.SetScale(0);
  // The steps add up to 0.2 + 0.2 + 0.6 + 0.12 = 1.12 seconds, and m_moveNum already holds the new
  // number meanwhile.
  Sequence(badge)
      .Append(ScaleTo(badge, scales.popped, 0.2))
      .Append(ScaleTo(badge, scales.resting, 0.2))
      .Append(JumpTo(badge, board.m_moveText->node().world_position(), kJumpHeight, 0.6, Space::kWorld))
      .Join(ScaleTo(badge, scales.landed, 0.6))
      .Append(FadeTo(badge, 0, 0.12))
      .Call([&badge] {
        GameControl::Current().SetMove();
        badge.Destroy();
      });
}

}  // namespace

void AlgorithmValidate::OnFuhuo() {
  if (decided()) return;
  GameControl& level = board();
  const int moves = PaidReviveMoves();
  if (moves > kReviveMovesStep) LogInfo("levelFailCount {}", SavedProgress().levelFailCount);

  level.m_roleSkel->PlayIdle();
  auto& badge = Spawn<AddStepCtrl>(kPaidMovesBadgePath, Global().UIRoot);
  // Needs whole steps: 10 moves at 5 a step give index 1.
  badge.SetStep(moves / kReviveMovesStep - 1);
  AudioManger::PlaySound("ui_step");
  FlyToMovesCounter(level, badge.node(), kPaidBadge);

  AlgorithmBring& bring = AlgorithmBring::Instance();
  AlgorithmBring::Candidates candidates = bring.InitBoxList();
  // The specials go by the count before this revive, which is raised only afterwards.
  for (const SpecialType special : SpecialsOfRevive(level.m_funhuoNum)) bring.BringIn(special, candidates);
  level.m_funhuoNum = std::min(level.m_funhuoNum + 1, kMaxCountedRevives);
  ResumePlay(moves);
}

void AlgorithmValidate::OnFuhuoVideo() {
  if (decided()) return;
  ++board().m_videoNum;
  FlyToMovesCounter(board(), Spawn(kVideoMovesBadgePath, Global().UIRoot), kVideoBadge);
  ResumePlay(kVideoReviveMoves);
}

void AlgorithmValidate::OnFuhuoEvent() {
  if (decided()) return;
  board().m_isShow = false;
  AlgorithmSwap::Instance().SetMove(kReviveMovesStep);
  CheckFallEnd();
}

void AlgorithmValidate::ResumePlay(int moves) {
  GameControl& level = board();
  // While this is set OnSkipPanelClick returns at once, so a later win could not pay out.
  level.m_isShow = false;
  level.m_beganFuhuo = true;
  // Replaces the old number, and does not add to it.
  level.m_moveNum = moves;
  ResumeLevelMusic();
  LevelRecordManager::Instance().GameFuhuo(level.m_difficulty);
  // Nobody has asked yet whether this board has a move.
  CheckFallEnd();
}

}  // namespace orvane
