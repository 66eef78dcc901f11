/*
 * Builds the node trees of the merge popup: the page with its board, order bar and bottom row, and
 * the separate trees for a board item, an order card and a slot of such a card. The builders place
 * the nodes, collect handles in a Widgets struct and pass it to the component that works with them
 * at run time. The slot is the exception: its parts go into no Widgets struct.
 */
#include "foundation/kit/kit.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_detail.h"
#include "merge/board/merge_look.h"
#include "merge/board/merge_rules.h"

namespace orvane {
namespace {

// Board tiles and item roots share this side, so an item covers its tile exactly. The tints inside
// it are 6 smaller and the selection frame is 8 larger.
constexpr float kCellSide = 137;
// The extra 36 leaves 18 units of frame on either side of the cells.
constexpr float kBoardWidth = merge_rules::kGridSize * kMergeColumns + 36;
constexpr float kBoardHeight = merge_rules::kGridSize * kMergeRows + 36;
/// The board root's place in the body; the cells' middle lies 85.5 below it.
constexpr Vec2 kBoardPlace{0, 150};
constexpr float kBottomRow = -775;
constexpr float kOrderBarHeight = 250;

void AddCells(NodeRef board) {
  kit::Panel(board, "frame", kit::Rimmed(kit::Raised(kMergeTone, 56, 14), kWhite, 6))
      .At(0, -85.5f)
      .Size(kBoardWidth, kBoardHeight);
  // r runs along a row and c counts the rows, the same index pair that MergeControl uses for its
  // cells.
  for (int c = 0; c < kMergeRows; ++c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      // Neighbours differ by one in r or c, so the tones alternate: (0, 0) is light, (1, 0) and
      // (0, 1) are dark.
      const bool light = (r + c) % 2 == 0;
      kit::Panel(board, "cell", kit::Flat(light ? kCellLight : kCellDark, 24))
          .At(merge_rules::CellCentre(r, c))
          .Size(kCellSide);
    }
  }
}

void AddOrderBar(NodeRef body, Handle<OrderMgr>& manager) {
  // Half the height plus 14 is 139, which puts the bar's upper edge 14 units below the top of the
  // body.
  const auto bar = kit::Panel(body, "orderBar", kit::Rimmed(kit::Matte(kit::kPaper, 48, 10), kMergeTone.bottom, 6))
                       .Anchor(anchor::kTop)
                       .At(0, -kOrderBarHeight / 2 - 14)
                       .Size(1040, kOrderBarHeight);
  const auto area = Group(bar, "scroll").Fill(Insets::All(12));
  area->SetClips(true);
  auto& scroll = area->Add<ScrollView>(Axis::kHorizontal);
  Node& content = scroll.content();
  content.Add<StackLayout>(
      Axis::kHorizontal,
      StackOptions{.spacing = 14, .padding = Insets::All(6), .along = Align::kStart, .fits_children = true});
  // The manager is given the scrolled content as the place for its cards, not the bar it sits on.
  manager = bar->node().Add<OrderMgr>(Handle<Node>(content));
}

}  // namespace

void BuildMergeScene(Node& root) {
  const auto page =
      kit::Page(root, {.title = Key("merge_title"), .tone = kMergeTitleTone, .background = "UI/merge/bg"});
  MergeControl::Widgets ui{.closeBtn = page.close};
  ui.infoBtn = kit::InfoButton(page.header).Anchor(anchor::kLeft).At(90, -10);
  Handle<OrderMgr> orders;
  AddOrderBar(page.body, orders);
  ui.orderMgr = orders;

  // Items are spawned under this node, and cell centres and drop points are in its units, so
  // moving it moves tiles and items together.
  const auto board = Group(page.body, "boradRoot").At(kBoardPlace);
  AddCells(board);
  ui.boradRoot = board.node();

  const auto bottom = Group(page.body, "topRoot").Anchor(anchor::kBottom).At(0, 200).Size(1080, 380);
  // In spite of its name, this handle is the row along the bottom of the page.
  ui.topRoot = bottom.node();
  const auto box_group = Group(bottom, "boxGroup").At(-410, -10).Size(210, 230);
  ui.boxGroup = box_group.node();
  ui.boxBtn = kit::PictureButton(box_group, "boxBtn", "UI/merge/box_button").Size(200);
  ui.curboxNumText = kit::Badge(box_group, "boxNum", "0").At(70, 70).Size(76);
  kit::Text(box_group, "boxText", kit::Outlined(38, kMergeTone.lip), Key("merge_box")).At(0, -110).Size(210, 56);
  // MergeControl switches this label's parent off outside debug mode, so the label needs a holder
  // with nothing else in it.
  const auto debug = kit::Pill(bottom, "opened").At(-410, 150).Size(160, 50);
  ui.boxNumText = debug->label();

  const auto sell = kit::Panel(bottom, "bottomPanel1", kit::Rimmed(kit::Matte(kit::kPaper, 40, 8), kMergeTone.bottom))
                        .At(-60, -10)
                        .Size(470, 230);
  ui.selectText = kit::Text(sell, "text1", kit::kHeading.Sized(44)).At(0, 58).Size(420, 64);
  ui.sellBtn = kit::TextButton(sell, "sellBtn", Key("merge_sell"), kit::kReward).At(-70, -42).Size(250, 104);
  const auto value = Group(sell, "sellValue").At(130, -42).Size(150, 80);
  kit::Picture(value, "energy", "UI/merge/energy").At(-40, 0).Size(64);
  ui.sellText = kit::Text(value, "Text", kit::Outlined(44, kit::kReward.lip)).At(28, 0).Size(90, 60);
  ui.bottomPanel1 = sell.node();
  // Has the same place and size as bottomPanel1, since ShowMergeSell and HideMergeSell show one
  // and hide the other.
  const auto idle = kit::Panel(bottom, "bottomPanel2", kit::Rimmed(kit::Matte(kit::kPaper, 40, 8), kMergeTone.bottom))
                        .At(-60, -10)
                        .Size(470, 230);
  kit::Text(idle, "hint", kit::kBody.Sized(38), Key("merge_idle_hint")).Size(420, 190);
  ui.bottomPanel2 = idle.node();

  ui.autoBtn = kit::RoundButton(bottom, "autoBtn", "UI/merge/auto", kit::kGo).At(270, -10).Size(170);
  kit::Text(bottom, "autoText", kit::Outlined(34, kMergeTone.lip), Key("merge_auto")).At(270, -110).Size(190, 50);
  ui.shopBtn = kit::RoundButton(bottom, "shopBtn", "UI/merge/shop", kit::kReward).At(440, -10).Size(170);
  kit::Text(bottom, "shopText", kit::Outlined(34, kMergeTone.lip), Key("merge_shop")).At(440, -110).Size(190, 50);

  // The component keeps its Widgets const, so the handles have to be filled in before this line.
  auto& control = root.Add<MergeControl>(std::move(ui));
  control.enableUiAni = false;
  control.isPointer = false;
}

// Tints, frame, tick and energy bar start hidden, so a fresh item shows its icon alone until
// MergeItem turns the others on.
void BuildMergeItem(Node& root) {
  root.SetSize({kCellSide, kCellSide});
  const auto grey = kit::Panel(root, "greyBg", kit::Flat(Rgb(0x2a2d5e, 0.6f), 24)).Size(kCellSide - 6).Hidden();
  const auto ok = kit::Panel(root, "okBg", kit::Flat(Rgb(0x9be84a, 0.55f), 24)).Size(kCellSide - 6).Hidden();
  const auto icon = kit::Picture(root, "icon", "UI/merge/Bubble box").Size(128);
  const auto frame = kit::Picture(root, "selectObj", "UI/merge/select").Size(kCellSide + 8).Hidden();
  const auto tick = kit::Picture(root, "gou", "icons/check").At(44, -44).Size(52).Hidden();
  const auto bar_group = Group(root, "jinduBg").At(0, -48).Size(130, 40).Hidden();
  const auto bar = kit::Bar(bar_group, "bar", kit::kReward).Size(130, 40);
  bar->SetCutsFill();
  root.Add<MergeItem>(MergeItem::Widgets{.iconImage = icon,
                                         .greyBg = grey.node(),
                                         .jinduBg = bar_group.node(),
                                         .jinduBar = bar,
                                         .selectObj = frame.node(),
                                         .okBgObj = ok.node(),
                                         .gouObj = tick.node()});
}

void BuildMergeOrderSlot(Node& root) {
  root.SetSize({130, 170});
  kit::Panel(root, "okBg", kit::Flat(Rgb(0x9be84a, 0.6f), 30)).Size(128, 128).At(0, 16).Hidden();
  kit::Picture(root, "icon", "UI/merge/Bubble box").At(0, 16).Size(112);
  kit::Picture(root, "gou", "icons/check").At(40, -24).Size(50).Hidden();
  const auto info = kit::InfoButton(root, "info").At(-44, 62).Size(46);
  info->node().Add<ShowMergeDetail>();
}

void BuildMergeOrderItem(Node& root) {
  root.SetSize({180, 210});
  kit::Panel(root, "card", kit::Rimmed(kit::Matte(kMergeCardTone, 36, 8), kWhite, 5)).Fill();
  // Has the 130 by 170 size that BuildMergeOrderSlot gives a slot.
  const auto templ = Group(root, "itemObj").At(0, 14).Size(130, 170);
  const auto done = kit::TextButton(root, "completetBtn", Key("merge_complete")).At(0, -64).Size(170, 70);
  root.Add<MergeOrderItem>(MergeOrderItem::Widgets{.itemObj = templ.node(), .completetBtn = done});
}

}  // namespace orvane
