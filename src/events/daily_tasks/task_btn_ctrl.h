#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// The picture of task type 1 to 6.
std::string_view TaskIconPath(int type);

/// Shows the running task's picture on its node's image.
class TaskIconImage : public Component {
 private:
  void OnCreated() override;
};

/// The countdown to midnight. With a button it is also the task's home button, whose dot counts the milestones that
/// wait to be claimed.
class TaskBtnCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/task/taskBtn";

  /// A mere countdown has only the first.
  struct Widgets {
    Handle<Label> m_timeText;
    Handle<Button> button;
    Handle<Image> iconImage;
    Handle<kit::Caption> m_dotObj;
  };

  explicit TaskBtnCtrl(Widgets widgets) : ui_(std::move(widgets)), m_isIcon(ui_.button) {}

  /// Redraws the icon and the dot, and answers whether the last milestone is waiting.
  bool SetOpen();

 private:
  void OnCreated() override;
  void OnShowLayer();

  Widgets ui_;
  bool m_isIcon;
  float time_text_y_ = 0;
};

void BuildTaskButton(Node& root);

}  // namespace orvane
