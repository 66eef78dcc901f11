#pragma once

#include "engine/ui/image.h"
#include "foundation/kit/controls.h"

namespace orvane {

struct PasterGroup;

/// One set on the album's page; a tap opens the set's own page.
class PasterGroupCtrl : public Component {
 public:
  struct Widgets {
    Handle<Button> button;
    Handle<Image> iconImage;
    Handle<Label> detailText;
    Handle<kit::ProgressBar> barImage;
    Handle<Node> newObj;
    /// Takes the bar's place once the set's reward is paid.
    Handle<Node> gouObj;
  };

  explicit PasterGroupCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitUi(const PasterGroup& data, int index);
  void ShowProgress();
  /// Marks the set until its page is opened.
  void AddNewCard();

 private:
  void OnCreated() override;
  void OpenSet();

  Widgets ui_;
  int curIndex = 0;
};

}  // namespace orvane
