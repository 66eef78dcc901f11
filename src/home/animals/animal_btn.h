#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

class GuideCtrl;

/// The home button of save-the-animals: the week's animal, the time left, and a dot while a task can be claimed.
class AnimalBtn : public Component {
 public:
  static constexpr std::string_view kPath = "UI/animals/animalBtn";

  struct Widgets {
    Handle<Button> button;
    Handle<Image> icon;  ///< The week's animal.
    Handle<Label> m_timeText;
    Handle<Node> lockObj;
    Handle<Node> dotObj;
  };

  explicit AnimalBtn(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void RefreshDot();
  Task Introduce();
  void OnTap();

  Widgets ui_;
  Task introduction_;
  Handle<GuideCtrl> gradeTip;
};

}  // namespace orvane
