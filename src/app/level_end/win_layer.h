#pragma once

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class VideoButton;

/// The framed form of the win popup, with continue buttons and no reward row. Levels end in WinLayer2.
class WinLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/WinLayer";

  struct Widgets {
    Handle<Label> coinNum;
    Handle<Label> potionNum;  ///< Or the points of a champion round.
    Handle<Button> continueBtn1;
    Handle<Button> continueBtn2;  ///< Beside the video.
    Handle<VideoButton> videoBtn;
  };

  explicit WinLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Before the popup starts. A coin level's coins cannot be doubled.
  void SetCoinLevel() { isCoinLv = true; }

 private:
  void OnStarted() override;
  void InitDoubleOffer();
  void SetWinData();
  Task InitData();
  void OnContinue();
  Task VideoSuccess();

  Widgets ui_;
  bool isTouch = false;
  bool isCoinLv = false;
};

void BuildWinLayer(Node& root);

}  // namespace orvane
