/*
 * Builds the node trees of the card request picker and of the received-card popup, and attaches
 * their controllers. The popup and item builders make the visuals first and pass the resulting
 * handles to a controller's constructor. The picker comes in pieces: a popup whose list starts
 * empty, then a header, a grid row and a card item that are built separately. The header's texts
 * and the card face are left without content here, under fixed child names by which they can be
 * found and filled.
 */
#include "engine/animation/rig.h"
#include "events/album/cards/card_looks.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/trading/card_received_ctrl.h"
#include "events/album/trading/request_card_ctrl.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/popups/ui_manager.h"

namespace orvane {
namespace {

// One factor sizes the grid's cells, the item and the face inside it. With different values the
// faces would no longer match their cells.
constexpr float kChoiceScale = 0.82f;
constexpr float kListWidth = 810;

}  // namespace

void BuildRequestCard(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("album_request_title"), .size = {940, 1700}, .tone = kAlbumTone});
  kit::Text(popup.paper, "hint", kit::kBody.Sized(40), Key("album_request_hint"))
      .Anchor(anchor::kTop)
      .At(0, -64)
      .Size(780, 100);
  root.Add<RequestCardCtrl>(RequestCardCtrl::Widgets{
      .closeBtn = popup.close,
      .requestBtn = kit::TextButton(popup.footer, "requestBtn", Key("album_request")),
      .list = kit::List(popup.paper, "list", 22).Fill({.bottom = 14, .top = 120})->content(),
      .empty_note = kit::Text(popup.paper, "empty", kit::kBody.Colored(kit::kSoftInk), Key("album_request_none"))
                        .Size(700, 200)
                        .node(),
  });
}

void BuildRequestSetHeader(Node& root, int set) {
  // Sets count from 0 and pictures from 1, so set 0 takes "album/strip_1" and "album/icon_1".
  root.Add<Image>(fmt::format("album/strip_{}", set + 1));
  kit::Picture(root, "icon", fmt::format("album/icon_{}", set + 1)).At(-330, 4).Size(120);
  kit::Text(root, "nameText", kit::Outlined(42).Left()).At(-110, 30).Size(300, 58);
  kit::Text(root, "numText", kit::Outlined(36).Left()).At(-110, -26).Size(300, 50);
  kit::Row(root, "rewardRoot", 8).At(220, 12);
}

void BuildRequestCardRow(Node& root) {
  // The height starts at 0 because the grid is told to fit its children. Of the width of 810, two
  // gaps of 22 leave 766 for three columns, so a scaled card may be at most about 255 wide.
  root.SetSize({kListWidth, 0});
  root.Add<GridLayout>(
      GridOptions{.cell = kCardSize * kChoiceScale, .spacing = {22, 20}, .columns = 3, .fits_children = true});
}

void BuildRequestCardItem(Node& root) {
  root.SetSize(kCardSize * kChoiceScale);
  root.Add<Button>().SetSquashes(false);
  widgets::CardFace(root, "card").Scale(kChoiceScale);
  // The shade and the tick start hidden, in step with the item's isSelect, which starts false.
  const auto shadow = kit::Panel(root, "shadow", kit::Flat(kit::kShade.WithAlpha(0.5f), 26)).Fill().Hidden();
  const auto tick = kit::Picture(root, "gou", "icons/check").At(80, -46).Size(104).Hidden();
  root.Add<RequestCardItemCtrl>(shadow.node(), tick.node());
}

void BuildCardReceived(Node& root) {
  // Not closable, so no close button goes into the widgets below: the two footer buttons are the
  // ways out that the controller gets.
  const auto popup =
      kit::Popup(root, {.title = Key("album_received"), .size = {920, 1380}, .tone = kAlbumTone, .closable = false});
  const auto show = Group(popup.paper, "show").At(0, 140);
  kit::Rays(show, "rays").Size(740);
  const auto card = widgets::CardFace(show, "card").Scale(1.45f);
  kit::Twinkles(show, "twinkles", {740, 620});
  // The clip names its target, so "card" here must stay equal to the name given to the card face
  // above.
  show->Add<Rig>().Define("idle", clips::Sway("card", 3, 3)).Loop("idle");

  const auto sender = kit::Well(popup.paper, "sender").At(0, -370).Size(740, 200);
  kit::Text(sender, "from", kit::kSmall.Sized(38).Left(), Key("album_sent_by")).At(90, 42).Size(480, 56);
  root.Add<CardReceivedCtrl>(CardReceivedCtrl::Widgets{
      .thanksBtn = kit::TextButton(popup.footer, "thanksBtn", Key("album_thanks")).At(212, 0).Size(400, 150),
      .continueBtn =
          kit::TextButton(popup.footer, "continueBtn", Key("win_continue"), kit::kReward).At(-212, 0).Size(400, 150),
      .itemCtrl = card,
      .avatarCtrl = widgets::Avatar(sender, "avatar", 150).At(-260, 0),
      .nameText = kit::Text(sender, "name", kit::kHeading.Left()).At(90, -26).Size(480, 76),
  });
  root.Add<UIInterface>();
}

}  // namespace orvane
