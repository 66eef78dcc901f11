#pragma once

#include <set>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "tools/editor/editor_config.h"

namespace orvane {

class MapGround;

/// Shows a document in the board's units, with a button on each cell.
class BoardPreview : public Component {
 public:
  /// Replaces all that was shown. The spawners that came with an opened file look apart from those placed since.
  void Show(const LevelDocument& document, const EditorConfig& config, const std::set<Cell>& opened_spawners = {});

  Signal<Cell> on_cell;

 private:
  void OnAttached() override;
  Vec2 GetPoint(Cell cell) const;
  void AddCellButtons(const LevelDocument& document);
  void AddObject(ObjectType layer, const ObjElement& object, const std::string& picture);

  Handle<MapGround> mapGround;
  Handle<Node> previews_;
  Handle<Node> gameRoot;
  Cell size_;
};

/// Where an object's picture sits from its cell's centre, in board units, and how many cells it spans each way.
struct PreviewPlace {
  Vec2 offset;
  Vec2 scale{1, 1};
};
PreviewPlace PlacePreview(ObjectType layer, const ObjElement& object);

/// The pictures of what the object configuration does not list.
std::string BoardCodePicture(CellCode code);
std::string MarkPicture(int type);
inline constexpr std::string_view kSpawnerBrushPicture = "editor/spawner";
inline constexpr std::string_view kOpenedSpawnerPicture = "editor/spawner_placed";

}  // namespace orvane
