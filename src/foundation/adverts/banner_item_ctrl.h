#pragma once

#include "engine/scene/component.h"

namespace orvane {

/// Marks the place of a banner advert on a screen. The game requests no banners, so the place stays empty.
class BannerItemCtrl : public Component {
 public:
  float bannerHeight = 120;
  bool isAddHeight = false;

 private:
  void OnCreated() override;
};

}  // namespace orvane
