#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

inline constexpr std::string_view kSuperBallGuidePath = "UI/SuperBall/SuperBallGuide";
inline constexpr std::string_view kSuperBallPicture = "element/super_lightball";

/// The home button that counts the wins. It is drawn once, before a win that has just been made is counted.
class SuperBallBtn : public Component {
 public:
  struct Widgets {
    Handle<Label> numText;
    Handle<Image> loadBar;
    Handle<Node> obj1;  ///< While it fills.
    Handle<Node> obj2;  ///< When it is full.
  };

  explicit SuperBallBtn(Widgets widgets) : ui_(std::move(widgets)) {}

  void UpdateUI();

 private:
  void OnStarted() override;
  void OnShowLayer();

  Widgets ui_;
};

/// Introduces the super ball and shows how near it is. The first time, the rules open over it.
class SuperBallUI : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/SuperBall/SuperBall";

  struct Widgets {
    Handle<kit::ProgressBar> loadBar;
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
    Handle<Button> playBtn;
  };

  explicit SuperBallUI(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnInfoEvent();
  void OnPlayEvent();

  Widgets ui_;
};

/// The banner after the tenth win.
class ActiveSuperBall : public Component {
 public:
  static constexpr std::string_view kPath = "UI/SuperBall/ActiveSuperBall";

 private:
  void OnStarted() override;
  void OnPointerClick();

  bool isTouch = false;
};

/// Turns its node's picture of a colour ball into the super ball while that is on.
class SuperBallImage : public Component {
 private:
  void OnCreated() override;
};

/// Adds the button to the home screen's row of shortcuts.
void AddSuperBallBtn(Node& row);
void BuildSuperBallUI(Node& root);
void BuildSuperBallGuide(Node& root);
void BuildActiveSuperBall(Node& root);

}  // namespace orvane
