#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// A row of the room list. It looks locked until it is told otherwise.
class RoomAreaItem : public Component {
 public:
  struct Widgets {
    Handle<Node> lockObj;
    Handle<Node> passObj;
    Handle<Image> logoImage;
    Handle<Label> titleText;
    Handle<Label> detailText;
  };

  explicit RoomAreaItem(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `index` counts from 0.
  void SetData(int index);
  void SetComplete();
  void SetUnLock();
  void SetLock();

 private:
  Widgets ui_;
};

/// The list of the home screen's rooms: those left behind, the one reached, and those still locked.
class RoomAreaLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Room/RoomAreaLayer";

  RoomAreaLayer(Handle<ScrollView> list, Handle<Button> close)
      : scrollRect(std::move(list)), closeBtn(std::move(close)) {
    enableUiAni = false;
  }

 private:
  void OnStarted() override;
  void ScrollToCurrent();

  Handle<ScrollView> scrollRect;
  Handle<Button> closeBtn;
  std::vector<Handle<RoomAreaItem>> itemList;
  int curIndex = 0;
};

void BuildRoomAreaItem(Node& root);
void BuildRoomAreaLayer(Node& root);

}  // namespace orvane
