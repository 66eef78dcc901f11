#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Shows the next room, and offers to start it.
class DecorFinish : public BaseUI {
 public:
  static constexpr std::string_view kPath = "decor/DecorFinish";

  struct Widgets {
    Handle<Button> unlockBtn;
    Handle<Button> closeBtn;
    Handle<Image> unlockImage;
    Handle<Label> detailText;
  };

  explicit DecorFinish(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;

  Widgets ui_;
};

/// Tells where potions come from, and leads to the next level.
class EarnDiamonds : public BaseUI {
 public:
  static constexpr std::string_view kPath = "decor/EarnDiamond";

  struct Widgets {
    Handle<Button> okBtn;
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
  };

  explicit EarnDiamonds(Widgets widgets) : ui_(std::move(widgets)) {}

  /// For an opener inside the decoration view, which has to close before a level can start.
  void SetIsDecor(bool flag) { isDecor = flag; }

 private:
  void OnStarted() override;
  void OnOkEvent();

  Widgets ui_;
  bool isDecor = false;
};

/// Explains the decoration game.
class PotionGuide : public BaseUI {
 public:
  static constexpr std::string_view kPath = "decor/PotionGuide";

  explicit PotionGuide(Handle<Button> close) : closeBtn(std::move(close)) {}

 private:
  void OnStarted() override { closeBtn->OnClick(this, &BaseUI::OnCloseEvent); }

  Handle<Button> closeBtn;
};

void BuildDecorFinish(Node& root);
void BuildEarnDiamonds(Node& root);
void BuildPotionGuide(Node& root);

}  // namespace orvane
