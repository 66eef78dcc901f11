#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"
#include "foundation/widgets/progress.h"

namespace orvane {

class DecorMgr;

/// A room's row in the areas list. For a finished room it opens the viewer, which replays the room over the list.
class AreaItem : public Component {
 public:
  static constexpr std::string_view kBackButtonPath = "decor/BackBtn";

  struct Widgets {
    Handle<Image> logoImage;
    Handle<Button> viewBtn;
    Handle<LoadBarCtrl> loadBar;
    Handle<Label> titleText;
    Handle<Node> lockImage;
    Handle<Node> kuangImage;
  };

  explicit AreaItem(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `index` counts from 0.
  void SetData(int index);
  void SetComplete();
  void SetLock() { ShowLocked(true); }
  void SetUnLock() { ShowLocked(false); }
  /// Of the room that the player is working on.
  void SetProgress();
  void OpenViewer();

 private:
  void OnStarted() override;
  void ShowLocked(bool locked);
  void CloseViewer();

  Widgets ui_;
  Handle<DecorMgr> decorMgr;
  Handle<Node> backBtn;
  /// The room's number.
  int curIndex = 0;
};

/// The list of all decoration rooms, with the champion row above them.
class AreasScrollLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "decor/AreasScrollLayer";

  AreasScrollLayer(Handle<ScrollView> list, Handle<Button> close)
      : scrollRect(std::move(list)), closeBtn(std::move(close)) {
    enableUiAni = false;
  }

 private:
  void OnStarted() override;
  void Refresh();
  Task ScrollToCurrent();
  AreaItem& item(int index) const { return At(itemList, index)->Get<AreaItem>(); }

  Handle<ScrollView> scrollRect;
  Handle<Button> closeBtn;
  /// The rooms in their order, and then the champion row.
  std::vector<Handle<Node>> itemList;
  /// The current room's place in it.
  int curIndex = 0;
};

void BuildAreaItem(Node& root);
void BuildChampionAreaItem(Node& root);
void BuildAreaViewerBackButton(Node& root);
void BuildAreasScrollLayer(Node& root);

}  // namespace orvane
