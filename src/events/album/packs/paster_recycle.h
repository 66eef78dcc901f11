#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/built.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

struct BookStep;

/// The recycle box: three chests that the stars of duplicates buy, as often as they last.
class PasterRecycle : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Prefabs/PasterRecycle";
  static constexpr int kBoxCount = 3;

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Label> starText;
    std::vector<Handle<Button>> boxBtns;
    std::vector<Handle<Button>> claimBtns;
  };

  explicit PasterRecycle(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Its `needs` is the price in stars.
  static const BookStep& Box(int box);

 private:
  void OnCreated() override;
  void ShowContents(int box);
  void Buy(int box);

  Widgets ui_;
};

/// Keeps a label on the player's stars.
class RecycleBtn : public Component {
 public:
  explicit RecycleBtn(Handle<Label> stars) : stars_(std::move(stars)) {}
  void Refresh();

 private:
  void OnCreated() override;

  Handle<Label> stars_;
};

void BuildPasterRecycle(Node& root);
/// The recycle box over the count of stars, 190 x 210.
Built<Button> AddRecycleButton(NodeRef parent);

}  // namespace orvane
