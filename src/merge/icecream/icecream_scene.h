#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "merge/icecream/icecream_board_save.h"
#include "merge/icecream/icecream_item.h"

namespace orvane {

class GuideCtrl;
class IceCreamTarget;

/// A cell of the board: `row` across from the left, `col` up from the bottom.
struct IceCreamCell {
  int row = 0;
  int col = 0;
  bool operator==(const IceCreamCell&) const = default;
};

/// The ice-cream board: a popup of 7 x 15 cells that milk fills with ice creams, clouds cover band by band, and the
/// board scrolls up through as the player merges higher levels.
class IceCreamScene : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/icecream_merge/MergeIceCreamScene";
  static constexpr int MapRow = icecream::kMapRow;
  static constexpr int MapCol = icecream::kMapCol;
  static constexpr float GridSize = 143;
  static constexpr int BoxRewardResultLevel = 5;
  static constexpr int CoinRewardResultLevel = 7;
  /// The board's root stands this far above the screen's centre.
  static constexpr float kRootHeight = 280;

  struct Widgets {
    Handle<Node> Root;
    Handle<Node> boradRoot;
    Handle<Node> elementRoot;
    Handle<Node> cloudRoot;
    Handle<Node> cloubLockObj;
    Handle<IceCreamTarget> iceCreamTarget;
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
    Handle<Button> shopBtn;
    Handle<Button> bigRewardBox;
    Handle<Button> seedBtn;
    Handle<Node> seedIcons;  ///< One ice cream per ice cream that a milk makes.
    Handle<Button> autoBtn;
    Handle<Button> removeListBtn;
    Handle<Label> removeNumText;
    Handle<Label> milkText;
  };

  explicit IceCreamScene(Widgets widgets) : ui_(std::move(widgets)) {}

  /// The open board, or none.
  static IceCreamScene* Instance();

  int HighestMergedLevel() const { return highestMergedLevel; }
  int CurrentCloudOrder() const { return currentCloudOrder; }
  int SeedSpawnCount() const { return seedSpawnCount; }
  const std::vector<IceCreamBoardSaveData::ElementData>& RemovedElements() const { return removedElements; }
  bool IsGuide() const { return isGuide; }

  // Cells.
  static Vec2 GetPoint(int row, int col) { return GetPoint(Vec2(row, col)); }
  static Vec2 GetPoint(Vec2 cell) { return {(cell.x - 3.5f) * GridSize + 71, (cell.y - 7.5f) * GridSize + 71}; }
  static IceCreamCell GetRowCol(Vec2 position);
  static bool IsInsideBoard(int row, int col) { return row >= 0 && row < MapRow && col >= 0 && col < MapCol; }
  bool IsActiveBoardCell(int row, int col) const;
  int GetInactiveBottomColumnCount() const { return icecream::GetInactiveBottomColumnCount(currentCloudOrder); }
  IceCreamItem* GetItem(int row, int col) const;
  bool IsCloudCovered(int row, int col) const;
  IceCreamItem& CreateItem(int row, int col, std::string_view id);
  Node& elementRoot() const { return *ui_.elementRoot; }

  // Rules; each tells whether it acted.
  bool CombineItems(IceCreamItem* movingItem, IceCreamItem* targetItem);
  bool MoveOrSwapItem(IceCreamItem* movingItem, int targetRow, int targetCol);
  /// The cells in the order they were drawn; true when there were enough.
  bool TryGetRandomEmptyCells(int requiredCount, std::vector<IceCreamCell>& cells) const;
  bool TryGetRandomEmptyCell(IceCreamCell& cell) const;
  /// The automatic merge button.
  void AutoCombineLowestLevel() { TryAutoCombineLowestLevel(); }
  bool TryAutoCombineLowestLevel();

  // Milk and the waiting list.
  void OnSeedEvent();
  void OnRemoveListEvent();
  void AddremovedElements(int overflowCount);
  void RefreshRemovedElementUI();

  // Taps.
  bool HandleItemDoubleClick(IceCreamItem* item);
  bool CanConsumeBoardItem(const IceCreamItem* item) const;

  // Screens.
  void OnInfoEvent();
  void OnShopEvent();
  void OnShowBigReward();
  void HideGuide2();

  void SaveBoard();
  /// Where the board is kept in the data folder.
  static std::string_view BoardSavePath() { return IceCreamBoardSaveData::BoardSaveFileName; }
  static std::optional<IceCreamBoardSaveData> TryLoadBoardSave();
  static int ResolveHighestMergedLevel(const IceCreamBoardSaveData& saveData);
  /// Never below the order that this board's highest merged level has earned.
  int ResolveCloudOrder(const IceCreamBoardSaveData& saveData) const;
  static int ResolveSeedSpawnCount(const IceCreamBoardSaveData& saveData);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  void InitData();
  void LoadMap();
  void FirstLoadMap();
  void LoadMapFromSave(const IceCreamBoardSaveData& saveData);
  void WireButtons();
  void InitSeedUI();
  void AddSeedUI();

  // Clouds, keys and the scroll.
  void LoadCloudMap();
  void InitCloud(bool ani);
  void UpdateCloudLockPosition(int cloudCount);
  void UpdateCurrentCloudLockPosition();
  void UpdateHighestMergedLevel(const IceCreamItem& mergedItem);
  void SyncTargetUnlockIndex(bool animateScroll, std::function<void(Handle<Node>)> onUnlockComplete);
  void PlayTemporaryKeyAndAdvanceCloud(Handle<Node> temporaryKey);
  void CancelCloudKeyAnimation();
  void SyncCloudOrderToHighestMergedLevel();
  void ArchiveInactiveBottomRows();
  void UpdateBoardPosition(bool animate);
  void CancelBoardMoveAnimation();
  void DestroyPendingRemovedItems();

  void UnlockAdjacentSecondLayer(int centreRow, int centreCol);
  void PlayItemSpawnAnimation(IceCreamItem& item, Vec2 spawnWorldPosition, IceCreamCell targetCell,
                              float jumpHeight = 85.8f, double scaleSeconds = 0.35);
  void SpawnBasicMergeRewards(const IceCreamItem& mergedItem);
  void SpawnOrStoreMergeReward(const std::string& itemId, Vec2 spawnWorldPosition);
  bool TrySpawnMergeReward(const std::string& itemId, Vec2 spawnWorldPosition);

  // Special items.
  bool RemoveBoardItem(IceCreamItem* item);
  bool ConsumeSeedItem(IceCreamItem* item);
  bool ConsumeBoxItem(IceCreamItem* item);
  bool ConsumePigItem(IceCreamItem* item);
  bool ConsumeMaxToolItem(IceCreamItem* item);
  bool ConsumeMaxCoinItem(IceCreamItem* item);
  void ShowMaxBoxReward(int lv);
  void SpawnPigCoinRewards(Vec2 spawnWorldPosition, int lv);
  void ShowMaxToolReward(Vec2 pos);
  void ShowCoinReward(Vec2 pos);
  Task RewardBox(std::vector<RewardStep> step, Vec2 pos, Vec2 spread);
  void GrantFinalReward();
  void OpenEfficiencyPopup();

  // The first visit.
  void GuideTip1();
  void HideGuide();
  Task JumpGuideElement();
  void GuideTip2();

  Widgets ui_;
  std::vector<std::vector<Handle<IceCreamItem>>> merge_Arr;
  std::vector<std::vector<Handle<Node>>> cloudObj_Arr;
  std::vector<std::vector<int>> couldOrder_Arr;
  int highestMergedLevel = 1;
  int currentCloudOrder = 1;
  int seedSpawnCount = 1;
  std::vector<IceCreamBoardSaveData::ElementData> removedElements;
  std::vector<Handle<IceCreamItem>> pendingRemovedItems;

  Tween cloudKeyTween;
  Handle<Node> temporaryCloudKey;
  Tween boardMoveTween;
  float boardInitialAnchoredY = 0;
  double cloudKeyFlyDuration = 0.6;
  double boardMoveDuration = 0.5;
  std::vector<Vec2> clondLockPosList;

  Handle<GuideCtrl> gradeTip;
  bool isGuide = false;
  bool hideGuideOnSeed_ = false;
};

/// Announces that each milk now makes one more ice cream; a tap after the pop-ins closes it and runs the callback.
class ShowEfficiencyBoost : public Component {
 public:
  static constexpr std::string_view kPath = "UI/icecream_merge/show_icecream";

  struct Widgets {
    Handle<Node> titleText;
    Handle<Node> logoImage;
    Handle<Node> detailText;
    Handle<Node> tapObj;
  };

  explicit ShowEfficiencyBoost(Widgets widgets) : ui_(std::move(widgets)) {}
  void SetCallBack(Callback action) { callback = std::move(action); }
  bool CanTouch() const { return canTouch; }

 private:
  void OnCreated() override;
  void OnTap();

  Widgets ui_;
  bool canTouch = false;
  Callback callback;
};

void BuildIceCreamScene(Node& root);
void BuildShowEfficiencyBoost(Node& root);
void BuildIceCreamCloud(Node& root);
void BuildIceCreamTargetItem(Node& root);

}  // namespace orvane
