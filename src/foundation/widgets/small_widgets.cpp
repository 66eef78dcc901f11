/*
 * Independent components that set up their node, its children or a material when they are created
 * or started. ButtonTran, LoadText and AddCanvasOrder go on reacting to touches or events, while
 * the others act once. DisplayHelper and DisplayItem both take their distance from NotchDrop, so
 * that panels and single elements move alike.
 */
#include "foundation/widgets/small_widgets.h"

#include "engine/animation/rig.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr int kTopPanelOrder = 29;

/// How far something at the top must come down to clear the notch, which it may overlap a little.
float NotchDrop() {
  constexpr float kOverlap = 10;
  // The inset is turned from pixels into design units: with a design width of 1000 on 2000 pixels,
  // 80 pixels become 40, and the drop is 30.
  const float inset = ConfigData::designWidth / ScreenPixels().x * SafeAreaInsets().top;
  return inset > 0 ? inset - kOverlap : 0;
}

}  // namespace

void AutoDestroy::OnStarted() {
  if (time > 0) node().DestroyAfter(time);
}

void ButtonTran::OnCreated() {
  localScale = node().scale();
  node().Get<Button>().SetSquashes(false);
  Touches(this).on_down.Add(this, [this](const Pointer&) {
    if (!node().Get<Button>().enabled()) return;
    // Read anew at each press, since the scale may have changed since creation, and the release
    // returns to it.
    localScale = node().scale();
    ScaleTo(this, scale * localScale, 0.1);
  });
  Touches(this).on_up.Add(this, [this](const Pointer&) {
    if (!node().Get<Button>().enabled()) return;
    // A quick tap can end within the 0.1 seconds of the shrink, which would otherwise run on over
    // the restored scale.
    StopTweens(this);
    node().SetScale(localScale);
  });
}

void DisplayHelper::OnStarted() {
  // Only the top edge moves, so the pivot goes down by its share of the height.
  const Vec2 drop{0, NotchDrop()};
  // With a pivot of 0.5, a height of 1000 and a drop of 30, the node moves down 15 and shrinks to
  // 970, so its bottom edge stays.
  const Vec2 place = node().local_position() - drop * node().pivot().y;
  node().SetSize(node().size() - drop);
  node().SetLocalPosition(place);
  for (Node* child : node().children()) child->SetScale(child->scale() * ScreenFitScale());
}

void DisplayItem::OnStarted() { node().SetY(node().position().y - NotchDrop()); }

void LoadText::OnCreated() {
  Refresh();
  EventManager::AddEventListener(events::kOnChangeLanguage, this, &LoadText::Refresh);
}

void LoadText::Refresh() {
  if (const std::string text = Tr(key); !text.empty()) node().Get<Label>().SetText(text);
}

void LogoSkel::OnStarted() {
  Utils::PopScale(node().Child("logo"), 0, WideScreenFitScale());
  Utils::PopScale(node().Child("title"), 0.2, WideScreenFitScale());
}

void SkelLoad::OnStarted() {
  Material* material = ABManager::Instance().GetBundle(kEffectsBundle).LoadMaterial(kRigUiMaterial);
  if (material) material->shader = FindShader(kRigUiShader);
}

void AddCanvasOrder::OnStarted() {
  EventManager::AddEventListener(events::kShowTopPanel, this, [this](bool lifted) {
    // A lifted node keeps a sort order it already has and otherwise gets 29; a false clears the
    // order.
    node().SetSortOrder(lifted ? std::optional(node().sort_order().value_or(kTopPanelOrder)) : std::nullopt);
  });
}

}  // namespace orvane
