#include "tools/editor/board_preview.h"

#include "board/scene/map_ground.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

using enum ObjectType;

constexpr ObjectType kBackToFront[] = {FLOOR, GRASS, BOX, OBSTACLE, BIGOBSTACLE, CAGE, RUBBER, PaoPao, ICE, SETUP, TP};
constexpr int kBedCurtain = static_cast<int>(CoverEntry::kBedCurtain);

std::string LabelOf(ObjectType layer, const ObjElement& object) {
  if (layer == TP) return object.level > 0 ? std::to_string(object.level) : "";
  if (layer == SETUP) return fmt::format("{}{}{}", object.kind, object.specified.empty() ? "" : ":", object.specified);
  return object.specified;
}

}  // namespace

PreviewPlace PlacePreview(ObjectType layer, const ObjElement& object) {
  constexpr int kLamp = 6, kAlien = 11, kFlower = 12, kEnergyBuilding = 13, kJamBox = 18;
  // A big obstacle or a long curtain is named by its top-left cell and reaches right and down from it.
  constexpr PreviewPlace kBedCurtains[] = {{{0, -40}, {2.1f, 2.1f}},  {{0, -80}, {3.1f, 3.1f}},
                                           {{0, -160}, {5.1f, 5.1f}}, {{40, 0}, {2.1f, 2.1f}},
                                           {{80, 0}, {3.1f, 3.1f}},   {{120, -40}, {4.1f, 4.1f}}};
  switch (layer) {
    case FLOOR:
      return {{}, {1.2f, 1.2f}};
    case GRASS:
      return {{}, {1.12f, 1.12f}};
    case SETUP:
      return {{0, 25}, {0.9f, 0.9f}};
    case TP:
      return {{0, object.type == 1 ? 20.f : -20.f}, {1, 1}};
    case OBSTACLE:
      if (object.kind != kJamBox) return {};
      return {object.level == 1 ? Vec2{40, 0} : Vec2{0, -40}, {2, 2}};
    case RUBBER:
      if (object.kind != kBedCurtain) return {{}, {1.12f, 1.12f}};
      if (object.level < 1 || object.level > std::ssize(kBedCurtains)) return {};
      return kBedCurtains[object.level - 1];
    case BIGOBSTACLE:
      if (object.kind == kLamp || object.kind == kFlower) return {{80, -80}, {3.1f, 3.1f}};
      if (object.kind == kAlien) return {{80, -40}, {3, 2.8f}};
      if (object.kind == kEnergyBuilding) return {{40, -80}, {3, 3}};
      return {{40, -40}, {2.1f, 2.1f}};
    default:
      return {};
  }
}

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
  const PreviewPlace place = PlacePreview(layer, object);
  const Vec2 size = place.scale * kCellSize;
  const auto preview = Group(previews_, "object").At(GetPoint(object.cell()) + place.offset);
  if (Catalog::Instance().FindPicture(picture)) {
    // The picture is drawn as on the brush, one cell across, and stretched each way by its own scale.
    const bool veils = layer == RUBBER && object.kind != kBedCurtain;
    const auto shown = kit::Picture(preview, "picture", picture).Size(kCellSize).Alpha(veils ? 0.5f : 1);
    shown.node().SetScale(place.scale);
  }
  const std::string label = LabelOf(layer, object);
  if (!label.empty()) kit::Text(preview, "Text", kit::Outlined(26), label).Size(size);
}

}  // namespace orvane
