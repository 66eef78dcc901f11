#include "tools/editor/board_preview.h"

#include <algorithm>
#include <optional>

#include "board/layers/weizhang_obs.h"
#include "board/model/obstacle_codes.h"
#include "board/scene/map_ground.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

using enum ObjectType;

constexpr ObjectType kBackToFront[] = {FLOOR, GRASS, BOX, OBSTACLE, BIGOBSTACLE, CAGE, RUBBER, PaoPao, ICE, SETUP, TP};
constexpr int kBedCurtain = static_cast<int>(CoverEntry::kBedCurtain);

/// The big obstacles whose brush pictures are drawn to another shape than their block, and the cells that each spans
/// on the preview, across and down. Every other kind stands a little past its block.
struct DrawnSpan {
  ObstacleKind kind;
  Vec2 cells;
};
constexpr DrawnSpan kDrawnSpans[] = {
    // A square picture of the creature alone, stretched across the three columns and a little taller.
    {ObstacleKind::kAlien, {3, 2.8f}},
    // A picture two cells by three, which a square of three cells holds at the size of its block.
    {ObstacleKind::kEnergyBuilding, {3, 3}},
};

std::string LabelOf(ObjectType layer, const ObjElement& object) {
  if (layer == TP) return object.level > 0 ? std::to_string(object.level) : "";
  if (layer == SETUP) return fmt::format("{}{}{}", object.kind, object.specified.empty() ? "" : ":", object.specified);
  return object.specified;
}

}  // namespace

PreviewPlace PlacePreview(ObjectType layer, const ObjElement& object) {
  // A long curtain, a jam box or a big obstacle is named by its top-left cell and reaches right and down from it.
  const auto spanning = [](BlockSize block, Vec2 scale) {
    return PreviewPlace{Vec2(block.columns - 1, 1 - block.rows) * (kCellSize / 2), scale};
  };
  // Their pictures stand a little past the block, unless their kind is drawn to another shape.
  const auto overhanging = [](BlockSize block) {
    const float side = static_cast<float>(std::max(block.columns, block.rows)) + 0.1f;
    return Vec2(side, side);
  };
  switch (layer) {
    case FLOOR:
      return {{}, {1.2f, 1.2f}};
    case GRASS:
      return {{}, {1.12f, 1.12f}};
    case SETUP:
      return {{0, kCellSize * 0.3125f}, {0.9f, 0.9f}};
    case TP:
      return {{0, kCellSize * (object.type == 1 ? 0.25f : -0.25f)}, {1, 1}};
    case OBSTACLE: {
      if (object.kind != static_cast<int>(ObstacleKind::kJamBox)) return {};
      const bool lying = object.level == static_cast<int>(JamBoxShape::kLying);
      return spanning(lying ? BlockSize{2, 1} : BlockSize{1, 2}, {2, 2});
    }
    case RUBBER: {
      if (object.kind != kBedCurtain) return {{}, {1.12f, 1.12f}};
      const std::optional<BlockSize> block = WeizhangObs::BlockOfType(object.level);
      return block ? spanning(*block, overhanging(*block)) : PreviewPlace{};
    }
    case BIGOBSTACLE: {
      const auto kind = static_cast<ObstacleKind>(kFirstBigObstacle + object.kind);
      const BlockSize block = BlockOf(kind);
      const auto drawn = std::ranges::find(kDrawnSpans, kind, &DrawnSpan::kind);
      return spanning(block, drawn != std::end(kDrawnSpans) ? drawn->cells : overhanging(block));
    }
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
