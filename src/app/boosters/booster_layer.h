#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Sells a pack of one booster for coins.
class BoosterLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/BoosterLayer";

  struct Widgets {
    Handle<Image> m_iconImage;
    Handle<Label> m_titleText;
    Handle<Label> m_priceText;
    Handle<Label> m_detailText;
    Handle<Button> m_closeBtn;
    Handle<Button> m_buyBtn;
    Handle<Button> m_coinBg;
  };

  explicit BoosterLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `index` counts all seven boosters from 0.
  void InitTool(int index);
  /// Slides the coin counter in from the left.
  void ShowCoin();

 private:
  void OnStarted() override;
  void OnBuyClick();
  void OnShowShopLayer();

  Widgets ui_;
  int m_curIndex = 0;
};

void BuildBoosterLayer(Node& root);

}  // namespace orvane
