#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

// The ways into the sky race.

namespace orvane {

/// The popup that starts the next stage.
class SkyRaceStart : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceStartLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> startBtn;
    Handle<Label> stageText;
  };

  explicit SkyRaceStart(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnStartEvent();
  void CallBack();

  Widgets ui_;
};

/// Starts the next stage from under the level start popup, which gives way to the race screen.
class RaceBeginPanel : public Component {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceBeginPanel";

  RaceBeginPanel(Handle<Button> start, Handle<Label> stage) : startBtn(std::move(start)), stageText(std::move(stage)) {}

 private:
  void OnStarted() override;
  void OnStartEvent();

  Handle<Button> startBtn;
  Handle<Label> stageText;
};

/// Counts down to the end of the race's week.
class RaceTime : public Component {
 public:
  explicit RaceTime(Handle<Label> time) : m_timeText(std::move(time)) {}

 protected:
  void OnCreated() override;

 private:
  Handle<Label> m_timeText;
};

/// The race's button on the home screen.
class RaceBtn : public RaceTime {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceBtn";
  using RaceTime::RaceTime;

 private:
  void OnCreated() override;
  void OnShowLayer();
};

void BuildSkyRaceStart(Node& root);
void BuildRaceBeginPanel(Node& root);
void BuildRaceBtn(Node& root);

}  // namespace orvane
