/*
 * Shows obstacles that change to the next numbered picture as their level falls. The base class
 * does the drawing, shaking and timing from the settings in stages_, and each subclass supplies
 * those settings and decides in MatchObs which hits count. Two subclasses add to the base: one
 * starts particles at its last stage, the other sets m_type.
 */
#include "board/obstacles/big/staged_obstacles.h"

#include "board/scene/object_look.h"
#include "engine/animation/particles.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace orvane {

void StagedObstacle::Init(Cell cell) {
  SetCell(cell);
  m_level = stages_.hits;
  ShowStage();
}

void StagedObstacle::SetLevel() {
  // Level 0 keeps the last picture, since the formula would ask for one beyond it.
  if (m_level > 0) ShowStage();
  HitShake(body(), stages_.shake);
  ResetClearingSoon(stages_.matching_time);
}

// With five hits, level 5 shows picture 1 and level 1 shows picture 5.
void StagedObstacle::ShowStage() { ShowObjectPicture(m_texture, stages_.pictures, stages_.hits + 1 - m_level); }

GrassObs::GrassObs()
    : StagedObstacle(ObstacleKind::kGrassBlock,
                     {.hits = 5, .pictures = "element_pic/grass", .shake = kMediumShake, .matching_time = 0.1}) {}

bool GrassObs::MatchObs(PieceColor type, int index) { return !RepeatsWave(type, index); }

TrunkObs::TrunkObs() : StagedObstacle(ObstacleKind::kTrunk, {.hits = 5, .pictures = "element_pic/trunk_"}) {}

// The type is tested first, so a coloured match never reaches RepeatsWave.
bool TrunkObs::MatchObs(PieceColor type, int index) { return type == PieceColor::kNone && !RepeatsWave(type, index); }

ChickHouseObs::ChickHouseObs()
    : StagedObstacle(ObstacleKind::kChickHouse, {.hits = 5, .pictures = "element_pic/chick_house_"}) {}

bool ChickHouseObs::MatchObs(PieceColor type, int index) { return IsNewHit(type, index); }

PopcornMachine::PopcornMachine()
    : StagedObstacle(ObstacleKind::kPopcornMachine, {.hits = 4, .pictures = "element_pic/popcorn_machine_"}) {}

bool PopcornMachine::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_matching; }

void PopcornMachine::SetLevel() {
  StagedObstacle::SetLevel();
  // Kernels start only with the fourth and last picture.
  if (m_level != 1) return;
  Group(body(), "popping")
      .At(0, 10)
      ->Add<Particles>(ParticleStyle{.pictures = {"element_pic/kernel"},
                                     .burst = 0,
                                     .rate = 5,
                                     .speed = {120, 190},
                                     .direction = {50, 130},
                                     .size = {14, 20},
                                     .area = {60, 10},
                                     .gravity = 420,
                                     .end_scale = 1});
}

JellyDuck::JellyDuck() : StagedObstacle(ObstacleKind::kJellyDuck, {.hits = 5, .pictures = "element_pic/jelly_duck_"}) {}

void JellyDuck::Init(Cell cell) {
  StagedObstacle::Init(cell);
  m_type = FileCodeOf(m_kind);
  LogInfo("big duck init {} {} {}", cell.r, cell.c, m_type);
}

bool JellyDuck::MatchObs(PieceColor type, int index) { return IsNewHit(type, index); }

}  // namespace orvane
