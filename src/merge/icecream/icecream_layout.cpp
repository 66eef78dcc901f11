/*
 * Builds the node trees of the ice-cream screens and hands each controller a Widgets struct with
 * handles to the parts it drives. The board is the largest: its Widgets pass by reference through
 * two helpers, which fill in their share, and move into IceCreamScene once the tree is whole. The
 * boost popup, the shop and its rows gather their handles in one function and add their controller
 * last. Items, clouds and strip cells are small trees that are spawned many times over, so they
 * are built bare and set up by whoever spawns them.
 */
#include "merge/icecream/icecream_layout.h"

#include "engine/input/pointer.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/widgets/progress.h"
#include "merge/icecream/icecream_scene.h"
#include "merge/icecream/icecream_shop.h"
#include "merge/icecream/icecream_target.h"

namespace orvane {
namespace {

using icecream_look::kCream;
using icecream_look::kTone;

// The window is a square of MapRow cells a side, so the full width of the board is in view and the
// board needs to scroll along its cols alone.
constexpr float kBoardSide = IceCreamScene::GridSize * IceCreamScene::MapRow;
/// The board's window shows seven cols, from the bottom of the board up.
constexpr float kWindowY = -IceCreamScene::GridSize * (IceCreamScene::MapCol - IceCreamScene::MapRow) / 2;
// Shared by the milk, auto-merge and waiting buttons, which keeps the three on one line.
constexpr float kButtonsY = -1215;

// Sets iceCreamTarget, shopBtn and bigRewardBox in ui, so it has to run before ui is moved into
// the scene.
Built<Button> AddStripAndButtons(Node& top, IceCreamScene::Widgets& ui) {
  const auto strip =
      kit::Panel(top, "strip", kit::Rimmed(kit::Matte(kCream, 48, 10), kTone.bottom, 8)).At(0, 392).Size(1010, 236);
  const auto view = Group(strip, "scroll").Size(930, 190);
  auto& scroll = view->Add<ScrollView>(Axis::kHorizontal);
  // The content grows with its cells. With a cell 150 wide, a gap of 14 and a padding of 16, cell
  // n starts at 16 + 164 * n, so the third one starts at 344. Code that scrolls to a cell has to
  // count with the same icecream_look constants.
  scroll.content().Add<StackLayout>(
      Axis::kHorizontal, StackOptions{.spacing = icecream_look::kStripSpacing,
                                      .padding = {icecream_look::kStripPadding, 0, icecream_look::kStripPadding, 0},
                                      .along = Align::kStart,
                                      .fits_children = true});
  // A single cell is spawned here and given to IceCreamTarget as the pattern for the strip.
  Node& templ = Spawn("UI/icecream_merge/targetItem", scroll.content());
  templ.SetName("targetItem");
  ui.iceCreamTarget = strip.node().Add<IceCreamTarget>(scroll, templ);

  const auto track = kit::RoundButton(top, "shopBtn", "icecream/track", kit::kReward).At(-420, 60).Size(170);
  kit::Text(track, "label", kit::Outlined(34, kit::kReward.lip), Key("icecream_track")).At(0, -92).Size(200, 50);
  // The badge goes straight to IceCreamBuyBtn; the scene keeps no handle to it and does not set
  // its number.
  track.node().Add<IceCreamBuyBtn>(kit::Badge(track, "dot", "0").At(58, 58));
  ui.shopBtn = track;
  ui.bigRewardBox = kit::PictureButton(top, "bigRewardBox", "icecream/prize").At(420, 60).Size(170);
  kit::Text(ui.bigRewardBox, "label", kit::Outlined(34, kTone.lip), Key("icecream_grand_prize"))
      .At(0, -92)
      .Size(200, 50);
  kit::Text(top, "hint", kit::Outlined(40, kTone.lip).Wrapped(), Key("icecream_board_hint")).At(0, 60).Size(560, 120);
  return track;
}

void AddBottomButtons(Node& root, IceCreamScene::Widgets& ui) {
  // The milk button needs this group as its parent. GuideTip1 lifts the parent of seedBtn and
  // places its arrow by the parent's position, so without the group it would lift the entire
  // content.
  const auto group = Group(root, "seedGroup").At(0, kButtonsY).Size(330, 230);
  const auto milk = kit::Panel(group, "seedBtn", kit::Raised(kit::kSky, 60, 14)).Size(330, 220);
  ui.seedBtn = milk.node().Add<Button>();
  kit::Picture(milk, "milk", "icecream/milk").At(-92, 8).Size(150);
  ui.milkText = kit::Text(milk, "milkNum", kit::Outlined(60, kit::kSky.lip)).At(-92, -70).Size(150, 70);
  // The spacing of -40 makes the icons overlap: they are 90 wide, so each one after the first adds
  // 50 to the row.
  ui.seedIcons = kit::Row(milk, "icons", -40).At(70, 10).Size(170, 110);
  // InitSeedUI and AddSeedUI copy child 0 of the row, so this one icon has to exist from the start
  // and stay the first child.
  kit::Picture(ui.seedIcons, "icon", "icecream/cream_1").Size(90);
  kit::Text(milk, "label", kit::Outlined(40, kit::kSky.lip), Key("icecream_milk_button")).At(70, -66).Size(180, 56);

  ui.autoBtn = kit::RoundButton(root, "autoBtn", "icecream/auto", kit::kGo).At(-370, kButtonsY).Size(170);
  kit::Text(ui.autoBtn, "label", kit::Outlined(34, kit::kGo.lip), Key("icecream_auto_merge")).At(0, -96).Size(220, 50);

  ui.removeListBtn =
      kit::RoundButton(root, "removeListBtn", "icecream/waiting", kit::kTitle).At(370, kButtonsY).Size(170);
  ui.removeNumText = kit::Badge(ui.removeListBtn, "num", "0").At(60, 60)->label();
  kit::Text(ui.removeListBtn, "label", kit::Outlined(34, kit::kTitle.lip), Key("icecream_waiting"))
      .At(0, -96)
      .Size(220, 50);
}

// The root's size has to stay kStripItem, since the strip's spacing is reckoned from it.
void BuildTargetItem(Node& root) {
  root.SetSize(icecream_look::kStripItem);
  Built(root.Add<Image>("icecream/strip_cell"));
  kit::Picture(root, "greyBg", "icecream/cream_1").At(0, 14).Size(124);
  kit::Picture(root, "key", "icecream/key").At(46, -48).Size(64).Rotate(-20);
  kit::Text(root, "num", kit::Outlined(34, kTone.lip)).At(-48, -58).Size(60, 44);
}

void BuildItem(Node& root) {
  root.SetSize(Vec2(IceCreamScene::GridSize));
  // The root takes the touches, so the whole cell answers to a finger and not just the picture of
  // 130.
  root.SetHittable(true);
  const auto select = kit::Picture(root, "select", "icecream/select").Size(150);
  const auto icon = kit::Picture(root, "icon", "icecream/cream_1").Size(130);
  const auto lock = kit::Picture(root, "lock", "icecream/lock_1").Size(143);
  const auto star = kit::Picture(root, "star", "icecream/star").At(48, 48).Size(48);
  // The pictures set above are placeholders. Row, col and kind come with Init, which CreateItem
  // calls right after the spawn.
  root.Add<IceCreamItem>(
      IceCreamItem::Widgets{.iconImage = icon, .greyBg = lock, .starObj = star.node(), .selectObj = select.node()});
}

/// Its first child is the look of a band that waits behind the next one to open.
void BuildCloud(Node& root) {
  root.SetSize({184, 170});
  root.Add<Image>("icecream/cloud");
  // InitCloud reaches this picture as Child(0) when the cloud's turn comes; a child added before
  // it would be hidden in its place.
  kit::Picture(root, "wait", "icecream/cloud_wait").Size(184, 170);
  root.Add<SwallowTouch>();
}

}  // namespace

// The handles are collected in ui and moved into the scene at the very end. WireButtons and others
// use them without a null check, so each button has to be set before that last line.
void BuildIceCreamScene(Node& root) {
  kit::Backdrop(root, 0);
  kit::Background(root, "bg", "icecream/bg");
  // The scene scales this node to fit the screen, so what has to fit goes under it, while the
  // backdrop and the background stay on the unscaled root.
  const auto content = Group(root, "Root").At(0, IceCreamScene::kRootHeight).Size(1080, 2160);
  IceCreamScene::Widgets ui{.Root = content.node()};

  // The board: a window onto seven of its fifteen cols, which scrolls as clouds open.
  kit::Panel(content, "frame", kit::Rimmed(kit::Matte(kTone, 60, 14), kWhite, 10))
      .At(0, kWindowY)
      .Size(kBoardSide + 44, kBoardSide + 44);
  const auto window = Group(content, "window").At(0, kWindowY).Size(kBoardSide, kBoardSide);
  // The board is more than twice as tall as the window; clipping hides the cols above it and those
  // that have scrolled out below.
  window->SetClips(true);
  // The window sits at kWindowY, and the opposite offset here brings the board back to the middle
  // of the content. In cells: the board reaches from -7.5 to 7.5 and the window from -7.5 to -0.5,
  // so the bottoms meet and the lowest seven cols show first.
  const auto board = Group(window, "boradRoot").At(0, -kWindowY).Size(kBoardSide, IceCreamScene::GridSize * 15);
  kit::Picture(board, "cells", "icecream/board_cells").Size(kBoardSide, IceCreamScene::GridSize * 15);
  ui.boradRoot = board.node();
  // Items and clouds have roots of their own under the board, so both scroll with it and share the
  // coordinates of GetPoint. The clouds' root is added second, so that clouds cover items.
  ui.elementRoot = Group(board, "elementRoot").node();
  ui.cloudRoot = Group(board, "cloudRoot").node();
  ui.cloubLockObj = kit::Picture(ui.cloudRoot, "cloudLock", "icecream/lock").Size(120).node();

  // Above the board.
  const auto top = Group(content, "top");
  kit::Ribbon(top, "title", Key("icecream_title"), kTone).At(0, 690).Size(700, 150);
  ui.closeBtn = kit::CloseButton(top, "closeBtn").At(462, 722);
  ui.infoBtn = kit::InfoButton(top, "infoBtn").At(-462, 722);
  AddStripAndButtons(*top, ui);

  AddBottomButtons(*content, ui);
  root.Add<IceCreamScene>(std::move(ui));
}

void BuildShowEfficiencyBoost(Node& root) {
  kit::Backdrop(root, 0.85f);
  const auto title = kit::Ribbon(root, "titleText", Key("icecream_boost_title"), kTone).At(0, 420).Size(760, 170);
  // The logo is a group so that its rays and pictures pop up as one when ShowEfficiencyBoost
  // scales it.
  const auto logo = Group(root, "logoImage").At(0, 80).Size(520, 420);
  kit::Rays(logo, "rays").Size(620);
  kit::Picture(logo, "milk", "icecream/milk").At(-110, 0).Size(240);
  kit::Picture(logo, "plus", "icecream/cream_1").At(100, 40).Size(150);
  kit::Picture(logo, "plus2", "icecream/cream_1").At(150, -60).Size(150);
  const auto detail = kit::Text(root, "detailText", kit::Outlined(54).Wrapped(), Key("icecream_boost_detail"))
                          .At(0, -260)
                          .Size(860, 200);
  const auto tap = kit::Text(root, "tapObj", kit::Outlined(48), Key("win_tap_to_continue")).At(0, -620).Size(800, 80);
  root.Add<ShowEfficiencyBoost>(ShowEfficiencyBoost::Widgets{
      .titleText = title.node(), .logoImage = logo.node(), .detailText = detail.node(), .tapObj = tap.node()});
}

void BuildIceCreamShop(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("icecream_track_title"),
                                       .size = {940, 1660},
                                       .footer = 240,
                                       .tone = kTone,
                                       .title_tone = kit::kRose,
                                       .header = "icecream/track"});
  // The heads stand above the two columns of the rows: the cells of BuildIceCreamBuyItem are at x
  // -40 and 240, so moving a cell means moving its head too.
  const auto heads = Group(popup.paper, "heads").Anchor(anchor::kTop).At(0, -44);
  kit::Text(heads, "free", kit::Outlined(40, kit::kGo.lip), Key("icecream_track_free")).At(-40, 0).Size(230, 56);
  kit::Text(heads, "vip", kit::Outlined(40, kit::kReward.lip), Key("icecream_track_premium")).At(250, 0).Size(230, 56);
  const auto list = kit::List(popup.paper, "scroll", 12, Insets::All(12)).Fill({0, 0, 0, 88});
  IceCreamShop::Widgets ui{.scroll = list, .closeBtn = popup.close};
  const auto buy = Group(popup.footer, "buy").At(0, 10);
  ui.buyBtn = widgets::MoneyButton(buy, "buyBtn", GiftID::circle499, {460, 150});
  // Takes the same spot as the buy button and starts hidden, so the two must not be shown
  // together.
  ui.purchasedObj = kit::Counter(popup.footer, "purchased", "icons/check", Key("icecream_track_bought"))
                        .At(0, 10)
                        .Size(460, 100)
                        .Hidden()
                        .node();
  root.Add<IceCreamShop>(std::move(ui));
}

void BuildIceCreamBuyItem(Node& root) {
  root.SetSize(IceCreamBuyItem::kSize);
  kit::Panel(root, "card", kit::Matte(kit::kPaper, 40, 8)).Size(IceCreamBuyItem::kSize);
  const auto icon = kit::Picture(root, "icon", "icecream/cream_1").At(-330, 18).Size(120);
  const auto bar = widgets::LoadBar(root, "bar", {150, 40}, kTone).At(-330, -68);

  // Makes one reward cell; the free and the paid track share it, so a change here shows in both.
  auto cell = [&](std::string_view name, float x) {
    const auto button = kit::PictureButton(root, name, "icecream/cell_locked").At(x, 0).Size(250, 176);
    // A new row starts as not claimable: the button is off, and the claim label and the check mark
    // are hidden until IceCreamBuyItem sets its state.
    button->SetEnabled(false);
    const auto claim = kit::Panel(button, "claim", kit::Raised(kit::kReward, kit::kRound, 6)).At(0, -70).Size(160, 50);
    kit::Text(claim, "Text", kit::Outlined(30, kit::kReward.lip), Key("icecream_claim")).Size(140, 40);
    claim.Hidden();
    kit::Picture(button, "Goubg", "icons/check").At(70, 40).Size(80).Hidden();
    return button;
  };
  const auto free = cell("freebg", -40);
  const auto freeImage = kit::Picture(free, "reward", "icecream/cream_1").At(0, 18).Size(104);
  const auto freeText = kit::Text(free, "num", kit::Outlined(40)).At(0, -58).Size(150, 50);
  const auto vip = cell("vipBg", 240);
  const auto vipReward = widgets::Reward(vip, "reward", 120).At(0, 0);
  const auto lock = kit::Picture(root, "lock", "icons/lock").At(330, 56).Size(76);
  root.Add<IceCreamBuyItem>(IceCreamBuyItem::Widgets{.freebg = free,
                                                     .vipBg = vip,
                                                     .iconImage = icon,
                                                     .barImage = bar,
                                                     .vipRewardItem = vipReward,
                                                     .freeRewardImage = freeImage,
                                                     .freeRewardText = freeText,
                                                     .lockObj = lock.node()});
}

// The builders above are local to this file; these three wrappers make them callable from
// elsewhere.
void BuildIceCreamItem(Node& root) { BuildItem(root); }
void BuildIceCreamCloud(Node& root) { BuildCloud(root); }
void BuildIceCreamTargetItem(Node& root) { BuildTargetItem(root); }

}  // namespace orvane
