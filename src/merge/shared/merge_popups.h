#pragma once

#include <array>
#include <string_view>

#include "engine/ui/button.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/rewards/show_boxes.h"

namespace orvane {

/// Tells a player who has no box or milk left how to earn more. Its opener, `preObj`, is the board.
class MergeGuideLayer : public BaseUI {
 public:
  MergeGuideLayer(Handle<Button> close, Handle<Button> go_on) : closeBtn(close), continueBtn(go_on) {}

  /// Runs when the player goes on to a level, before the board is destroyed.
  Callback before_leaving;

 private:
  void OnStarted() override;
  void Continue();

  Handle<Button> closeBtn;
  Handle<Button> continueBtn;
};

/// The rules of a merge game, whose steps pop in one after another. A tap anywhere closes it.
class GuideLayerCtrl : public BaseUI {
 public:
  /// Runs once the popup has closed.
  void SetCallback(Callback action) { callback = std::move(action); }

 private:
  void OnStarted() override;
  void OnDestroyed() override;

  Callback callback;
};

/// Shows the profile banner that comes with a grand prize, over the bubble that previews the prize.
class ShowBannerTip : public Component {
 public:
  static constexpr std::string_view kPath = "UI/merge/ShowBannerTip";

  explicit ShowBannerTip(Handle<BannerObjCtrl> banner) : bannerCtrl(banner) {}
  void SetBannerIndex(int bannerId) { bannerCtrl->SetBanner(bannerId); }

 private:
  Handle<BannerObjCtrl> bannerCtrl;
};

enum class BubbleSide { kLeft, kRight };

/// Previews a grand prize with its avatar and banner, in a bubble above `target` and to one side of it.
ShowBoxes& ShowGrandPrizeBubble(NodeRef target, BubbleSide side, const std::vector<RewardStep>& list, int avatar,
                                int banner);

/// Language keys and pictures.
struct OutOfStockLook {
  std::string_view title;
  std::string_view hint;
  std::string_view stock_picture;
  kit::Tone tone;
};

/// One line of the rules: "a + b > c" in pictures, where `second` may be empty, over a language key.
struct MergeRule {
  std::string_view first;
  std::string_view second;
  std::string_view result;
  std::string_view text;
};

void BuildMergeGuideLayer(Node& root, const OutOfStockLook& look);
void BuildMergeRules(Node& root, std::string_view title_key, const kit::Tone& tone,
                     const std::array<MergeRule, 4>& rules);

/// The layouts that both games use.
void RegisterMergeShared();

}  // namespace orvane
