/*
 * Shows the event's open orders as cards and carries out their delivery. The order at index i of
 * the saved record belongs to the card at index i of mergeOrderItems, and the card holds that
 * index in curOrderIndex, so both lists change together and Renumber follows. Pressing a ready
 * card's button raises kOrderComplete, which leads to OrderCompleteAction: the items fly to the
 * card, the energy is paid and a new order takes the same place. The board's isTouch stays true
 * meanwhile and blocks a second press.
 */
#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "home/animals/animal_manager.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_detail.h"
#include "merge/board/merge_manager.h"
#include "merge/shared/data_table_parser.h"

namespace orvane {
namespace {

constexpr float kSlotWidth = 135;
constexpr float kCardMargin = 45;
constexpr float kSlotStep = 145;
constexpr float kSlotLift = 2;
constexpr int kFirstOrderLevel = 3;
constexpr double kFlightToCard = 0.5;

}  // namespace

// A card.

void MergeOrderItem::OnCreated() {
  EventManager::AddEventListener(events::kCompleteOrderList, this, &MergeOrderItem::CompleteOrderList);
  ui.completetBtn->OnClick(this, &MergeOrderItem::OnCompleteEvent);
}

// Meant for a freshly spawned card, since slots are appended to orderItems without clearing it.
// Slot i, mergeIds[i] and isOkOrders[i] belong together.
void MergeOrderItem::Init(const OrderData& order, int index) {
  orderData = order;
  curOrderIndex = index;
  const int n = static_cast<int>(order.mergeIds.size());
  isOkOrders.assign(n, false);
  // One slot makes the card 135 + 45 = 180 wide, three make it 450.
  node().SetSize({kSlotWidth * n + kCardMargin, node().size().y});
  Node& templ = *ui.itemObj;
  const Vec2 place = templ.position();
  for (int i = 0; i < n; ++i) {
    const int id = WholeNumberIn(order.mergeIds[i]).value_or(0);
    Node& slot = Spawn(std::string(MergeOrderItem::kPath) + "/slot", node());
    // 72.5 is half of kSlotStep, which centres the row on the template: two slots stand at -72.5
    // and 72.5 from it, three at -145, 0 and 145.
    slot.SetPosition({place.x + 72.5f - 72.5f * n + kSlotStep * i, place.y + kSlotLift});
    slot.Child("icon").Get<Image>().SetPicture(MergeItemPicture(id));
    slot.Child("info").Get<ShowMergeDetail>().SetInfo(MergeKindOf(id), MergeLevelOf(id));
    orderItems.push_back(slot);
    MergeManager::Instance().UnlockItem(MergeKindOf(id), MergeLevelOf(id));
  }
  templ.Hide();
  ui.completetBtn->node().Hide();
  // The slots were spawned after the button, so it has to come forward to lie above them.
  ui.completetBtn->node().BringToFront();
}

bool MergeOrderItem::IsComplete() const {
  return std::ranges::all_of(isOkOrders, [](bool ok) { return ok; });
}

void MergeOrderItem::ShowReady(int slot, bool ready) {
  orderItems[slot]->Child("okBg").SetActive(ready);
  orderItems[slot]->Child("gou").SetActive(ready);
  isOkOrders[slot] = ready;
}

// Marks slots as ready but never clears one; that is left to UpdateOrderUi.
void MergeOrderItem::CompleteOrderList(const std::string& id) {
  for (int i = 0; i < static_cast<int>(orderItems.size()); ++i) {
    if (orderData.mergeIds[i] == id) ShowReady(i, true);
  }
  if (!IsComplete()) return;
  for (const auto& slot : orderItems) slot->Child("gou").Hide();
  ui.completetBtn->node().Show();
  // Moves the card on screen only. curOrderIndex and the order lists stay as they are, so a card's
  // sibling index can differ from its order index.
  if (node().sibling_index() != 0) node().SetSiblingIndex(0);
  if (MergeRecord().guide_index == 1 && MergeControl::Instance) {
    MergeRecord().guide_index = 2;
    MergeControl::Instance->GuideTip3(node());
  }
}

// Unlike CompleteOrderList, this leaves the card's place and the guide alone, as it runs within
// UpdateOrderUi's sweep over the cards.
void MergeOrderItem::SetCompleteOrder(int slot) {
  ShowReady(slot, true);
  if (!IsComplete()) return;
  for (const auto& each : orderItems) each->Child("gou").Hide();
  ui.completetBtn->node().Show();
  ui.completetBtn->node().BringToFront();
}

void MergeOrderItem::CancelCompleteOrder(int slot) {
  ShowReady(slot, false);
  ui.completetBtn->node().Hide();
}

void MergeOrderItem::OnCompleteEvent() {
  MergeControl* board = MergeControl::Instance ? &*MergeControl::Instance : nullptr;
  if (board == nullptr || board->isTouch || board->isMerging) return;
  EventManager::TriggerEvent(events::kMergeSelectElement);
  board->HideMergeSell();
  EventManager::TriggerEvent(events::kOrderComplete, curOrderIndex);
  AudioManger::PlaySound("merge/complete");
  // The delivery made at guide step 2 only moves the guide on; others count towards the animal
  // task.
  if (MergeRecord().guide_index == 2) {
    MergeRecord().guide_index = 3;
    board->HideGuide3();
  } else {
    AnimalManager::Instance().DOAnimalTask(AnimalTaskType::merge, 1);
  }
}

// The bar.

void OrderMgr::OnCreated() {
  EventManager::AddEventListener(events::kOrderComplete, this, &OrderMgr::OnOrderComplete);
  EventManager::AddEventListener(events::kUnlockNewOrder, this, &OrderMgr::UnLockNewOrder);
}

std::vector<OrderData>& OrderMgr::GetOrderList() { return MergeRecord().order_datas; }

// ResetAllData empties the record's list, so a new season starts with one level 3 order each for
// kinds 1 and 2.
void OrderMgr::InitData() {
  if (GetOrderList().empty()) {
    CreateOrder(1, kFirstOrderLevel);
    CreateOrder(2, kFirstOrderLevel);
  }
  ShowOrderUi();
}

// Adds to the record only. AddCard makes the card and expects the order to be in the list already.
void OrderMgr::CreateOrder(int kind, int level) {
  GetOrderList().push_back({.mergeIds = {std::to_string(MergeIdOf(kind, level))}});
}

Handle<MergeOrderItem> OrderMgr::AddCard(int index) {
  auto& card = Spawn<MergeOrderItem>(MergeOrderItem::kPath, content_);
  card.node().SetSiblingIndex(std::min(index, content_->child_count() - 1));
  card.Init(GetOrderList()[index], index);
  mergeOrderItems.insert(mergeOrderItems.begin() + index, card);
  return card;
}

// Destroyed cards leave null handles, which have to go first or they would take up an index and
// shift the cards behind them.
void OrderMgr::Renumber() {
  std::erase_if(mergeOrderItems, [](const Handle<MergeOrderItem>& card) { return !card; });
  for (int i = 0; i < static_cast<int>(mergeOrderItems.size()); ++i) mergeOrderItems[i]->curOrderIndex = i;
}

void OrderMgr::ShowOrderUi() {
  for (int i = 0; i < static_cast<int>(GetOrderList().size()); ++i) AddCard(i);
}

// Looks up each slot's item on the board afresh. A missing item clears its slot and hides the
// button, so the button ends up visible only if every item was found, whatever the slots held
// before.
void OrderMgr::UpdateOrderUi() {
  if (!MergeControl::Instance) return;
  for (const auto& card : mergeOrderItems) {
    if (!card) continue;
    const auto& ids = card->orderData.mergeIds;
    for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) {
      if (MergeControl::Instance->FindMergeItem(ids[slot]) != nullptr) {
        card->SetCompleteOrder(slot);
      } else {
        card->CancelCompleteOrder(slot);
      }
    }
  }
}

void OrderMgr::UnLockNewOrder(int kind) {
  CreateOrder(kind, kFirstOrderLevel);
  AddCard(static_cast<int>(GetOrderList().size()) - 1);
  Renumber();
}

void OrderMgr::OnOrderComplete(int index) { OrderCompleteAction(index); }

Task OrderMgr::OrderCompleteAction(int index) {
  MergeControl& board = *MergeControl::Instance;
  if (index < 0 || index >= static_cast<int>(mergeOrderItems.size())) co_return;
  board.isTouch = true;
  const Handle<MergeOrderItem> card = mergeOrderItems[index];
  // The order is copied and the card held by handle because the card may be gone after a wait.
  const OrderData order = card->orderData;
  const Vec2 target = card->node().world_position();
  for (const std::string& id : order.mergeIds) {
    MergeItem* item = board.FindMergeItem(id);
    if (item == nullptr) continue;
    item->isDelivering = true;
    item->SetOrderOk(false);
    item->node().BringToFront();
    item->ResetTip();
    Handle<MergeItem> flying = *item;
    MoveTo(item->node(), target, kFlightToCard, Space::kWorld).With(Ease::kInBack).Then([flying] {
      if (!flying || !MergeControl::Instance) return;
      MergeControl::Instance->SetEmpty(flying->row, flying->col);
      flying->node().Destroy();
    });
  }
  // Goes on 0.05 s before the flights of 0.5 s end.
  co_await Seconds(0.45);
  int energy = 0;
  for (const std::string& id : order.mergeIds) {
    if (const MergeConfig* row = MergeManager::Instance().GetMergeData(id)) energy += row->energy;
  }
  board.SetEnergyAction(target, energy);
  // The first digit of an id is its kind, and the first id has the order's own kind, so the
  // replacement is drawn for the same kind.
  const int kind = order.mergeIds.front().front() - '0';
  // Cards may have been renumbered during the wait, so the index is taken from the card again if
  // it still exists.
  index = card ? card->curOrderIndex : index;
  auto& orders = GetOrderList();
  orders.erase(orders.begin() + index);
  if (card) ScaleTo(card->node(), 0.f, 0.1);
  co_await Seconds(0.1);
  if (card) card->node().Destroy();
  // Has to come before Renumber, which drops null handles itself: the other way round, this erase
  // would take a neighbouring card.
  mergeOrderItems.erase(mergeOrderItems.begin() + index);
  Renumber();
  co_await Seconds(0.1);
  PutNewOrder(index, kind);
  AudioManger::PlaySound("merge/new_task");
  board.UpdateUi();
  board.isTouch = false;
  board.AutoJumpElement();
}

// The delivered order is already erased here, so orders.size() counts the others left open. The
// insertion shifts those behind it, hence the Renumber.
void OrderMgr::PutNewOrder(int index, int kind) {
  auto& orders = GetOrderList();
  orders.insert(orders.begin() + index, MergeManager::Instance().NextOrder(kind, static_cast<int>(orders.size())));
  const auto card = AddCard(index);
  card->node().SetScale(0.f);
  ScaleTo(card->node(), 1.f, 0.1);
  Renumber();
}

}  // namespace orvane
