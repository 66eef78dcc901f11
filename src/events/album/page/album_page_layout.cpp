/*
 * Builds the node trees of the album page, its tab badge and its guide popup, and hands their
 * widgets to the components that run them. BuildAlbumPage puts the masthead on the page for both
 * states and gives the lock and the album to PasterPageCtrl, which shows one of them. AddAlbum
 * collects the handles in KabaoPanel::Widgets, partly through AddTotal and AddSetTile, before it
 * adds the KabaoPanel. The rigs move nodes by name, so a renamed picture needs the same change in
 * its clips.
 */
#include "engine/animation/rig.h"
#include "events/album/cards/card_looks.h"
#include "events/album/packs/paster_recycle.h"
#include "events/album/page/kabao_panel.h"
#include "events/album/page/logo_frame_ctrl.h"
#include "events/album/page/paster_group_ctrl.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/base_ui.h"

namespace orvane {
namespace {

// Two columns of 500 and a gap of 20 take 1020 of the grid's width of 1040.
constexpr Vec2 kTileSize{500, 236};
// Clears the plate of AddTotal, which is 196 high around 546 below the top and so ends at 644.
constexpr float kListTop = 650;

/// The fan of cards over the title, which the locked page has too.
void AddMasthead(NodeRef page) {
  const auto head = Group(page, "masthead").Anchor(anchor::kTop).At(0, -220);
  kit::Rays(head, "rays", kit::kRose.top).Size(760).Alpha(0.7f);
  kit::Picture(head, "fan", "album/fan").At(0, 20).Size(640, 320);
  kit::Twinkles(head, "twinkles", {960, 360});
  kit::Ribbon(head, "title", Key("album_title"), kAlbumTone).At(0, -136).Size(620, 140);
  head->Add<Rig>().Define("idle", clips::Float("fan", 8, 3)).Loop("idle");
}

Handle<PasterGroupCtrl> AddSetTile(NodeRef grid, int set) {
  // Names and pictures count from 1 while sets count from 0: set 0 becomes "set1" with
  // "album/tile_1".
  const auto tile = kit::PictureButton(grid, fmt::format("set{}", set + 1), fmt::format("album/tile_{}", set + 1));
  // The check takes the same place as the bar, and it starts hidden like the badge, so a fresh
  // tile shows neither mark.
  return tile.node().Add<PasterGroupCtrl>(PasterGroupCtrl::Widgets{
      .button = tile,
      .iconImage = kit::Picture(tile, "icon", "album/icon_1").At(-142, 6).Size(190),
      .detailText = kit::Text(tile, "detail", kit::Outlined(42).Wrapped()).At(96, 44).Size(270, 110),
      .barImage = kit::Bar(tile, "bar").At(96, -52).Size(260, 54),
      .newObj = kit::Badge(tile, "new", Key("album_new")).At(-178, 92).Size(130, 54).Rotate(10).Hidden().node(),
      .gouObj = kit::Picture(tile, "gou", "icons/check").At(96, -52).Size(88).Hidden().node(),
  });
}

Handle<LogoFrameCtrl> AddAvatarFrame(NodeRef parent) {
  const auto frame = Group(parent, "frame");
  kit::Picture(frame, "wreath", "album/wreath").Size(190);
  // LogoFrameCtrl builds these names from its index plus one: index 2 plays "3_1" as the opening
  // and then "3_2" as the loop. A further variant needs both clips, and the rig has to stay on the
  // same node as the controller, which looks for it there.
  frame->Add<Rig>()
      .Define("1_1", clips::Pop("wreath"))
      .Define("1_2", clips::Spin("wreath", 12))
      .Define("2_1", clips::Shake("wreath", 20))
      .Define("2_2", clips::Sway("wreath", 14))
      .Define("3_1", clips::Spin("wreath", 0.6))
      .Define("3_2", clips::Breathe("wreath", 1.4));
  return frame->Add<LogoFrameCtrl>();
}

void AddTotal(NodeRef panel, KabaoPanel::Widgets& ui) {
  const auto plate = kit::Panel(panel, "total", kit::Matte(kit::kPaper, 52, 10));
  plate.Anchor(anchor::kTop).At(0, -546).Size(1020, 196);
  kit::Text(plate, "hint", kit::kHeading.Sized(40), Key("album_total_hint")).At(-170, 48).Size(610, 60);
  ui.totalBar = kit::Bar(plate, "totalBar").At(-170, -28).Size(610, 68);
  ui.boxBtn = kit::PlainButton(plate, "boxBtn").At(330, 6).Size(330, 180);
  ui.boxImage = kit::Picture(ui.boxBtn, "box", "album/box_closed").At(-92, 2).Size(170);
  const auto prize = Group(ui.boxBtn, "prize").At(78, 0);
  ui.avatarFrame = AddAvatarFrame(prize);
  ui.avatar = widgets::Avatar(prize, "avatar", 104);
}

Built<Node> AddAlbum(NodeRef page) {
  // Hidden until PasterPageCtrl finds the player's level high enough.
  const auto panel = Group(page, "KabaoPanel").Fill().Hidden();
  KabaoPanel::Widgets ui;
  ui.infoBtn = kit::InfoButton(panel).Anchor(anchor::kTop).At(-430, -330).Size(110);
  ui.recycleBtn = AddRecycleButton(panel).Anchor(anchor::kTop).At(424, -316);
  AddTotal(panel, ui);

  Node& content = kit::List(panel, "sets").Fill({.top = kListTop})->content();
  const auto grid = Group(content, "grid").Size(1040, 0);
  // The grid is made with no height of its own and gets it from the rows of tiles through
  // fits_children.
  grid->Add<GridLayout>(GridOptions{.cell = kTileSize, .spacing = {20, 14}, .columns = 2, .fits_children = true});
  // The position in groupList is the set's number, which KabaoPanel relies on when it fills and
  // refreshes the tiles.
  for (int set = 0; set < kAlbumSets; ++set) ui.groupList.push_back(AddSetTile(grid, set));
  // Comes last because the component receives its own copy of the widgets; a handle put into ui
  // after this would not reach it.
  panel->Add<KabaoPanel>(ui);
  return panel;
}

Built<Node> AddLock(NodeRef page) {
  const auto panel = Group(page, "lockPanel").At(0, -170);
  const auto teaser = kit::Cells(panel, "teaser", {280, 280}, 3, {40, 40}).Alpha(0.3f).At(0, 170);
  // Runs from 1 to kAlbumSets - 1, so the teaser has one picture fewer than there are sets.
  for (int set = 1; set < kAlbumSets; ++set) {
    kit::Picture(teaser, fmt::format("icon{}", set), fmt::format("album/icon_{}", set)).Size(260);
  }
  kit::Picture(panel, "glow", "kit/glow").At(0, 170).Size(640);
  kit::Picture(panel, "lock", "icons/lock").At(0, 170).Size(340);
  panel->Add<Rig>().Define("idle", clips::Sway("lock")).Loop("idle");
  const auto plate = kit::Panel(panel, "plate", kit::Matte(kit::kPaper, 52, 10)).At(0, -490).Size(920, 270);
  kit::Text(plate, "level", kit::kHeading.Sized(60), Tr("album_locked", kAlbumFromLevel)).At(0, 66).Size(840, 84);
  kit::Text(plate, "hint", kit::kBody.Colored(kit::kSoftInk), Key("album_rule_2")).At(0, -44).Size(820, 120);
  return panel;
}

}  // namespace

void BuildAlbumPage(Node& page) {
  kit::Background(page.parent().parent(), "albumBg", "album/page").node().SetSiblingIndex(1);
  AddMasthead(page);
  // Built in a statement of its own, so the lock always comes before the album among the page's
  // children; as two arguments of one call, their order would be open.
  const auto lock = AddLock(page);
  page.Add<PasterPageCtrl>(lock, AddAlbum(page));
}

// The controller sits on the tab and not on the badge, which it shows on kAddPasterNew and hides
// on kHideTip.
void AddAlbumTabTip(Node& tab) { tab.Add<PasterNewTipCtrl>(kit::Badge(tab, "newTip").At(58, 54).Hidden().node()); }

void BuildAlbumGuide(Node& root) {
  // The order follows the texts: the first picture goes with "album_rule_1", the fifth with
  // "album_rule_5". Another picture needs another text.
  constexpr std::string_view kRulePictures[] = {"Reward/cardpack_2", "album/icon_1", "album/recycle", "icons/shield",
                                                "album/box_closed"};
  const auto popup = kit::Popup(root, {.title = Key("album_title"), .size = {940, 1600}, .tone = kAlbumTone});
  const auto rules = kit::Column(popup.paper, "rules", 16);
  for (int rule = 1; const std::string_view picture : kRulePictures) {
    const auto row = kit::Well(rules, fmt::format("rule{}", rule)).Size(790, 220);
    // Alternates the sides: rule 1 has its picture at -284 and its text at 96, rule 2 has them at
    // 284 and -96.
    const float side = rule % 2 ? -1 : 1;
    kit::Picture(row, "picture", picture).At(side * 284, 0).Size(180);
    kit::Text(row, "Text", kit::kBody.Sized(40), Key(fmt::format("album_rule_{}", rule)))
        .At(side * -96, 0)
        .Size(550, 190);
    ++rule;
  }
  auto& guide = root.Add<BaseUI>();
  // The close button and the one in the footer share one handler, so both ways out end the popup
  // alike.
  popup.close->OnClick(&guide, &BaseUI::OnCloseEvent);
  kit::TextButton(popup.footer, "okBtn", Key("contact_got_it"))->OnClick(&guide, &BaseUI::OnCloseEvent);
}

}  // namespace orvane
