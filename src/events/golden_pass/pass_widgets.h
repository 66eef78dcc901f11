#pragma once

#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

/// The bar under the track that names the next big chests, and scrolls to them when it is pressed.
class PassBottomCtrl : public Component {
 public:
  /// For SetLevel: the last chests are in view, so the bar leaves.
  static constexpr int kNoMilestone = 40;

  struct Widgets {
    Handle<Label> lvText;
    Handle<Image> freeBoxImage;
    Handle<Image> goldBoxImage;
  };

  explicit PassBottomCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// 10, 20, 30 or kNoMilestone. Ignored while the bar slides.
  void SetLevel(int level);
  /// The milestone that the bar names when the track is scrolled `progress` of the way down (0 at the top).
  static int MilestoneAt(float progress);

 private:
  void OnCreated() override;
  void OnClickEvent();
  void SetBoxes(int level);
  Task ChangeBox();
  Task HideBox();

  Widgets ui_;
  int curLevel = 0;
  bool isMoving = false;
};

/// Keeps its node's label on the time that is left of the month.
class PassDay : public Component {
 private:
  void OnStarted() override;
};

}  // namespace orvane
