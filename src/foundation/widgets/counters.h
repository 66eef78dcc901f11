#pragma once

#include <string_view>

#include "engine/scene/built.h"
#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "foundation/lives/life_mgr.h"

namespace orvane {

/// Shows the wallet's coins, and rolls up to them on "ChangeCoin". It starts without those still to be flown in.
class CoinBar : public Component {
 public:
  CoinBar(Handle<Label> text, Handle<Node> coupon) : m_coinText(text), couponObj(coupon) {}

  Handle<Label> m_coinText;
  /// Scales the bar by WideScreenFitScale when it starts.
  bool m_isAdapter = true;
  int curCoin = 0;
  /// Optional: follows the shop's coupon on "ShowCouponTip".
  Handle<Node> couponObj;

 private:
  void OnStarted() override;
  void OnCoinsChanged();

  Task roll_;
};

/// Shows the wallet's potions, and follows "ChangePotion". It starts without those still to be flown in.
class PotionBarCtrl : public Component {
 public:
  explicit PotionBarCtrl(Handle<Label> text) : potionText(text) {}

  Handle<Label> potionText;

 private:
  void OnStarted() override;
};

namespace widgets {

// The counters of a top bar. Each is a Button, `counter.node().Get<Button>()`, and has a child "icon" for fly-ins to
// aim at. With `plus` it shows that a tap gets more. They keep their size on every screen, so fit the row that holds
// them.
inline constexpr Vec2 kCoinCounterSize{290, 96};
inline constexpr Vec2 kLivesCounterSize{270, 96};
inline constexpr Vec2 kPotionCounterSize{210, 96};

Built<CoinBar> CoinCounter(NodeRef parent, std::string_view name, bool plus = false);
Built<LifeMgr> LivesCounter(NodeRef parent, std::string_view name);
Built<PotionBarCtrl> PotionCounter(NodeRef parent, std::string_view name);

}  // namespace widgets
}  // namespace orvane
