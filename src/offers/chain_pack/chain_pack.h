#pragma once

#include <deque>
#include <vector>

#include "offers/shared/offer_button.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

class CicleFrame6;
class CicleLogoBar;

/// The chain pack: a row of six free or paid steps, of which only the first can be taken.
class CiclePack6 : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/CirclePack6";

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<kit::Caption> timeObj;
    Handle<Node> m_rewardPanel;
    /// The row's places in that panel.
    std::vector<Vec2> nodeTrans;
    Handle<CicleLogoBar> logoBar;
  };

  explicit CiclePack6(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  CicleFrame6& AddFrame(int step);
  void ShieldClose();
  void SetClosable(bool closable);
  void UnlockNextStep(int taken);
  Task ScrollRow();

  Widgets ui_;
  std::deque<Handle<CicleFrame6>> m_frameList;
};

/// Its badge counts the free steps ahead.
class CiclePackBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/pack/CirclePackBtn6";
  explicit CiclePackBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), CiclePack6::kPath) {}

 private:
  void OnCreated() override;
  void UpdateDot();
};

void BuildCiclePack(Node& root);

}  // namespace orvane
