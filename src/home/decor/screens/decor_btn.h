#pragma once

#include "engine/ui/button.h"
#include "foundation/widgets/progress.h"
#include "home/decor/decor_rules.h"

namespace orvane {

class DecorPanel;

/// The home screen's decoration button. It shows the current room's progress and opens the view; for a complete room it
/// offers the next, and in champion mode the ranking.
class DecorBtn : public Component {
 public:
  static constexpr int MaxRoomCount = kDecorRoomCount;

  struct Widgets {
    Handle<Button> unlockBtn;
    Handle<Button> decorBtn;
    Handle<Button> rankBtn;
    Handle<Label> numText;
    Handle<Label> titleText;
    Handle<Node> dotObj;
    Handle<Label> championText;
    Handle<LoadBarCtrl> loadBar;
  };

  DecorBtn(Widgets widgets, Handle<DecorPanel> view) : ui_(std::move(widgets)), view_(std::move(view)) {}

  bool GetCompleted() const { return isCompleted; }
  bool GetIsFinish() const { return isCompleted && roomCount >= MaxRoomCount; }
  void UpdateDot() { ui_.dotObj->Show(); }
  void AddChampionText(int num);

 private:
  void OnCreated() override;
  void Refresh();
  void ShowChampion();
  void ShowDecorLayer();
  void ShowRankLayer();

  Widgets ui_;
  Handle<DecorPanel> view_;
  bool isCompleted = false;
  int roomCount = 0;
  int curChampNum = 0;
};

void BuildDecorBtn(Node& slot, DecorPanel& view);

}  // namespace orvane
