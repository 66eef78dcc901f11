#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

class BannerObjCtrl;

/// The pass's rules page.
inline constexpr std::string_view kDreamGuidePath = "Assets/Module/pass/Prefabs/DreamGuide";

/// Sells the gold row for the rest of the month. A purchase also closes the screen that led here.
class BuyPassLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Assets/Module/pass/Prefabs/BuyPassLayer";
  /// The same popup, as a level opens it.
  static constexpr std::string_view kLevelPath = "UI/dreampass/BuyPassLayer";
  static constexpr GiftID kGift = GiftID::circle999;

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<BuyBtnPrice> m_payBtn;
    Handle<BannerObjCtrl> bannerObjCtrl;
  };

  explicit BuyPassLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void BuyGoods();

  Widgets ui_;
};

/// Thanks the player for the purchase, and leads on to BuyPassReward.
class BuyPassCompleted : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/dreampass/BuyPassCompleted";

  BuyPassCompleted(Handle<Button> close, Handle<Button> ok) : m_closeBtn(close), m_okBtn(ok) {}

 private:
  void OnStarted() override;
  void OnOkEvent();

  Handle<Button> m_closeBtn;
  Handle<Button> m_okBtn;
};

/// Presents what the gold pass brings; a tap sends the lives and the frame to their places.
class BuyPassReward : public Component {
 public:
  static constexpr std::string_view kPath = "UI/dreampass/BuyPassReward";

  struct Widgets {
    Handle<Node> passObj;
    Handle<Node> activeObj;
    /// The lives, the frame and the chests, each with a child "glow".
    std::array<Handle<Node>, 3> items;
    std::array<Handle<Node>, 3> showTexts;
    Handle<Node> tapObj;
  };

  explicit BuyPassReward(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  Task ShowUi();
  void OnPointerClick();

  Widgets ui_;
  bool takes_tap_ = false;
};

/// Closes a season by hand: its button shows the unclaimed rewards, and claiming them starts the pass over.
class DreamStart : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/dreampass/DreamStart";

  DreamStart(Handle<Button> close, Handle<Button> ok) : m_closeBtn(close), m_okBtn(ok) {}

 private:
  void OnStarted() override;
  void OnOkFinshEvent();
  void OnClaimBack();

  Handle<Button> m_closeBtn;
  Handle<Button> m_okBtn;
  std::vector<RewardStep> rewardSteps;
};

void BuildBuyPassLayer(Node& root);
void BuildBuyPassCompleted(Node& root);
void BuildBuyPassReward(Node& root);
void BuildDreamStart(Node& root);
void BuildDreamGuide(Node& root);

}  // namespace orvane
