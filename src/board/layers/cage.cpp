/*
 * Creates one picture of bars for a level, then redraws and shakes that same picture at each hit.
 */
#include "board/layers/cage.h"

#include "board/scene/object_look.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace orvane {

void Cage::Init(int level) {
  m_level = level;
  bars_ = AddObjectPicture(node(), "bars", "element_pic/cage_", level);
  node().SetSize(Vec2(kCellSize));
  node().SetHittable(true);
  node().Add<TouchArea>().on_click.Add(this, [this](const Pointer&) { HitShake(bars_, kMediumShake); });
}

void Cage::DoCage() {
  // The level is only read here, so the caller must change it first; at 0 the old picture stays.
  if (m_level > 0) ShowObjectPicture(bars_, "element_pic/cage_", m_level);
  HitShake(bars_, kLightShake);
}

}  // namespace orvane
