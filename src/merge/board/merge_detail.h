#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// An info button that opens the detail of one item kind, with one level asked about.
class ShowMergeDetail : public Component {
 public:
  void SetInfo(int index, int level) {
    curIndex = index;
    curLevel = level;
  }

  int curIndex = 0;
  int curLevel = 0;

 private:
  void OnCreated() override;
};

/// The whole chain of one kind: the levels the player has seen show their picture, and the level asked about is
/// framed when it is one of them.
class MergeDetailLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/merge/MergeDetailLayer";

  struct Widgets {
    Handle<Label> titleText;
    Handle<Button> closeBtn;
    Handle<Node> panel;
    Handle<Node> selectObj;
  };
  explicit MergeDetailLayer(Widgets widgets) : ui(std::move(widgets)) {}

  void Init(int kind, int level);
  void Select(int kind, int level, int i);

  const Widgets ui;

 private:
  void OnStarted() override;
};

void BuildMergeDetailLayer(Node& root);

}  // namespace orvane
