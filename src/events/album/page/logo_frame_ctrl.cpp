#include "events/album/page/logo_frame_ctrl.h"

#include "engine/animation/rig.h"

namespace orvane {
namespace {

/// After more openings than this, opening and loop take turns.
constexpr int kMostOpeningsWithEndlessLoop = 3;

}  // namespace

void LogoFrameCtrl::SetIndex(int index) {
  curIndex = index;
  PlayOpening();
}

void LogoFrameCtrl::PlayOpening() {
  node().Get<Rig>().Play(fmt::format("{}_1", curIndex + 1), [this] {
    ++loopCount;
    PlayLoop();
  });
}

void LogoFrameCtrl::PlayLoop() {
  node().Get<Rig>().Play(fmt::format("{}_2", curIndex + 1),
                         [this] { loopCount <= kMostOpeningsWithEndlessLoop ? PlayLoop() : PlayOpening(); });
}

}  // namespace orvane
