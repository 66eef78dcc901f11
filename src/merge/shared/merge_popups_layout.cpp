/*
 * Builds the node trees for the shared merge popups and attaches the components that drive them.
 * Texts come as language keys and pictures as catalog names, so each game supplies only its own
 * look and rules.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "merge/shared/merge_popups.h"

namespace orvane {
namespace {

Built<Node> AddRuleCard(NodeRef parent, const MergeRule& rule, const kit::Tone& tone) {
  const auto card =
      kit::Panel(parent, "rule", kit::Rimmed(kit::Matte(kit::kPaper, 52, 12), tone.bottom, 8)).Size(900, 360);
  // The full row needs 176 + 80 + 176 + 110 + 190 = 732, plus four gaps of 24, which makes 828 of
  // the 840 available. Larger pictures would need a wider row.
  const auto row = kit::Row(card, "pictures", 24).At(0, 66).Size(840, 180);
  kit::Picture(row, "first", rule.first).Size(176);
  if (!rule.second.empty()) {
    kit::Text(row, "plus", kit::Outlined(96, tone.lip), "+").Size(80, 120);
    kit::Picture(row, "second", rule.second).Size(176);
  }
  kit::Picture(row, "arrow", "merge_shared/arrow").Size(110, 90);
  kit::Picture(row, "result", rule.result).Size(190);
  kit::Text(card, "Text", kit::kBody, Key(rule.text)).At(0, -92).Size(810, 116);
  return card.node();
}

void BuildShowBannerTip(Node& root) {
  kit::Panel(root, "kuang", kit::Rimmed(kit::Matte(kit::kPaper, 44), kit::kReward.bottom)).Size(280);
  kit::Picture(root, "glow", "kit/glow").Size(240);
  root.Add<ShowBannerTip>(widgets::Banner(root, "banner", 160).At(0, 4));
}

}  // namespace

void BuildMergeGuideLayer(Node& root, const OutOfStockLook& look) {
  const auto popup = kit::Popup(root, {.title = Key(look.title), .size = {920, 1120}, .tone = look.tone});
  kit::Picture(popup.paper, "level", "merge_shared/won_level").At(-235, 110).Size(270);
  kit::Picture(popup.paper, "arrow", "merge_shared/arrow").At(-20, 110).Size(130, 106);
  kit::Rays(popup.paper, "rays").At(215, 110).Size(390);
  kit::Picture(popup.paper, "stock", look.stock_picture).At(215, 110).Size(280);
  // The clip finds its target by name, so "stock" must stay the name of the picture added above.
  popup.paper->Add<Rig>().Define("idle", clips::Breathe("stock", 1.6)).Loop("idle");
  kit::Text(popup.paper, "hint", kit::kBody, Key(look.hint)).At(0, -210).Size(720, 210);
  // Both arguments are buttons, so swapping them would still compile but exchange closing and
  // going on.
  root.Add<MergeGuideLayer>(popup.close, kit::TextButton(popup.footer, "continueBtn", Key("purchase_success3")));
}

void BuildMergeRules(Node& root, std::string_view title_key, const kit::Tone& tone,
                     const std::array<MergeRule, 4>& rules) {
  kit::Curtain(root, tone);
  const auto bg = Group(root, "bg").Size(1000, 2000);
  kit::Ribbon(bg, "title", Key(title_key), tone).At(0, 880).Size(820, 170);
  // The cards land at 570, 180, -210 and -600. A step of 390 leaves 30 between cards 360 high, and
  // a fifth card would run into the tap text.
  float y = 570;
  for (const MergeRule& rule : rules) {
    AddRuleCard(bg, rule, tone).At(0, y);
    y -= 390;
  }
  kit::Text(bg, "tapText", kit::Outlined(56), Key("win_tap_to_continue")).At(0, -890).Size(900, 90);
  root.Add<GuideLayerCtrl>();
}

// ShowGrandPrizeBubble spawns this path, so the layout has to be registered before the first
// bubble is shown.
void RegisterMergeShared() { Catalog::Instance().AddLayout(ShowBannerTip::kPath, BuildShowBannerTip); }

}  // namespace orvane
