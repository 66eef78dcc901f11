#pragma once

#include <string_view>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

struct PasterGroup;

/// A set's page, with its nine places. It leafs round through the sets, and a new card counts as seen once it is shown.
class PasterLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Prefabs/PasterLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> leftBtn;
    Handle<Button> rightBtn;
    Handle<Label> pageNumText;
    Handle<Image> topBgImage;
    Handle<Image> iconImage;
    Handle<Label> nameText;
    Handle<Node> rewardRoot;
    /// Its children are the places, in card order.
    Handle<Node> panel;
  };

  explicit PasterLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  static void Open(int set);
  void Init(const PasterGroup& data, int index);
  void ShowCard(int index);

 private:
  void OnCreated() override;
  void FillSlot(int index, Color ink);
  void Leaf(int sets);

  Widgets ui_;
  int curIndex = 0;
};

/// A card lifted out of its place for a closer look, until a tap puts it back.
class PasterShowCard : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/ShowCard";

  /// Shows a copy of `slot`.
  Task Enlarge(Handle<Node> slot);
  /// Runs when the card is back in its place.
  void SetCallBack(Callback on_back) { callback = std::move(on_back); }

 private:
  void OnCreated() override;
  Task PutBack();

  Handle<Node> card_;
  Vec2 home_{0, 0};  // World units.
  float home_scale_ = 1;
  bool canTouch = false;
  Callback callback;
};

void BuildPasterLayer(Node& root);
void BuildPasterShowCard(Node& root);

}  // namespace orvane
