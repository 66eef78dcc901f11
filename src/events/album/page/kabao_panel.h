#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/kit/controls.h"

namespace orvane {

class AvatarCtrl;
class GuideCtrl;
class LogoFrameCtrl;
class PasterGroupCtrl;

inline constexpr std::string_view kAlbumGuidePath = "Prefabs/PasterGuide";

/// The album's page of the home screen: the sets, the progress of the whole, and the reward for completing it.
class KabaoPanel : public Component {
 public:
  struct Widgets {
    std::vector<Handle<PasterGroupCtrl>> groupList;
    Handle<kit::ProgressBar> totalBar;
    Handle<Button> infoBtn;
    Handle<Button> recycleBtn;
    Handle<Button> boxBtn;
    Handle<Image> boxImage;
    Handle<AvatarCtrl> avatar;
    Handle<LogoFrameCtrl> avatarFrame;
  };

  explicit KabaoPanel(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  /// Later than the home schedule, which may empty the album for a new month.
  void OnStarted() override;
  void ShowTotal();
  void OnNewCards();
  void PayAlbumReward();
  void ShowAlbumReward();
  void ShowGuideTip();
  void OnInfo();

  Widgets ui_;
  Handle<GuideCtrl> gradeTip;
};

/// Shows the album in place of its lock, from the level that opens it.
class PasterPageCtrl : public Component {
 public:
  PasterPageCtrl(Handle<Node> lock, Handle<Node> album) : lockPanel(std::move(lock)), pasterPanel(std::move(album)) {}

 private:
  void OnCreated() override;

  Handle<Node> lockPanel;
  Handle<Node> pasterPanel;
};

/// The mark on the album's tab, from the arrival of cards until the page is visited.
class PasterNewTipCtrl : public Component {
 public:
  explicit PasterNewTipCtrl(Handle<Node> tip) : tipObj(std::move(tip)) {}

 private:
  void OnCreated() override;

  Handle<Node> tipObj;
};

void BuildAlbumPage(Node& page);
void AddAlbumTabTip(Node& tab);
void BuildAlbumGuide(Node& root);

}  // namespace orvane
