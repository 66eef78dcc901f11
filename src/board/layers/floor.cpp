/*
 * Draws a floor in one of four forms with a single image, which is created hidden when the
 * component is attached. Each initialiser passes its form and level through Become, which stores
 * both before SetLevel picks the picture from them.
 */
#include "board/layers/floor.h"

#include <string>

#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {

Floor& MakeFloor(NodeRef parent, Cell cell) { return MakeBoardObject<Floor>(parent, cell); }

void Floor::OnAttached() { m_texture = Group(node(), "texture").Hidden()->Add<Image>(); }

void Floor::InitGrass(int lv) { Become(FloorType::kGrass, lv); }
void Floor::InitFloor(int lv) { Become(FloorType::kLFloor, lv); }
void Floor::InitPinkGrass() { Become(FloorType::kPinkGrass, 1); }
void Floor::InitMoguFloor() { Become(FloorType::kMushroom, 1); }

void Floor::Become(FloorType type, int level) {
  m_type = type;
  m_level = level;
  SetLevel();
}

void Floor::SetLevel() {
  // At 0 or below the last picture stays on the image.
  if (m_level <= 0) return;
  switch (m_type) {
    case FloorType::kGrass:
      return ShowObjectPicture(m_texture, "element_pic/grass_floor_", m_level);
    case FloorType::kPinkGrass:
      return ShowObjectPicture(m_texture, "element_pic/flowerpot_grass");
    case FloorType::kLFloor:
      // The level is part of the name: level 2 shows "element_pic/Lfloor2" at 80 by 80.
      return ShowObjectPicture(m_texture, "element_pic/Lfloor" + std::to_string(m_level), Vec2(kCellSize));
    case FloorType::kMushroom:
      return ShowObjectPicture(m_texture, "element_pic/mogufloor", Vec2(kCellSize));
  }
}

void Floor::ShowGrass() { PopIntoView(m_texture); }

}  // namespace orvane
