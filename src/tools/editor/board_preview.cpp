#include "tools/editor/board_preview.h"

#include "board/scene/map_ground.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

using enum ObjectType;

constexpr ObjectType kBackToFront[] = {FLOOR, GRASS, BOX, OBSTACLE, BIGOBSTACLE, CAGE, RUBBER, PaoPao, ICE, SETUP, TP};
constexpr int kBedCurtain = static_cast<int>(CoverEntry::kBedCurtain);

/// Columns and rows, from the object's cell to the right and down.
Cell Footprint(ObjectType layer, const ObjElement& object) {
  constexpr int kLamp = 6, kAlien = 11, kFlower = 12, kEnergyBuilding = 13, kJamBox = 18;
  constexpr Cell kBedCurtains[] = {{1, 2}, {1, 3}, {1, 5}, {2, 1}, {3, 1}, {4, 2}};
  if (layer == OBSTACLE && object.kind == kJamBox) return object.level == 1 ? Cell{2, 1} : Cell{1, 2};
  if (layer == RUBBER && object.kind == kBedCurtain && object.level >= 1 && object.level <= std::ssize(kBedCurtains)) {
    return kBedCurtains[object.level - 1];
  }
  if (layer != BIGOBSTACLE) return {1, 1};
  if (object.kind == kLamp || object.kind == kFlower) return {3, 3};
  return object.kind == kAlien ? Cell{3, 2} : object.kind == kEnergyBuilding ? Cell{2, 3} : Cell{2, 2};
}

/// Layers that lie under or over a whole cell stand out a little past it; a spawner sits small above the cell.
float PreviewScale(ObjectType layer, const ObjElement& object) {
  if (layer == FLOOR) return 1.2f;
  if (layer == GRASS || (layer == RUBBER && object.kind != kBedCurtain)) return 1.12f;
  return layer == SETUP ? 0.9f : 1;
}

std::string LabelOf(ObjectType layer, const ObjElement& object) {
  if (layer == TP) return object.level > 0 ? std::to_string(object.level) : "";
  if (layer == SETUP) return fmt::format("{}{}{}", object.kind, object.specified.empty() ? "" : ":", object.specified);
  return object.specified;
}

}  // namespace

std::string BoardCodePicture(CellCode code) { return fmt::format("editor/code_{}", -static_cast<int>(code)); }

std::string MarkPicture(int type) { return fmt::format("editor/mark_{}", type); }

void BoardPreview::OnAttached() {
  mapGround = node().AddChild("mapGround").Add<MapGround>(GroundStyle::kBoard);
  previews_ = node().AddChild("previews");
  gameRoot = node().AddChild("gameRoot");
}

Vec2 BoardPreview::GetPoint(Cell cell) const { return (cell.ToVec() - size_.ToVec() / 2.f + 0.5f) * kCellSize; }

void BoardPreview::Show(const LevelDocument& document, const EditorConfig& config,
                        const std::set<Cell>& opened_spawners) {
  const Cell size{document.width(), document.height()};
  if (std::exchange(size_, size) != size) AddCellButtons(document);
  mapGround->setData(size.r, size.c, document.outline());

  previews_->DestroyChildren();
  for (const Cell cell : document.cells()) {
    if (document.code(cell) >= CellCode::kPlayable) continue;
    kit::Picture(previews_, "code", BoardCodePicture(document.code(cell))).At(GetPoint(cell)).Size(kCellSize * 0.8f);
  }
  for (const ObjectType layer : kBackToFront) {
    for (const ObjElement& object : document.objects(layer)) {
      const bool opened = opened_spawners.contains(object.cell());
      AddObject(layer, object,
                layer == TP      ? MarkPicture(object.type)
                : layer == SETUP ? std::string(opened ? kOpenedSpawnerPicture : kSpawnerBrushPicture)
                                 : config.PictureOf(layer, object));
    }
  }
}

void BoardPreview::AddCellButtons(const LevelDocument& document) {
  gameRoot->DestroyChildren();
  for (const Cell cell : document.cells()) {
    const auto button = kit::PlainButton(gameRoot, fmt::format("gezi_{}_{}", cell.r, cell.c));
    button.At(GetPoint(cell)).Size(kCellSize)->OnClick(this, [this, cell] { on_cell.Emit(cell); });
  }
}

void BoardPreview::AddObject(ObjectType layer, const ObjElement& object, const std::string& picture) {
  const Vec2 size = Footprint(layer, object).ToVec() * kCellSize;
  Vec2 place = GetPoint(object.cell()) + (size - kCellSize) * Vec2(0.5f, -0.5f);
  if (layer == SETUP) place.y += 25;
  if (layer == TP) place.y += object.type == 1 ? 20 : -20;

  const auto preview = Group(previews_, "object").At(place);
  if (Catalog::Instance().FindPicture(picture)) {
    const bool veils = layer == RUBBER && object.kind != kBedCurtain;
    kit::Picture(preview, "picture", picture).Size(size).Alpha(veils ? 0.5f : 1).Scale(PreviewScale(layer, object));
  }
  const std::string label = LabelOf(layer, object);
  if (!label.empty()) kit::Text(preview, "Text", kit::Outlined(26), label).Size(size);
}

}  // namespace orvane
