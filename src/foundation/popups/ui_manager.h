#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Puts the popup on whose root it sits into the list of open layers, from its start until it is destroyed.
class UIInterface : public Component {
 public:
  explicit UIInterface(bool is_reward = false) : isReward(is_reward) {}

  /// Lists the popup ahead of the others, so that it shows at once. Call it right after creating the popup.
  void SetFirst();
  void SetIsReward(bool is_reward) { isReward = is_reward; }

  bool isAddUI = false;
  /// A reward is about to fly out of this popup, so the fly-in's end, and not the closing, calls up the next one.
  bool isReward;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
};

/// The list of open layers, which keeps popups from piling up: only the first shows, and the others wait hidden.
class UIManager : public BaseSingelton<UIManager> {
 public:
  void AddUIList(UIInterface& layer);
  /// Hides nothing: the layer that was first stays visible beneath.
  void AddUIFirst(UIInterface& layer);
  void RemoveUIList(UIInterface& layer, bool is_reward);
  void RemoveUIListNoNotice(UIInterface& layer);
  /// Shows the first layer, and asks the popup queue for its next entry.
  void ShowNextUI();
  void RemoveAll() { uIInterfaces.clear(); }
  int GetListCount() const { return static_cast<int>(uIInterfaces.size()); }

 private:
  std::vector<Handle<UIInterface>> uIInterfaces;
};

}  // namespace orvane
