#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace orvane {

struct MergeImageConfig;

/// The strip of the thirteen ice creams of the season: those merged in colour, those ahead in grey, and a key on each
/// level that opens a cloud band. After a rise it scrolls to the next target and hands a copy of the key to the board.
class IceCreamTarget : public Component {
 public:
  static constexpr int TargetItemCount = 13;
  static constexpr std::string_view TargetIconName = "greyBg";
  static constexpr int KeyChildIndex = 1;
  static constexpr int FirstKeyLevel = 5;
  static constexpr int LastKeyLevel = 12;

  using UnlockAction = std::function<void(Handle<Node> temporaryKey)>;

  IceCreamTarget(Handle<ScrollView> scroll, Handle<Node> item) : scrollRect(scroll), targetItem(item) {}

  void SetUnlockIndex(int newUnlockIndex, bool animateScroll = false, UnlockAction onUnlockComplete = {});
  void RefreshTargetItems(bool animateScroll = false, UnlockAction onUnlockComplete = {});
  Handle<Node> CreateTemporaryUnlockKey();
  int unlock_index() const { return unlockIndex; }
  const std::vector<Handle<Node>>& items() const { return targetItemList; }

 private:
  void OnCreated() override;
  void OnHidden() override;

  bool ValidateConfig();
  void BuildTargetItems();
  void ApplyTargetSprites();
  void ApplyTargetSprite(Node& item, int index);
  void UpdateScrollPosition(bool animate, Callback onScrollComplete);
  void EnsureTrailingSpace(Node& item3, Node& last);
  void KillScrollTween();

  Handle<ScrollView> scrollRect;
  Handle<Node> targetItem;
  std::vector<Handle<Node>> targetItemList;
  int unlockIndex = 1;
  const MergeImageConfig* imageConfig = nullptr;
  const MergeImageConfig* imageGreyConfig = nullptr;
  bool valid_ = false;
  Tween scrollTween;
  Callback pendingScrollComplete;
  double scrollDuration = 0.6;
};

}  // namespace orvane
