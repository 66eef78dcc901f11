/*
 * Builds the three counters of a top bar on one shared base: a button with a pill behind it, an
 * icon at its left and a text beside that. Each builder adds its own badges or overlays, then the
 * component that drives them, which receives handles to the parts it updates.
 */
#include "foundation/kit/kit.h"
#include "foundation/widgets/counters.h"

namespace orvane::widgets {
namespace {

constexpr float kIconSize = 100;

struct CounterParts {
  Built<Node> root;
  Built<Image> icon;
  Built<Label> text;
};

CounterParts Counter(NodeRef parent, std::string_view name, Vec2 size, std::string_view icon) {
  const auto root = Group(parent, name).Size(size);
  root->Add<Button>();
  kit::Panel(root, "pill", kit::Flat(kit::kInk.WithAlpha(0.6f), kit::kRound)).Fill({24, 8, 0, 8});
  // Both offsets follow the icon's size: at 100 the icon stands at 46 and the text is inset by 98.
  return {
      .root = root,
      .icon = kit::Picture(root, "icon", icon).Anchor(anchor::kLeft).At(kIconSize / 2 - 4, 0).Size(kIconSize),
      .text = kit::Text(root, "Text", kit::Outlined(46)).Fill({kIconSize - 2, 14, 18, 14}),
  };
}

}  // namespace

Built<CoinBar> CoinCounter(NodeRef parent, std::string_view name, bool plus) {
  const CounterParts parts = Counter(parent, name, kCoinCounterSize, "icons/coin");
  if (plus) kit::Badge(parts.icon, "plus", "+", kit::kGo).Size(46).At(32, -30);
  // Hidden until the coupon event, when CoinBar sets it by the saved coupon_open flag.
  const auto coupon = kit::Badge(parts.root, "coupon", "%").Anchor(anchor::kTopRight).Size(48).At(-14, -10).Hidden();
  auto& bar = parts.root->Add<CoinBar>(parts.text, coupon.node());
  // Must be off before the bar starts, or OnStarted would rescale the root and it would no longer
  // match kCoinCounterSize.
  bar.m_isAdapter = false;
  return bar;
}

Built<LifeMgr> LivesCounter(NodeRef parent, std::string_view name) {
  const CounterParts parts = Counter(parent, name, kLivesCounterSize, "icons/heart");
  const auto gifts = kit::Badge(parts.root, "freeLives", "", kit::kGo).Anchor(anchor::kTopRight).Size(48).At(-14, -10);
  return parts.root->Add<LifeMgr>(LifeMgr::Widgets{
      .timeTxt = parts.text,
      .lifeTxt = kit::Text(parts.icon, "lifeTxt", kit::Outlined(48)).At(0, 3).Size(76, 64),
      .unlimitObj = kit::Picture(parts.icon, "unlimitObj", "icons/infinity").At(0, 3).Size(70).Hidden().node(),
      .m_freeLivesNumText = gifts.Hidden()->label(),
  });
}

Built<PotionBarCtrl> PotionCounter(NodeRef parent, std::string_view name) {
  const CounterParts parts = Counter(parent, name, kPotionCounterSize, "icons/potion");
  return parts.root->Add<PotionBarCtrl>(parts.text);
}

}  // namespace orvane::widgets
