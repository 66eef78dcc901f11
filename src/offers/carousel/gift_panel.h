#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace orvane {

class PageDots;

/// The carousel at the top of the shop, with a page for each pass or pack that the player could still buy.
class GiftPanelCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/shop/GiftPanel";

  struct Widgets {
    Handle<PageDots> dots;
    Handle<Node> passObj;
    Handle<Node> bigcatchObj;
    Handle<Node> raceBuyObj;
  };

  explicit GiftPanelCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  /// Puts a new carousel in this one's place.
  void Renew();

  Widgets ui_;
};

/// Only for a list inside a ShopLayer, whose links the pages follow.
void BuildGiftPanel(Node& root);

}  // namespace orvane
