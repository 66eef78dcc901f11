/*
 * Fills the shop popup from the stock in the merge record and sells its entries for coins. When
 * the popup is created it either shows the stored stock again or draws a new one, and DrawStock
 * writes each entry to the screen and to the record together. A row handles its own purchase and,
 * once the last of its items has faded away, triggers kShowRefreshMergeShop, which the shop
 * answers by swapping its two time panels. shopConfigList grows with the rows and gives FitRows
 * its count, so the rows must be added first.
 */
#include "merge/board/merge_shop.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/popups/base_ui.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/screen_fit.h"
#include "foundation/util/time_format.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/countdown.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_detail.h"
#include "merge/board/merge_manager.h"
#include "merge/board/merge_rules.h"
#include "merge/shared/data_table_parser.h"

namespace orvane {
namespace {

constexpr float kRise = 100;

// Takes the price without checking the balance, so callers compare it with the wallet first. The
// save is written before kChangeCoin goes out.
void PayCoins(int price, std::string_view reason) {
  SaveManager::Instance().AddCoin(-price, reason);
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kChangeCoin);
}

}  // namespace

void MergeShopItem::Init(const MergeConfig& row, int count, int max) {
  const auto id = WholeNumberIn(row.id);
  // An id that is no whole number ends here with curCount still 0 and no handler on the buy
  // button.
  if (!id) {
    LogError("Merge id error!!! {}", row.id);
    return;
  }
  ids = row.id;
  price = row.price;
  curCount = count;
  MaxCount = max;
  kind = MergeKindOf(*id);
  level = MergeLevelOf(*id);
  ui.iconImage->SetPicture(MergeItemPicture(*id));
  ui.coinText->SetNumber(price);
  ui.nameText->SetText(Key(row.key));
  ui.countText->SetText(fmt::format("{}/{}", curCount, MaxCount));
  ui.infoBtn->Get<ShowMergeDetail>().SetInfo(kind, level);
  ui.buyBtn->OnClick(this, &MergeShopItem::OnBuy);
  // A stored entry may come back with nothing left, so it has to look sold out from the start.
  if (curCount <= 0) ShowSoldOut();
}

void MergeShopItem::ShowSoldOut() {
  ui.buyBtn->SetEnabled(false);
  ui.sellOutText->Show();
  ui.iconImage->node().Hide();
  ui.countText->node().Hide();
  ui.infoBtn->Hide();
  ui.buyBtn->node().Hide();
}

void MergeShopItem::OnBuy() {
  // The button stays up until the fade of the last purchase ends, so a tap can still arrive at 0.
  if (curCount <= 0) return;
  // Space is checked before any coins are taken, so a full board costs nothing.
  if (!MergeControl::Instance || !MergeControl::Instance->HasEmptyCell()) {
    Utils::ShowGuideTip2(Key("merge_no_space"));
    return;
  }
  if (Wallet().coin < price) {
    AudioManger::PlaySoundAndHit("button");
    Spawn<BaseUI>("UI/layer/ShopLayer", Global().UIRoot).preObj = node();
    return;
  }
  PayCoins(price, "buy_merge_item");
  --curCount;
  ui.countText->SetText(fmt::format("{}/{}", curCount, MaxCount));
  MergeManager::Instance().BuyShopItem(ids);
  EventManager::TriggerEvent(events::kMergeAddItem, ids);
  MergeManager::Instance().UnlockItem(kind, level);
  AudioManger::PlaySound("merge/shop_buy");
  // A copy flies off while the row's own picture stays for the next purchase. The rise takes 1 and
  // the fade runs from 0.4 to 1, so both end together.
  Node& copy = CopyPictures(ui.iconImage->node(), ui.iconImage->node().parent());
  MoveBy(copy, {0, kRise}, 1).With(Ease::kOutSine);
  FadeTo(copy, 0, 0.6).Delay(0.4).Then([this, done = Handle<Node>(copy)] {
    if (done) done->Destroy();
    // The count is read when the fade ends, not when the item was bought: with 2 left and two
    // quick purchases, the first fade already finds 0 and closes the row.
    if (curCount > 0) return;
    ShowSoldOut();
    EventManager::TriggerEvent(events::kShowRefreshMergeShop);
  });
}

void MergeShop::OnCreated() {
  node().Child("bg").SetScale(ScreenFitScale());
  MergeConfigData& record = MergeRecord();
  if (!record.shopLists) record.shopLists.emplace();
  auto& stock = *record.shopLists;
  const int today = Now().day_of_year();
  const auto open = [](int kind) { return MergeManager::Instance().KindOpen(kind); };
  // Day 0 stands for a stock that was never drawn.
  if (record.shopRefleshDay != 0 && record.shopRefleshDay == today) {
    if (merge_rules::ShopRedrawsSameDay(static_cast<int>(stock.size()), open)) {
      // DrawStock appends to the stock, so the old entries go first.
      stock.clear();
      DrawStock();
    } else {
      for (const MergeShopStep& step : stock) {
        // An entry whose id is not in the table gets no row, but stays in the record.
        if (const MergeConfig* row = MergeManager::Instance().GetMergeData(step.mergeId)) {
          AddRow(*row, step.curCount, step.maxCount);
        }
      }
      // One sold-out entry is enough for the second panel, just as after a purchase.
      if (std::ranges::any_of(stock, [](const MergeShopStep& step) { return step.curCount <= 0; })) {
        ShowSoldOutPanel();
      }
    }
  } else {
    stock.clear();
    DrawStock();
    record.shopRefleshDay = today;
    EventManager::TriggerEvent(events::kSaveMergeData);
  }
  ui.closeBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    node().Destroy();
  });
  ui.refreshBtn->OnClick(this, &MergeShop::OnRefresh);
  FitRows();
  EventManager::AddEventListener(events::kShowRefreshMergeShop, this, &MergeShop::ShowSoldOutPanel);
}

void MergeShop::FitRows() { FitMergeShop(*ui.bg, *ui.well, static_cast<int>(shopConfigList.size())); }

void MergeShop::ShowSoldOutPanel() {
  ui.timeDetailObj1->Hide();
  ui.timeDetailObj2->Show();
}

void MergeShop::AddRow(const MergeConfig& row, int count, int max) {
  auto& item = Spawn<MergeShopItem>("UI/merge/MergeShopItem", ui.content);
  item.Init(row, count, max);
  shopConfigList.push_back(row);
}

// Appends to the rows, shopConfigList and the record without clearing them; callers empty what was
// there.
void MergeShop::DrawStock() {
  MergeManager& manager = MergeManager::Instance();
  std::vector<MergeConfig> rows;
  for (const std::string& id : merge_rules::DrawShopStock(
           [&](int kind) { return manager.KindOpen(kind); }, [&](int kind) { return manager.MaxLevel(kind); },
           [&](const std::string& id) { return manager.GetMergeData(id) != nullptr; })) {
    // The dereference relies on the drawn ids having passed the lookup above.
    rows.push_back(*manager.GetMergeData(id));
  }
  // Cheapest first, with equal prices left in the order drawn. The record takes the same order, so
  // a later visit needs no sorting.
  std::ranges::stable_sort(rows, {}, &MergeConfig::price);
  auto& stock = *MergeRecord().shopLists;
  for (const MergeConfig& row : rows) {
    const int count = merge_rules::StockForLevel(row.level);
    AddRow(row, count, count);
    stock.push_back({.mergeId = row.id, .maxCount = count, .curCount = count});
  }
}

void MergeShop::OnRefresh() {
  if (Wallet().coin < kRefreshPrice) {
    AudioManger::PlaySoundAndHit("button");
    Spawn<BaseUI>("UI/layer/ShopLayer", Global().UIRoot).preObj = node();
    return;
  }
  PayCoins(kRefreshPrice, "refresh_merge_item");
  ui.timeDetailObj1->Show();
  ui.timeDetailObj2->Hide();
  // All three lists that DrawStock appends to are emptied; an old shopConfigList would make
  // FitRows count rows that are gone.
  ui.content->DestroyChildren();
  MergeRecord().shopLists->clear();
  shopConfigList.clear();
  DrawStock();
  FitRows();
  AudioManger::PlaySound("merge/merge5");
  // The coins are saved at once, so the stock they paid for is too.
  EventManager::TriggerEvent(events::kSaveMergeData);
}

void MergeShopTime::OnCreated() {
  Countdown::Start(
      this, node().Get<Label>(), [] { return SecondsToDayEnd(Now()); }, [this] { node().Hide(); },
      FormatClockCountdown);
}

}  // namespace orvane
