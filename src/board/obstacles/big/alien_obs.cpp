/*
 * Keeps the alien's picture, its reels and m_type in step with m_level, which starts at 4 asleep,
 * stands at 3 awake and then goes down to 0. SetLevel draws m_type at level 3, and levels 2, 1 and
 * 0 each start one reel with that same value. The kChangeColor event can put the level back to 3
 * and draw again, unless isReset records a hit.
 */
#include "board/obstacles/big/alien_obs.h"

#include <utility>

#include <fmt/core.h>

#include "board/obstacles/big/texture_scroller.h"
#include "board/scene/object_look.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr int kAsleep = 4;
constexpr int kAwake = 3;
constexpr int kReelCount = 3;
constexpr int kSpecialCount = static_cast<int>(SpecialType::Fly_Clear);
/// The propeller comes up only after the alien has healed.
constexpr int kFirstDrawCount = kSpecialCount - 1;

}  // namespace

void AlienObs::Init(Cell cell, int type) {
  SetCell(cell);
  m_type = type;
  m_level = kAsleep;
  ShowObjectPicture(m_texture, "element_pic/alien_machine");
  pilot_ = AddObjectPicture(body(), "pilot", "element_pic/alien_asleep").At(0, 36);
  m_skeleton = body().Add<Rig>().Define("O", clips::Sway("pilot", 8, 1.2)).Define("S", clips::Shake("pilot", 14, 0.25));

  std::vector<std::string> pictures;
  for (int special = 1; special <= kSpecialCount; ++special)
    pictures.push_back(fmt::format("element_pic/reel_{}", special));
  // Reel 2 sits at x = -64 and reel 0 at x = 64. Levels index the reels while counting down, so
  // they start in the order 2, 1, 0.
  for (int i = 0; i < kReelCount; ++i) {
    Node& reel = AddObjectPicture(body(), "reel", pictures.front()).At(64 * (1 - i), -36).Hidden().node();
    boosters.push_back(reel.Add<TextureScroller>(pictures));
  }
}

void AlienObs::OnStarted() {
  EventManager::AddEventListener(events::kChangeColor, this, &AlienObs::AlienRollbackAction);
  EventManager::AddEventListener(events::kResetStatus, this, &AlienObs::ResetStatus);
}

bool AlienObs::MatchObs(PieceColor type, int index) {
  if (RepeatsWave(type, index) || m_matching || m_closing) return false;
  // Asleep, it takes only a hit of kNone; at any other level a colour counts too.
  return type == PieceColor::kNone || m_level != kAsleep;
}

void AlienObs::SetLevel() {
  if (m_level == kAwake) Wake(kFirstDrawCount);
  // Level 3 fails this test, so waking starts no reel.
  if (m_level >= 0 && m_level < kReelCount) {
    boosters[m_level]->node().Show();
    boosters[m_level]->StartScrolling(m_type);
  }
  if (m_level == 0) {
    ShowObjectPicture(pilot_, "element_pic/alien_dizzy");
    m_skeleton->Loop("S");
  }
  HitShake(body(), kMediumShake);
  ResetClearingSoon();
}

void AlienObs::AlienRollbackAction() {
  // Reading the flag also clears it, so a hit holds off only one rollback.
  const bool was_hit = std::exchange(isReset, false);
  if (was_hit || m_closing || m_level >= kAwake) return;
  m_level = kAwake;
  for (const Handle<TextureScroller>& reel : boosters) reel->node().Hide();
  Wake(kSpecialCount);
  AudioManger::PlaySound("window");
}

void AlienObs::Wake(int choices) {
  m_type = Rng().Int(0, choices);
  ShowObjectPicture(pilot_, "element_pic/alien_awake");
  m_skeleton->Loop("O");
}

}  // namespace orvane
