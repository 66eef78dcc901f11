/*
 * Builds the node trees of the event's item detail popup, its shop and a single shop row, and fits
 * the shop's height to its number of rows. Each builder lays out the widgets first and adds the
 * component last, because the component is handed the finished widgets. The builders set just a
 * starting state, such as grey pictures, hidden marks and a price of 0. Row height, gap and
 * padding are shared with FitMergeShop, so that the computed height matches the list.
 */
#include <algorithm>
#include <array>

#include "foundation/kit/kit.h"
#include "merge/board/merge_detail.h"
#include "merge/board/merge_look.h"
#include "merge/board/merge_shop.h"

namespace orvane {
namespace {

// Eight slots at four to a row make two rows: 2 * 190 + 24 = 404 of the panel's height of 420.
constexpr int kChainSlots = 8;
constexpr Vec2 kSlotCell{190, 190};
/// An item's picture, drawn 145 wide in a slot, has its level badge 40 wide at its lower right.
constexpr Vec2 kLevelBadgePlace{47, -47};
// At the place above, the badge reaches 47 + 20 = 67 from the slot's centre, inside the picture's
// half width of 72.5.
constexpr float kLevelBadgeSide = 40;

}  // namespace

void BuildMergeDetailLayer(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("merge_title"), .size = {940, 820}, .footer = 60, .tone = kMergeTone});
  kit::Text(popup.paper, "hint", kit::kSmall, Key("merge_detail_hint")).At(0, 240).Size(760, 70);
  const auto panel = kit::Cells(popup.paper, "panel", kSlotCell, 4, {14, 24}).At(0, -40).Size(820, 420);
  for (int i = 0; i < kChainSlots; ++i) {
    const auto slot = Group(panel, "slot").Size(kSlotCell);
    kit::Panel(slot, "kuang", kit::Rimmed(kit::Matte(kMergeCardTone, 34, 8), kWhite, 5)).Size(170);
    const auto icon = kit::Picture(slot, "icon", "UI/merge/unknown").Size(120);
    // A slot starts as an unknown item, grey and under a question mark, while its badge already
    // shows level i + 1.
    icon->SetGrey(true);
    kit::Text(slot, "question", kit::Outlined(80, kMergeTone.lip), "?").Size(100);
    // Where, and as, a found item's picture carries its level.
    kit::Badge(slot, "level", std::to_string(i + 1), kMergeTone).At(kLevelBadgePlace).Size(kLevelBadgeSide);
  }
  // One marker, as wide as a slot cell, serves the whole panel, so it hangs on the paper and not
  // in a slot.
  const auto select = kit::Picture(popup.paper, "selectObj", "UI/merge/select").Size(190).Hidden();
  root.Add<MergeDetailLayer>(MergeDetailLayer::Widgets{
      .titleText = popup.title, .closeBtn = popup.close, .panel = panel.node(), .selectObj = select.node()});
}

namespace {

// BuildMergeShopItem gives the row this height and FitMergeShop counts with it.
constexpr float kShopRowHeight = 180;
constexpr float kShopRowGap = 14;
constexpr float kShopListPadding = 18;
/// What the frame holds besides the list: the title, the countdown, the refresh button and the margins.
constexpr float kShopFrameBesidesList = 570;
constexpr float kTallestPopup = 1700;

}  // namespace

void BuildMergeShop(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("merge_shop"), .size = {940, 1500}, .tone = kMergeTone});
  // Anchor and pivot at the top keep the list's upper edge in place when FitMergeShop changes its
  // height.
  const auto well = kit::Well(popup.paper, "well").Anchor(anchor::kTop).Pivot(anchor::kTop).At(0, -20).Size(800, 960);
  const auto list = kit::List(well, "scrollRect", kShopRowGap, Insets::All(kShopListPadding));

  const auto times = Group(popup.paper, "times").Anchor(anchor::kBottom).At(0, 95).Size(800, 130);
  const auto fresh = Group(times, "timeDetailObj1").Size(800, 130);
  kit::Text(fresh, "text", kit::kHeading.Sized(40), Key("merge_shop_new_in")).At(-170, 0).Size(400, 60);
  const auto time = kit::TimeLeft(fresh, "time").At(200, 0).Size(280, 72);
  time->label().node().Add<MergeShopTime>();
  // Takes up the same place as the countdown group, so the two aren't meant to be visible
  // together; the countdown shows first.
  const auto sold = Group(times, "timeDetailObj2").Size(800, 130).Hidden();
  kit::Text(sold, "text", kit::kHeading.Sized(40), Key("merge_shop_sold")).Size(760, 110);

  const auto refresh = kit::CoinButton(popup.footer, "refreshBtn", MergeShop::kRefreshPrice, Key("merge_refresh"));
  refresh.Size(560, 150);
  root.Add<MergeShop>(MergeShop::Widgets{.closeBtn = popup.close,
                                         .bg = popup.bg.node(),
                                         .well = well.node(),
                                         .content = Handle<Node>(list->content()),
                                         .timeDetailObj1 = fresh.node(),
                                         .timeDetailObj2 = sold.node(),
                                         .refreshBtn = refresh});
}

// Five rows need 5 * 194 - 14 + 36 = 992, and the frame becomes 1562 high. Six need 1186, which is
// cut to 1700 - 570 = 1130, so the list then holds more than it shows. Zero rows count as one,
// which keeps the list at 216 or more.
void FitMergeShop(Node& bg, Node& well, int rows) {
  const float fitted = std::max(rows, 1) * (kShopRowHeight + kShopRowGap) - kShopRowGap + 2 * kShopListPadding;
  const float height = std::min(fitted, kTallestPopup - kShopFrameBesidesList);
  well.SetSize({well.size().x, height});
  bg.SetSize({bg.size().x, height + kShopFrameBesidesList});
}

void BuildMergeShopItem(Node& root) {
  // Only the height is fixed here; the width comes from FillWidth.
  root.SetSize({0, kShopRowHeight});
  root.FillWidth(18);
  kit::Panel(root, "card", kit::Matte(kit::kPaper, 40, 8)).Fill();
  const auto frame = kit::Panel(root, "iconFrame", kit::Matte(kMergeCardTone, 30, 6)).Anchor(anchor::kLeft).At(95, 0);
  frame.Size(150);
  const auto icon = kit::Picture(frame, "icon", "UI/merge/unknown").Size(150);
  const auto info = kit::InfoButton(frame, "infoBtn").At(-58, 58).Size(52);
  // Order cards give this component a kind and level through SetInfo. It gets none here, as the
  // builder doesn't know the row's item.
  info->node().Add<ShowMergeDetail>();
  const auto name = kit::Text(root, "name", kit::kHeading.Sized(38).Left().WrappedBelow(0.7f))
                        .Anchor(anchor::kLeft)
                        .At(330, 24)
                        .Size(280, 92);
  const auto count =
      kit::Text(root, "count", kit::kBody.Sized(38).Left()).Anchor(anchor::kLeft).At(330, -48).Size(280, 50);
  // Overlaps the place of the buy button, so it starts hidden while the button shows.
  const auto sold = kit::Text(root, "sellOut", kit::Outlined(52, kit::kAlert.lip), Key("merge_sold_out"))
                        .Anchor(anchor::kRight)
                        .At(-170, 0)
                        .Size(300, 80)
                        .Hidden();
  // Built with price 0; coinText hands MergeShopItem the label that carries the price.
  const auto buy = kit::CoinButton(root, "buyBtn", 0).Anchor(anchor::kRight).At(-150, 0).Size(250, 120);
  root.Add<MergeShopItem>(MergeShopItem::Widgets{.iconImage = icon,
                                                 .coinText = Handle<Label>(kit::TextOf(buy)),
                                                 .nameText = name,
                                                 .countText = count,
                                                 .sellOutText = sold.node(),
                                                 .buyBtn = buy,
                                                 .infoBtn = info.node()});
}

}  // namespace orvane
