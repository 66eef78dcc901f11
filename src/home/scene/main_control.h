#pragma once

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/scene/home_features.h"

namespace orvane {

/// The home scene's controller: it resets the daily counters, shows the level and the room, runs the features'
/// schedule, and after the loading cover lets the return from a won level or the popup queue take over.
class MainControl : public Component {
 public:
  static constexpr std::string_view kScene = "MainScene";

  struct Widgets {
    Handle<Node> m_touchPanel;
    Handle<Button> m_startBtn;
    Handle<Node> m_mainRoot;
    Handle<Node> m_topPanel;
    Handle<Node> m_leftPanel;
    Handle<Node> m_rightPanel;
    Handle<Node> m_bottomPanel;
    /// The start button and its neighbours, which slide with the tab bar.
    Handle<Node> m_startPanel;
    Handle<Label> m_levelText;
    Handle<Label> m_levelLabel;
    Handle<Node> newSceneObj;
    Handle<Node> m_championBg;
  };

  explicit MainControl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// None outside the home scene.
  static Handle<MainControl> Instance();

  /// Slide the panels in and out.
  void ShowButton();
  void HideButton();
  void InitChampion();
  /// Pulses the start button.
  void ButtonAction();

  bool new_room_waits() const { return unlockNewScene; }
  HomePanels panels() const { return {*ui_.m_topPanel, *ui_.m_leftPanel, *ui_.m_rightPanel}; }

 private:
  void OnCreated() override;
  void OnStarted() override;

  void InitUi();
  void InitRoom();
  void ShowRoom(int index);
  void InitButton();
  void EnterComplete();
  void RecordFlyTargets();
  void OnStartEvent();
  Task ShowNextRoom();

  Widgets ui_;
  /// A room has been unlocked, and the next press of the start button reveals it.
  bool unlockNewScene = false;
  Handle<Node> curRoom;
};

void BuildMainScene(Node& root);

}  // namespace orvane
