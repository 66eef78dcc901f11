#pragma once

#include <map>

#include "app/level_end/win_bookings.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/ui/label.h"

namespace orvane {

class LoadBarCtrl;
class VideoButton;

/// The win popup: it books the win and shows what that earned, with the way to the next feature on the first levels
/// and the events' shares later. A tap anywhere leads home.
class WinLayer2 : public Component {
 public:
  static constexpr std::string_view kPath = "UI/layer/WinLayer2";

  struct UnlockPanel {
    Handle<Node> node;
    /// Each icon's first child is its padlock.
    Handle<Node> animalsIcon;
    Handle<Node> mergeIcon;
    Handle<Node> icecreamIcon;
    Handle<LoadBarCtrl> bar;
    Handle<Node> tick;
  };

  struct Widgets {
    Handle<Node> coinBg;
    Handle<Label> coinNum;
    Handle<Label> potionNum;  ///< Or the points of a champion round.
    UnlockPanel unlockPanel;
    Handle<Node> continueObj;
    Handle<Node> rewardPanel;
    std::map<WinReward, Handle<Label>> rewardFigures;  ///< Each is shown by its parent.
    Handle<VideoButton> videoBtn;
  };

  explicit WinLayer2(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Before the popup starts. A coin level's coins cannot be doubled.
  void SetCoinLevel() { isCoinLv = true; }

 private:
  void OnStarted() override;
  void InitDoubleOffer();
  void SetWinData();
  Task InitData();
  void InitRewardPanel();
  Task InitUnlockPanel();
  void FinishUnlock(Node& icon);
  void OnPointerClick();
  Task VideoSuccess();

  Widgets ui_;
  bool isCanPointer = false;
  bool isCoinLv = false;
  float m_scale = 1;
};

void BuildWinLayer2(Node& root);
Vec2 RewardPanelSize(int rewards);
/// A padlock that springs open and bursts.
void BuildLockEffect(Node& root);

}  // namespace orvane
