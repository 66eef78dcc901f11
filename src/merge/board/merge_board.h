#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"
#include "merge/board/merge_data.h"

namespace orvane {

struct Pointer;
class GuideCtrl;
class MergeControl;

/// Whatever stands on a cell of the merge board: an item of a kind and level, a box that releases items, or a reward
/// box that opens once it has its energy. It shows its lock, its energy bar, its selection and its order-ready mark,
/// and turns the player's touches into the board's drops.
class MergeItem : public Component {
 public:
  static constexpr std::string_view kPath = "UI/merge/MergeItem";

  struct Widgets {
    Handle<Image> iconImage;
    Handle<Node> greyBg;
    Handle<Node> jinduBg;
    Handle<kit::ProgressBar> jinduBar;
    Handle<Node> selectObj;
    Handle<Node> okBgObj;
    Handle<Node> gouObj;
  };
  explicit MergeItem(Widgets widgets) : ui(std::move(widgets)) {}

  void Init(int r, int c, std::string_view text);
  void InitSeedBox(int r, int c);
  void SetSeedBoxWait();
  void InitBox(std::string_view text);
  void SetEnergy(int cur, int max);
  void setIsLock(bool flag);
  int NeedEnergy() const { return maxEnergy - curEnergy; }
  void AddEnergy(int num);
  void UpdateLevel();
  void SetOrderOk(bool flag);
  void SetTipAction(int r, int c);
  void ResetTip();
  void PopAction();
  bool IsOutBroad(int x, int y) const;

  bool IsBox() const { return mergeId == 0; }
  bool IsRewardBox() const { return mergeId == 0 && !isSeed; }
  /// Takes part in drags and merges: unlocked, not a box, not on its way to an order.
  bool Movable() const { return !isLocked && !IsBox() && !isDelivering; }

  const Widgets ui;
  int maxEnergy = 0;
  int curEnergy = 0;
  bool isLocked = false;
  bool isMark = false;
  int row = 0;
  int col = 0;
  int mergeId = 0;
  int maxLevel = 8;
  int curLevel = 0;
  int kind = 0;
  bool isSeed = false;
  bool isOkOrder = false;
  bool isMax = false;
  /// On its way to an order card: it takes no press, drag or drop.
  bool isDelivering = false;
  std::string mergeIdStr;
  Vec2 iconLocalScale{1, 1};
  bool isShow = false;
  bool isAction = false;

 private:
  void OnCreated() override;
  void OnDown(const Pointer& pointer);
  void OnUp(const Pointer& pointer);
  void OnDragBegin(const Pointer& pointer);
  void OnDrag(const Pointer& pointer);
  void OnDragEnd(const Pointer& pointer);
  void OnSelectElement();
  void ShowLockedBubble();
  void SetPicture(std::string_view path, float scale);
  void ShowLockedLook(bool locked);
  Task UnlockSequence(int start);

  Vec2 offset{0, 0};
  bool dragging = false;
  bool firstMove = false;
};

/// One order card: a slot per item asked for, ticked while that item stands unlocked on the board.
class MergeOrderItem : public Component {
 public:
  static constexpr std::string_view kPath = "UI/merge/MergeOrderItem";

  struct Widgets {
    Handle<Node> itemObj;
    Handle<Button> completetBtn;
  };
  explicit MergeOrderItem(Widgets widgets) : ui(std::move(widgets)) {}

  void Init(const OrderData& order, int index);
  const OrderData& GetOrderData() const { return orderData; }
  void CompleteOrderList(const std::string& id);
  void SetCompleteOrder(int slot);
  void CancelCompleteOrder(int slot);
  bool IsComplete() const;

  const Widgets ui;
  OrderData orderData;
  std::vector<Handle<Node>> orderItems;
  std::vector<bool> isOkOrders;
  int curOrderIndex = 0;

 private:
  void OnCreated() override;
  void OnCompleteEvent();
  void ShowReady(int slot, bool ready);
};

/// The row of order cards over the board. Its orders are the record's, edited in place.
class OrderMgr : public Component {
 public:
  explicit OrderMgr(Handle<Node> content) : content_(content) {}

  void InitData();
  void CreateOrder(int kind, int level);
  void ShowOrderUi();
  void UpdateOrderUi();
  void UnLockNewOrder(int kind);
  std::vector<OrderData>& GetOrderList();
  const std::vector<Handle<MergeOrderItem>>& cards() const { return mergeOrderItems; }
  Node& content() const { return *content_; }

 private:
  void OnCreated() override;
  void OnOrderComplete(int index);
  Task OrderCompleteAction(int index);
  void PutNewOrder(int index, int kind);
  Handle<MergeOrderItem> AddCard(int index);
  void Renumber();

  Handle<Node> content_;
  std::vector<Handle<MergeOrderItem>> mergeOrderItems;
};

/// The merge board: a popup layer of 7 × 9 cells, the order bar, the box, automatic merge, shop, help and close.
class MergeControl : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/merge/MergeScene2";
  static inline Handle<MergeControl> Instance;

  struct Widgets {
    Handle<Node> boradRoot;
    Handle<Node> topRoot;
    Handle<Node> boxGroup;
    Handle<Button> boxBtn, autoBtn, shopBtn, closeBtn, infoBtn;
    Handle<OrderMgr> orderMgr;
    Handle<Node> bottomPanel1, bottomPanel2;
    Handle<Label> selectText;
    Handle<Button> sellBtn;
    Handle<Label> sellText;
    Handle<Label> boxNumText;
    Handle<kit::Caption> curboxNumText;
  };
  explicit MergeControl(Widgets widgets) : ui(std::move(widgets)) {}

  MergeItem* GetMergeItem(int r, int c) const;
  void SetEmpty(int r, int c);
  void ChangeMergeItem(MergeItem& item, int r, int c);
  void CombineItem(int r1, int c1, int r2, int c2);
  std::vector<Vector2IntNew> GetEmptyVec() const;
  bool HasEmptyCell() const { return !GetEmptyVec().empty(); }
  MergeItem* FindMergeItem(std::string_view id) const;
  MergeItem* FindMergeItem2(std::string_view id) const;
  bool CheckOrderBy(std::string_view id) const;
  void UpdateUi();
  void CheckBroadAndOrder();
  void ShowMergeSell(int r, int c);
  void HideMergeSell();
  void OnSellEvent();
  /// The board's rules for a dragged item let go at `point`, in the board's units.
  void DropItem(MergeItem& item, Vec2 point);

  void SetEnergyAction(Vec2 world_position, int count);
  void RemoveMergeLockList(MergeItem& item);
  void ShowBoxNum();
  void OnBoxEvent();
  void AutoJumpElement();
  void OnAutoEvent();
  void ResetTip() { ShowTipTime = 0; }
  void StopTip() { ShowTipTime = kTipsOff; }
  void HideGuide2();
  void GuideTip3(Node& card);
  void HideGuide3();
  /// Creates an item on a cell, from the board's template.
  MergeItem& MakeItem(Vec2 position);
  void OnSaveMergeData();

  static constexpr int kTipsOff = 100;
  const Widgets ui;
  std::array<Handle<MergeItem>, kMergeColumns * kMergeRows> merge_Arr;
  std::vector<Handle<MergeItem>> mergeLockList;
  int seedCount = 0;
  bool hasSeed = false;
  Vector2IntNew seedVec;
  bool isMerging = false;
  bool isTouch = false;
  Handle<MergeItem> selectMergeItem;
  int ShowTipTime = 0;
  Handle<GuideCtrl> gradeTip;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnCloseEvent() override;
  void BuildFromMap();
  void BuildFromRecord();
  void PlaceItem(MergeItem& item, int r, int c);
  void ShopTipTimer();
  void ShowTip();
  void OnMergeAddItem(const std::string& id);
  Task JumpElement(std::vector<Vector2IntNew> cells, Vector2IntNew box, double delay);
  Task JumpGuideElement(Vector2IntNew box, double delay);
  Task AutoMerge();
  void GuideTip1();
  void GuideTip2();
  void GuideTip4();
  void HideGuide();
  bool GuideCellsFree(Vector2IntNew box) const;

  Handle<MergeItem>& Cell(int r, int c) { return merge_Arr[c * kMergeColumns + r]; }
  const Handle<MergeItem>& Cell(int r, int c) const { return merge_Arr[c * kMergeColumns + r]; }
};

/// The board's kind names, 1 to 6, as language keys.
std::string_view MergeKindKey(int kind);

void BuildMergeScene(Node& root);
void BuildMergeItem(Node& root);
void BuildMergeOrderItem(Node& root);
void BuildMergeOrderSlot(Node& root);

}  // namespace orvane
