/*
 * Builds the two gift popups from one shared layout. BuildReveal lays out the backdrop, title,
 * emblem, tray and claim button, and returns the three handles that a GiftReveal works with. Each
 * builder then adds its own component to the root, constructed from those handles.
 */
#include "app/gifts/gift_reveal.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

/// The title, the emblem as "flag", the line "dec" and the slots, all under "bg00".
GiftReveal::Widgets BuildReveal(Node& root, std::string_view title_key, std::string_view emblem, Wording detail) {
  kit::Backdrop(root, kPrizeDarkness);
  const auto background = kit::PlainButton(root, "bgBtn").Fill();
  const auto panel = Group(root, "bg00");
  widgets::PrizeLight(panel, "light", 760).At(0, 330);
  PrizeTitle(panel, Key(title_key)).At(0, 800);
  kit::Picture(panel, "flag", emblem).At(0, 330);
  kit::Text(panel, "dec", kit::kNote.Sized(52), std::move(detail)).At(0, 10).Size(900, 150);

  const auto tray = kit::Panel(panel, "tray", kit::Rimmed(kit::Matte(kit::kPaper, 56, 0), kit::kReward.bottom, 10));
  tray.At(0, -350).Size(1000, 500);
  const auto slots = kit::Cells(tray, "obj_list", {150, 180}, 5, {6, 6}).Size(800, 380).Scale(1.2f).At(0, -44);
  // Five cells to a row put the nine slots in rows of five and four. GiftReveal::slot() finds them
  // by child index, so nothing else may be added to this node before them.
  for (int index = 0; index < GiftReveal::kSlots; ++index) Group(slots, fmt::format("slot{}", index)).Hidden();
  root.Add<UIInterface>();
  return {kit::TextButton(panel, "claimBtn", Key("reward_claim")).At(0, -770), background, slots};
}

}  // namespace

void BuildHunderdLevel(Node& root) {
  root.Add<HunderdLevel>(BuildReveal(root, "gift_milestone", "gifts/medal", {}));
  // Hangs under the emblem, so BuildReveal must have run first. The label starts without text.
  kit::Text(root.Child("bg00/flag"), "Text", kit::Outlined(120, kit::kTitle.lip)).At(0, 30).Size(250, 150);
}

void BuildWelcomeGift(Node& root) {
  root.Add<WelcomeGift>(BuildReveal(root, "gift_welcome", "gifts/welcome", Key("gift_welcome_hint")));
}

}  // namespace orvane
