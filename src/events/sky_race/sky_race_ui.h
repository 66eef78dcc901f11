#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The streak wheel at one grade.
struct RaceWheelStop {
  /// Of the half circle.
  float fill;
  /// The pointer's, counter-clockwise from upright.
  float degrees;
};
inline constexpr RaceWheelStop kRaceWheelStops[] = {
    {0.222f, 63.3f}, {0.406f, 35.3f}, {0.586f, 0}, {0.772f, -32.55f}, {1, -64.9f},
};

/// The race screen, around the standings: the streak wheel, the ways to the map and the pass, and once the player has
/// finished, the claim.
class SkyRaceUI : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/race/SkyRace";

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_mapBtn;
    Handle<Button> m_shopBtn;
    Handle<Image> zhuanpanImage;  ///< The wheel's lit part.
    Handle<Node> zhizhenObj;      ///< Its pointer.
    Handle<Label> detailText;     ///< Shown with its parent.
  };

  explicit SkyRaceUI(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void InitUI();
  void OnSkyRaceOwnRank(int rank);
  void OnMapEvent();
  void OnCloseEvent2();
  void OnShopEvent();
  void Claim();
  void OnClaimBack();

  Widgets ui_;
  /// The stage that this screen shows.
  int stage_ = 0;
  /// The player's place, once finished.
  std::optional<int> ownRank;
};

/// Previews the prizes of the first three places.
class SkyShowBox : public Component {
 public:
  explicit SkyShowBox(std::vector<Handle<Button>> boxes) : boxBtns(std::move(boxes)) {}

 private:
  void OnCreated() override;
  /// Closes the open preview, whichever box it belongs to, or else opens this one's.
  void OnShowBox(int index);

  std::vector<Handle<Button>> boxBtns;
  Handle<Node> kuangObj;
};

void BuildSkyRace(Node& root);

}  // namespace orvane
