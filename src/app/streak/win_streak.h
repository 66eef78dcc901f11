#pragma once

#include <array>
#include <string>

#include "engine/scene/built.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"

/// The win streak: each level won in a row, up to three, starts the next one with more specials.
namespace orvane {

inline constexpr int kMaxWinStreak = 3;

/// The gift box of a streak from 0 to 3.
std::string StreakBoxPath(int streak);

/// The streak as the start popup shows it; a tap explains it.
class StreakGiftStart : public Component {
 public:
  struct Widgets {
    Handle<Button> boxBtn;
    Handle<Button> infoBtn;
    std::array<Handle<Node>, kMaxWinStreak> m_jingduObj;  ///< A mark for each win.
    Handle<Label> countText;
  };

  explicit StreakGiftStart(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void Explain();

  Widgets ui_;
};

/// Counts a win when it starts, so it belongs on a screen that is shown once for each won level.
class StreakPanel : public Component {
 public:
  struct Widgets {
    Handle<Node> glow;
    std::array<Handle<Image>, kMaxWinStreak> boxObjs;
    Handle<kit::ProgressBar> bar;
  };

  explicit StreakPanel(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void ShowStreak(int streak);

  Widgets ui_;
};

/// Explains the gift. A tap anywhere closes it.
class StreakGiftLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/winstreak/StreakGiftLayer";

 private:
  void OnStarted() override;
};

/// 760 x 190.
Built<StreakGiftStart> AddStreakGiftStart(NodeRef parent, std::string_view name);
/// Along the bottom edge of `screen`, 380 high.
Built<StreakPanel> AddStreakPanel(NodeRef screen);
void BuildStreakGiftLayer(Node& root);

}  // namespace orvane
