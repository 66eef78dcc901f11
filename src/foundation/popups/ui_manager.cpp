/*
 * Keeps the layers in one ordered list: a layer joins when it starts, unless SetFirst has put it
 * in front before that, and leaves when it is destroyed. Unless the layer is a reward or the scene
 * is unloading, its removal shows the new front layer and raises the event that makes the popup
 * queue open its next entry.
 */
#include "foundation/popups/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/events/events.h"

namespace orvane {

void UIInterface::SetFirst() {
  UIManager::Instance().AddUIFirst(*this);
  // OnStarted checks this flag. Without it the layer would be listed a second time, and hidden,
  // because the list is no longer empty.
  isAddUI = true;
}

void UIInterface::OnStarted() {
  if (!isAddUI) UIManager::Instance().AddUIList(*this);
}

void UIInterface::OnDestroyed() { UIManager::Instance().RemoveUIList(*this, isReward); }

void UIManager::AddUIList(UIInterface& layer) {
  if (!uIInterfaces.empty()) layer.node().Hide();
  LogInfo("=======AddUIList Count{}", uIInterfaces.size());
  uIInterfaces.push_back(layer);
}

void UIManager::AddUIFirst(UIInterface& layer) { uIInterfaces.insert(uIInterfaces.begin(), layer); }

void UIManager::RemoveUIList(UIInterface& layer, bool is_reward) {
  RemoveUIListNoNotice(layer);
  // A popup opened under a dying scene would be lost unseen, and its entry in the queue with it.
  if (!is_reward && !SceneIsUnloading()) ShowNextUI();
}

void UIManager::RemoveUIListNoNotice(UIInterface& layer) {
  const auto listed = std::ranges::find(uIInterfaces, Handle<UIInterface>(layer));
  if (listed == uIInterfaces.end()) return;
  LogInfo("RemoveUIList Count {}", uIInterfaces.size());
  uIInterfaces.erase(listed);
}

void UIManager::ShowNextUI() {
  if (!uIInterfaces.empty()) uIInterfaces.front()->node().Show();
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::keep);
}

}  // namespace orvane
