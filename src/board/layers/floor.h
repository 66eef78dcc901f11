#pragma once

#include <string_view>

#include "board/model/cell.h"
#include "board/model/cell_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Image;

/// What lies under a cell's piece, and is worn away by the hits on that cell.
class Floor : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/Floor";
  static constexpr int kMaxGrassLevel = 3;

  void InitGrass(int lv);
  /// The L-floor.
  void InitFloor(int lv);
  void InitPinkGrass();
  void InitMoguFloor();
  /// Redraws it for its new `m_level`.
  void SetLevel();
  /// Pops in, as grass that is laid during play.
  void ShowGrass();

  FloorType m_type = FloorType::kGrass;
  int m_level = 0;

 protected:
  void OnAttached() override;

 private:
  void Become(FloorType type, int level);

  Handle<Image> m_texture;
};

/// A floor at the cell's centre under `parent`, to be given a form by one of its initialisers. The grid is left alone.
Floor& MakeFloor(NodeRef parent, Cell cell);

}  // namespace orvane
