// The markers that tell of progress in the timed events.

#include "board/board_hooks.h"
#include "board/effects/layouts/effect_parts.h"
#include "board/effects/lighting_ctrl.h"
#include "board/pieces/element.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"

namespace orvane::effects {
namespace {

/// An icon with a text to its right, which is what it returns.
Handle<Label> BuildMarker(Node& root, std::string_view icon, Wording text = {}) {
  kit::Picture(root, "glow", kGlow).At(-26, 0).Size(110)->SetColor(kPaleGold.WithAlpha(0.8f));
  kit::Picture(root, "icon", icon).At(-26, 0).Size(60);
  return kit::Text(root, "Text", kit::Outlined(42).Left(), std::move(text)).Pivot(anchor::kLeft).At(4, 0).Size(130, 60);
}

void AddTaskTip(BoardTask task, std::string icon, std::string_view amount) {
  Catalog::Instance().AddLayout("UI/task/tip" + std::to_string(static_cast<int>(task)),
                                [icon = std::move(icon), amount](Node& root) { BuildMarker(root, icon, amount); });
}

}  // namespace

void RegisterFloatingLabels() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("UI/BoxingDuel/lighting",
                    [](Node& root) { root.Add<LightingCtrl>(BuildMarker(root, "effect/bolt")); });
  catalog.AddLayout("game_prefabs/bookPrefab", [](Node& root) { BuildMarker(root, "effect/book"); });
  catalog.AddLayout("game_prefabs/dronekPrefab", [](Node& root) { BuildMarker(root, "special/propeller"); });

  AddTaskTip(BoardTask::kGreenPieces, PiecePicturePath(PieceColor::kGreen), "+1");
  AddTaskTip(BoardTask::kPropellers, "special/propeller", "+1");
  // A rocket shows two tips for its twenty points. Pairs of TNTs and of balls give more than single ones.
  AddTaskTip(BoardTask::kRockets, "special/rocket", "+10");
  AddTaskTip(BoardTask::kBombs, "special/tnt", "+");
  AddTaskTip(BoardTask::kColorBalls, "special/ball", "+");
}

}  // namespace orvane::effects
