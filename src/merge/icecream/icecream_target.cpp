/*
 * Keeps a strip of thirteen level pictures in step with one number, unlockIndex. Creation loads
 * the colour and grey picture tables, and builds the items only if both pass validation. Later
 * changes enter through SetUnlockIndex, which repaints the items and scrolls to the level after
 * the one reached. In an animated change the repaint waits in pendingScrollComplete until the
 * scroll ends, and hiding the strip midway runs that waiting work at once.
 */
#include "merge/icecream/icecream_target.h"

#include <algorithm>
#include <cmath>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/storage/table.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "foundation/state/global.h"
#include "merge/icecream/icecream_layout.h"
#include "merge/shared/merge_image_config.h"

namespace orvane {
namespace {

constexpr std::string_view kImages = "UI/icecream_merge/MergeImageConfig1";
constexpr std::string_view kGreyImages = "UI/icecream_merge/MergeGreyConfig1";
constexpr float kTargetLead = 20;

// Null for an absent table lets ValidateConfig report it instead of loading a path that does not
// exist.
const MergeImageConfig* LoadPictures(std::string_view path) {
  return Catalog::Instance().HasText(path) ? &Table<MergeImageConfig>(path) : nullptr;
}

/// The centre of item `index`, from the content's left edge.
float ItemX(int index) {
  return icecream_look::kStripPadding + index * (icecream_look::kStripItem.x + icecream_look::kStripSpacing) +
         icecream_look::kStripItem.x / 2;
}

}  // namespace

void IceCreamTarget::OnCreated() {
  imageConfig = LoadPictures(kImages);
  imageGreyConfig = LoadPictures(kGreyImages);
  valid_ = ValidateConfig();
  if (valid_) BuildTargetItems();
}

bool IceCreamTarget::ValidateConfig() {
  if (!scrollRect || !targetItem) {
    LogError("Ice cream target references are incomplete.");
    return false;
  }
  // ApplyTargetSprite indexes both tables without a bounds check, so a short table has to stop the
  // build here. Longer tables pass, and their extra entries are not used.
  if (!imageConfig || !imageGreyConfig || imageConfig->sprites.size() < TargetItemCount ||
      imageGreyConfig->sprites.size() < TargetItemCount) {
    LogError("Ice cream target image configs must contain 13 sprites.");
    return false;
  }
  return true;
}

void IceCreamTarget::BuildTargetItems() {
  for (const auto& item : targetItemList) {
    if (item && item != targetItem) item->Destroy();
  }
  targetItemList.clear();
  targetItem->Hide();
  Node& content = scrollRect->content();
  for (int i = 0; i < TargetItemCount; ++i) {
    Node& item = Spawn("UI/icecream_merge/targetItem", content);
    item.SetName(fmt::format("targetItem_{}", i + 1));
    item.Show();
    if (const auto number = item.Find("num")) number->Get<Label>().SetNumber(i + 1);
    ApplyTargetSprite(item, i);
    targetItemList.push_back(item);
  }
  EnsureTrailingSpace(*targetItemList[3], *targetItemList.back());
  UpdateScrollPosition(false, {});
}

void IceCreamTarget::ApplyTargetSprites() {
  for (int i = 0; i < static_cast<int>(targetItemList.size()); ++i) {
    if (targetItemList[i]) ApplyTargetSprite(*targetItemList[i], i);
  }
}

// With unlockIndex 5, the item at index 4 is level 5 and turns to colour without its key, while
// levels 6 to 12 stay grey with keys and level 13 stays grey without one.
void IceCreamTarget::ApplyTargetSprite(Node& item, int index) {
  const int level = index + 1;
  const bool locked = level > unlockIndex;
  if (item.child_count() <= KeyChildIndex) {
    LogError("Ice cream target item is missing the key child: {}", item.name());
  } else {
    item.Child(KeyChildIndex).SetActive(locked && level >= FirstKeyLevel && level <= LastKeyLevel);
  }
  const Handle<Node> icon = item.Find(TargetIconName);
  const Handle<Image> image = icon ? icon->TryGet<Image>() : Handle<Image>();
  if (!image) {
    LogError("Ice cream target item is missing greyBg/Image: {}", item.name());
    return;
  }
  const std::string& colour = imageConfig->sprites[index];
  const std::string& grey = imageGreyConfig->sprites[index];
  image->SetPicture(locked ? grey : colour);
  // Where both tables name the same picture, the half-bright tint is what still sets a locked
  // level apart.
  image->SetColor(locked && grey == colour ? Color{0.5f, 0.5f, 0.5f, 1} : kWhite);
}

void IceCreamTarget::SetUnlockIndex(int newUnlockIndex, bool animateScroll, UnlockAction onUnlockComplete) {
  unlockIndex = std::clamp(newUnlockIndex, 0, TargetItemCount);
  if (!valid_ || targetItemList.empty()) {
    // The callback runs even when there is no strip to move, with an empty key, so a caller that
    // waits for it can go on.
    if (onUnlockComplete) onUnlockComplete({});
    return;
  }
  RefreshTargetItems(animateScroll, std::move(onUnlockComplete));
  // Level n sits at index n - 1, and level 0 has no item to carry the effect.
  if (unlockIndex > 0 && targetItemList[unlockIndex - 1]) {
    Spawn("game_prefabs/CoinCollect2", targetItemList[unlockIndex - 1]);
  }
}

void IceCreamTarget::RefreshTargetItems(bool animateScroll, UnlockAction onUnlockComplete) {
  if (valid_ && !targetItemList.empty()) {
    if (animateScroll) {
      UpdateScrollPosition(true, [this, action = std::move(onUnlockComplete)] {
        // The key is copied before the repaint, because ApplyTargetSprites switches off the key of
        // the level just reached.
        Handle<Node> key = CreateTemporaryUnlockKey();
        ApplyTargetSprites();
        if (action) action(key);
      });
      return;
    }
    ApplyTargetSprites();
    UpdateScrollPosition(false, {});
  }
  if (onUnlockComplete) onUnlockComplete({});
}

// Gives an empty handle for levels outside 5 to 12, for a hidden strip and for a missing item. The
// copy hangs from UIRoot, so it does not scroll with the strip, and no handle to it is kept here:
// the receiver has to dispose of it.
Handle<Node> IceCreamTarget::CreateTemporaryUnlockKey() {
  if (!node().shown() || node().doomed() || unlockIndex < FirstKeyLevel || unlockIndex > LastKeyLevel ||
      targetItemList.empty() || !Global().UIRoot) {
    return {};
  }
  const Handle<Node>& item = targetItemList[unlockIndex - 1];
  if (!item || item->child_count() <= KeyChildIndex) return {};
  Node& key = CopyPictures(item->Child(KeyChildIndex), *Global().UIRoot);
  key.SetName("temporary_unlock_key");
  key.BringToFront();
  key.Show();
  return key;
}

// Drops the stored callback without running it. OnHidden therefore takes the callback out first
// and does not use this method.
void IceCreamTarget::KillScrollTween() {
  scrollTween.Stop();
  scrollTween = {};
  pendingScrollComplete = {};
}

void IceCreamTarget::UpdateScrollPosition(bool animate, Callback onScrollComplete) {
  KillScrollTween();
  if (scrollRect && targetItemList.size() > 3) {
    scrollRect->StopMoving();
    float offset = 0;
    if (unlockIndex > 3) {
      // Brings the next level to the place of the fourth item, plus the lead. For unlockIndex 5
      // the target is index 5, level 6, so the offset is two item steps plus 20. At 13 there is no
      // next level, and index 12 is used. Up to level 3 the strip stays at its start.
      const int target = std::min(unlockIndex, TargetItemCount - 1);
      offset = std::clamp(ItemX(target) - ItemX(3) + kTargetLead, 0.f, scrollRect->max_offset());
    }
    if (animate && unlockIndex > 3) {
      pendingScrollComplete = std::move(onScrollComplete);
      scrollTween =
          scrollRect->ScrollTo(offset, std::max(scrollDuration, 0.01)).With(Ease::kOutCubic).Then(WhileAlive([this] {
            scrollTween = {};
            // The callback is moved out before it runs, so one that starts another scroll does not
            // have its new state cleared afterwards.
            if (Callback done = std::exchange(pendingScrollComplete, {})) done();
          }));
      return;
    }
    scrollRect->SetOffset(offset);
  }
  if (onScrollComplete) onScrollComplete();
}

void IceCreamTarget::EnsureTrailingSpace(Node& item3, Node& last) {
  auto* stack = scrollRect->content().TryGet<StackLayout>().get();
  if (!stack) return;
  const float viewport = scrollRect->node().size().x;
  // Room after the last item lets it scroll back as far as the fourth item's place. With a
  // viewport of 1000, ItemX(3) at 400 and a last item 100 wide with its pivot in the middle, the
  // padding is 1000 - 400 - 50 = 550.
  const float needed = std::ceil(std::max(0.f, viewport - ItemX(3) - (1 - last.pivot().x) * last.size().x));
  (void)item3;
  stack->SetPadding({icecream_look::kStripPadding, 0, needed, 0});
}

// A scroll cut short must not leave the strip in its old colours: the pending callback repaints,
// and without one the repaint is done directly.
void IceCreamTarget::OnHidden() {
  Callback pending = std::exchange(pendingScrollComplete, {});
  scrollTween.Stop();
  scrollTween = {};
  if (pending) {
    pending();
  } else if (valid_ && !targetItemList.empty()) {
    ApplyTargetSprites();
  }
}

}  // namespace orvane
