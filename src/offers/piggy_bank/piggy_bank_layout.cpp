/*
 * Builds the piggy bank popup and the animated pig that PiggyBank plays. The clips find their
 * targets by node name, and PiggyBank finds the clips by theirs, so a rename must reach both
 * sides. The price, the numbers and the visible button are starting values that PiggyBank replaces
 * when it is created.
 */
#include "foundation/popups/ui_manager.h"
#include "offers/piggy_bank/piggy_bank.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

/// A coin falls into the slot, and the pig gives under it.
Clip CoinDrop(double seconds) {
  return {seconds,
          {{"coin", Channel::kY, {{0, 130}, {0.15f, 130}, {0.5f, -110, Ease::kInQuad}}},
           {"coin", Channel::kScale, {{0, 0}, {0.15f, 1}, {0.5f, 1}, {0.52f, 0}}},
           {"pig", Channel::kScaleY, {{0.45f, 1}, {0.6f, 0.9f}, {0.8f, 1.05f}, {1, 1}}}}};
}

// The coin picture rests in view above the pig, so a clip without a drop has to hold its scale at
// zero.
Clip NoCoin() { return {1, {{"coin", Channel::kScale, {{0, 0}, {1, 0}}}}}; }
Clip NoHeap() { return {1, {{"heap", Channel::kScale, {{0, 0}, {1, 0}}}}}; }

Rig& BuildPig(NodeRef paper) {
  const auto stage = kit::Panel(paper, "stage", kit::Matte(kit::ToneOf(0x8fd8f5), 44, 0)).Size(800, 600).At(0, 225);
  stage.node().SetClips(true);
  widgets::PrizeLight(stage, "light", 620);
  const auto rig = Group(stage, "rig").At(0, -20);
  kit::Picture(rig, "heap", "offers/pig_heap").At(0, -170);
  kit::Picture(rig, "coin", "icons/coin").Size(110).At(20, 180);
  // The pivot at the bottom keeps the pig standing in place while CoinDrop squashes and stretches
  // its height.
  kit::Picture(rig, "pig", "offers/pig").Pivot(anchor::kBottom).At(0, -220);
  // The heap is hidden in the two clips for a bank that cannot be bought yet, and shows in the two
  // for one that can.
  return rig->Add<Rig>()
      .Define("1", clips::Breathe("pig") + NoCoin() + NoHeap())
      .Define("1-1", CoinDrop(1.3) + NoHeap())
      .Define("2-1", CoinDrop(1.3) + clips::Sway("pig", 4))
      .Define("2-2", clips::Hop("pig", 36, 0.9) + clips::Sway("pig", 3) + NoCoin());
}

// PiggyBank::InitUi replaces the first mark's x; the second keeps 310, near the bar's right end at
// 350.
Built<kit::Caption> BarMark(NodeRef bar, std::string_view name) {
  const auto mark = kit::Pill(bar, name).Size(150, 54);
  kit::Panel(mark, "notch", kit::Flat(kit::kInk, kit::kRound)).Size(8, 34).At(0, 42);
  return mark.At(310, -82);
}

}  // namespace

void BuildPiggyBank(Node& root) {
  const auto popup =
      OfferFrame(root, {.title = Key("piggy_title"), .size = {940, 1460}, .footer = 240, .tone = kit::kRose});
  Rig& pig = BuildPig(popup.paper);
  kit::TimeLeft(popup.paper, "time").At(240, 470).Size(280, 64).node().Add<PiggyTime>();
  const auto total = kit::Counter(popup.paper, "total", "icons/coin").At(14, -126).Size(340, 96);
  const auto bar = widgets::LoadBar(popup.paper, "bar", {700, 64}, kit::kReward).At(-10, -232);
  const auto buy = widgets::MoneyButton(popup.footer, "buyBtn", GiftID::addmovespack299, {480, 160});

  root.Add<UIInterface>();
  root.Add<PiggyBank>(PiggyBank::Widgets{
      .barImage = bar,
      .totalText = total->label(),
      .detailText = kit::Text(popup.paper, "detail", kit::kBody).At(0, -444).Size(760, 170),
      .buyBtn = buy,
      .fullBadge = OfferSticker(buy, Key("full")).At(250, 44).Scale(0.9f).Hidden(),
      .okBtn = kit::TextButton(popup.footer, "okBtn", Key("guide_ok")).Size(480, 160),
      .closeBtn = popup.close,
      .coinObj1 = BarMark(bar, "buyableMark"),
      .coinObj2 = BarMark(bar, "fullMark"),
      .pig = pig,
  });
}

}  // namespace orvane
