/*
 * Builds the node trees of the decor panel, of its buy buttons and of the effect for a new area,
 * and attaches what drives them. The panel is built closed, with a transparent room, no touch and
 * both bars at their hidden heights, and DecorPanel fades and slides it in from there. Child order
 * and node names are part of the contract, since DecorItem finds its parts by index and the clips
 * find theirs by name.
 */
#include <algorithm>

#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/counters.h"
#include "foundation/widgets/small_widgets.h"
#include "home/decor/decor_manager.h"
#include "home/decor/view/decor_panel.h"

namespace orvane {
namespace {

constexpr Vec2 kBarSize{540, 56};
constexpr Vec2 kBarPlace{-26, -36};

Node& BuildBoxMarker(NodeRef plate, std::string_view name, AreaBox box) {
  const BookStep& reward = AreaBoxReward(box);
  const bool is_full = box == AreaBox::kFull;
  const auto marker = kit::PictureButton(plate, name, SmallChestPath(reward.boxKind)).Size(is_full ? 136 : 108);
  // The half marker stands over the middle of the bar, at (-26, -30). The full one is half a bar
  // width further right, at -26 + 270 = 244.
  marker.At(kBarPlace + Vec2(is_full ? kBarSize.x / 2 : 0, 6))
      .node()
      .Add<ShowDecorBoxReward>(reward.list, is_full ? 1 : 0);
  return marker.node();
}

}  // namespace

void BuildDecorPanel(Node& root) {
  root.Fill();
  root.SetTouchable(false);
  DecorPanel::Widgets ui;
  ui.roomRoot = Group(root, "roomRoot").Fill().Alpha(0);
  ui.championBg = kit::Background(ui.roomRoot, "championBg", "home/champion_bg").Hidden().node();

  const auto bars = kit::DesignArea(root, "bars");
  ui.topPanel = Group(bars, "topPanel")
                    .Anchor(anchor::kTop)
                    .Pivot(anchor::kTop)
                    .Size(1080, 200)
                    .At(0, DecorPanel::kTopPanelHiddenY);
  const auto plate = kit::Panel(ui.topPanel, "plate", kit::Matte(kit::kTitle, 56, 12)).Size(680, 200).At(-176, 0);
  ui.titleText = kit::Text(plate, "title", kit::Outlined(56)).At(-20, 56).Size(500, 70);
  ui.loadBar = widgets::LoadBar(plate, "loadBar", kBarSize).At(kBarPlace);
  ui.boxObj1 = BuildBoxMarker(plate, "halfBox", AreaBox::kHalf);
  ui.boxObj2 = BuildBoxMarker(plate, "fullBox", AreaBox::kFull);
  widgets::PotionCounter(ui.topPanel, "potions").At(380, 46);

  const auto back = kit::RoundButton(bars, "decorBackBtn", "icons/chevron", kit::kReward).Size(150);
  back.node().Child("icon").SetRotation(180);
  // With the pivot at the bottom and a height of 150, the hidden button ends 60 below the screen's
  // lower edge.
  ui.backBtn = back.Anchor(anchor::kBottomLeft).Pivot(anchor::kBottom).At(120, DecorPanel::kBackButtonHiddenY);
  root.Add<DecorPanel>(ui);
}

void BuildDecorItem(Node& root) {
  root.SetSize({210, 290});
  root.Add<Button>();
  // The tag has to be the first child and the disc the second, because DecorItem pops children 0
  // and 1 as price tag and picture.
  const auto tag = kit::Panel(root, "tag", kit::Raised(kit::kTitle, 36, 8)).Size(210, 92).At(0, -98);
  kit::Picture(tag, "potion", "icons/potion").Size(68).At(-60, 0);
  const auto price = kit::Text(tag, "price", kit::kNumber).At(30, -2).Size(116, 64);
  const auto disc =
      kit::Panel(root, "disc", kit::Rimmed(kit::Matte(kit::kPaper, kit::kRound, 0), kit::kReward.bottom, 10));
  const auto icon = Built(disc.Size(204).At(0, 38).node().AddChild("icon").Add<Image>()).Size(146);
  // The loop scales the icon inside the disc, not the disc itself, whose scale belongs to
  // DecorItem's pop tweens.
  disc.node().Add<Rig>().Define("beckon", clips::Breathe("icon", 1.4)).Loop("beckon");
  root.Add<DecorItem>(icon, price);
}

// The next area's picture swells, and dives into the decoration button.
void BuildAreaUnlockEffect(Node& root) {
  constexpr double kSeconds = 1.1;
  constexpr Vec2 kButtonPlace{258, -700};
  const auto card = Group(root, "card");
  kit::Rays(card, "rays").Size(1300);
  kit::Panel(card, "frame", kit::Matte(kit::kReward, 48, 10)).Size(730, 602).At(0, -5);
  // Capped so that no picture past the last room is asked for when all the rooms have been
  // started.
  kit::Picture(card, "area", AreaPicturePath(std::min(DecorManager::Instance().started_rooms() + 1, kDecorRoomCount)));
  // Each axis rests until 0.55 of the clip, about 0.6 s, and then speeds up to reach the button at
  // 1.1 s. The scale track below ends at the same moment, so the card vanishes on arrival.
  const auto dive = [](Channel channel, float to) {
    return ClipTrack{"card", channel, {{0.55f, 0}, {1, to, Ease::kInQuad}}};
  };
  const ClipTrack swell{"card", Channel::kScale, {{0, 1}, {0.45f, 1.1f, Ease::kOutBack}, {1, 0, Ease::kInQuad}}};
  const Clip clip{kSeconds, {swell, dive(Channel::kX, kButtonPlace.x), dive(Channel::kY, kButtonPlace.y)}};
  root.Add<Rig>().Define("dive", clip).Play("dive", [&root, kButtonPlace] {
    Spawn(DecorObj::kSparklePath, root).SetPosition(kButtonPlace);
  });
  // Twice the clip's length, so the root that the callback holds by reference outlives the clip,
  // and the sparkle spawned under it has 1.1 s to play.
  root.Add<AutoDestroy>(2 * kSeconds);
}

}  // namespace orvane
