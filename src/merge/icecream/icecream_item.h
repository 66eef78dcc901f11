#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "merge/icecream/icecream_board_save.h"

namespace orvane {

struct Pointer;

/// One item on the ice-cream board: an ice cream, perhaps under lock layers, or one of the special kinds. It turns
/// touches into taps and drags, and the board carries them out.
class IceCreamItem : public Component {
 public:
  enum class ItemType { Normal = 0, Seed = 1, Box = 2, Pig = 3, Coin = 4, Tool = 5 };

  struct Widgets {
    Handle<Image> iconImage;
    Handle<Image> greyBg;  ///< The lock overlay.
    Handle<Node> starObj;
    Handle<Node> selectObj;
  };

  explicit IceCreamItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(int row, int col, std::string_view idstr);
  std::string GetSaveId() const;
  IceCreamBoardSaveData::ElementData SaveEntry() const;

  bool CanMergeWith(const IceCreamItem* otherItem) const;
  bool UpgradeLevel();
  bool UnlockOneLayer();
  /// The bounce of a merge.
  void SetScaleAni();
  /// Glides to the centre of its cell.
  void SnapToGrid();
  void SetGridPosition(int newRow, int newCol);
  void SetSpawning(bool value);

  int row = 0;
  int col = 0;
  ItemType itemType = ItemType::Normal;
  int curLevel = 0;
  /// The top level of the kind: the number of its pictures.
  int maxLevel = 0;
  int lockLv = 0;
  int mergeId = 0;

  bool IsLocked() const { return lockLv > 0; }
  bool IsBasicElement() const { return itemType == ItemType::Normal; }
  bool IsSeedElement() const { return itemType == ItemType::Seed; }
  bool IsBoxElement() const { return itemType == ItemType::Box; }
  bool IsPigElement() const { return itemType == ItemType::Pig; }
  bool IsCoinElement() const { return itemType == ItemType::Coin; }
  bool IsToolElement() const { return itemType == ItemType::Tool; }
  bool IsMaxLevel() const { return maxLevel > 0 && curLevel >= maxLevel; }
  bool IsSpawning() const { return isSpawning; }
  bool IsCoveredByCloud() const;
  bool IsDragging() const { return isDragging; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnHidden() override;

  int ParseSpecialLevel(std::string_view idstr, std::string_view prefix) const;
  void RefreshIcon();
  void RefreshLockState();
  void MaxLevelScaleAnimation();
  /// No lock, not in flight, and not under a cloud of an open board.
  bool IsFree() const;

  void OnPointerDown();
  void OnPointerUp();
  void OnClick();
  void OnBeginDrag(const Pointer& pointer);
  void OnDrag(const Pointer& pointer);
  void OnEndDrag();
  void PutBack();

  Widgets ui_;
  std::string picture_table_;
  bool isSpawning = false;
  bool isDragging = false;
  Vec2 dragOffset{0, 0};
  Vec2 dragStartPosition{0, 0};
  Handle<Node> originalParent;
  int originalSiblingIndex = 0;
  bool hasOriginalHierarchy = false;
  Tween m_maxSeq;
};

void BuildIceCreamItem(Node& root);

}  // namespace orvane
