#pragma once

#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The week's road of ten boxes, with a car at the last one reached. It is opened for a look, or after a claim to drive
/// on and present the next box.
class RaceMap : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceMap";
  /// The boxes stand by turns this far to the right of the start, and straight above it.
  static constexpr float kZigzag = 250;

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> claimBtn;  ///< Its parent is hidden until the car has arrived.
    Handle<ScrollView> scrollRect;
    std::vector<Handle<Button>> boxList;
    std::vector<Handle<Node>> fangziList;  ///< The house beside each box.
    Handle<Node> car;
  };

  explicit RaceMap(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Drives to the box of a stage that has just been paid. Call it right after creating the map.
  Task MoveNextStage(int finished_stage);

 private:
  void OnCreated() override;
  void OnStarted() override { InitUi(); }
  void InitUi();
  void ShowBox(int index);
  void Drive();
  void OnClaimEvent();
  void ClaimCallBack();

  Widgets ui_;
  /// The box that the car is heading for.
  int stage = 0;
};

/// Makes its node's button preview the last box.
class ShowRacePrize : public Component {
  void OnCreated() override;
  void ShowBox();
};

void BuildRaceMap(Node& root);
void BuildCarSmoke(Node& root);

}  // namespace orvane
