#pragma once

#include <array>
#include <vector>

#include "app/boosters/booster_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class BoosterSlot;
class GuideCtrl;
class VideoButton;
struct Booster;
struct Target;

/// The gate into a level: its number and targets, the boosters to take along, and Play, which costs a life. It is also
/// the base of the lose popup and of the champion popups, which replace its start-up. See start_layer_layout.h.
class StartLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/StartLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> playBtn;
    /// With the video button it takes the place of `playBtn`. The three are shown and hidden by their parents.
    Handle<Button> playBtn2;
    Handle<VideoButton> videoBtn;
    Handle<Label> lvTxt;
    std::vector<Handle<Image>> m_targetBox;
    std::vector<Handle<Label>> m_targetText;
    std::array<Handle<BoosterSlot>, kPreLevelBoosters> toolBgs;
  };

  explicit StartLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 protected:
  void OnStarted() override;

  /// Wires Play; `with_video` puts the pair with the video, which adds a free booster, in its place.
  void InitPlayButtons(bool with_video);
  static bool IsBoosterVideoOffered();
  void ShowLevelNumber();
  /// Fills the target boxes from the level's file, or dresses the popup for a coin level. Answers the boxes' targets.
  std::vector<Target> InitTarget();
  /// Sets up the booster slots, with nothing selected but what is unlimited.
  void InitTool();
  /// Leaves for the home scene.
  void GoHome();

  Widgets ui_;

 private:
  void ShowVideoButtons(bool shown);
  void ShowCoinLevel();
  void InitStreakGift();
  void InitSkyRace();

  static Booster& booster(int slot);
  void GiveFirstBoosters();
  void GuideTip();
  void HideActin();
  void OnToolClick(int slot);
  void Select(int slot, bool selected);
  void BuyToolAction(int slot);
  void OnChangeCoin();
  void OnTimer();
  void RefreshSlot(int slot);

  void OnPlayEvent();
  void OnVideoEvent();
  void VideoSuccess();
  void EnterLevel();

  std::array<bool, kPreLevelBoosters> isUse{};
  /// What the badges of unlimited boosters count down: read from the clock on opening, then a second a tick.
  std::array<int, kPreLevelBoosters> unlimitSeconds{};
  /// The level is loading, so the choice stands.
  bool isPlaying = false;
  /// The countdown of unlimited boosters runs.
  bool startUnlimit = false;
  Handle<GuideCtrl> gradeTip;
};

void BuildStartLayer(Node& root);

}  // namespace orvane
