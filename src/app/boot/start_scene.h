#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace orvane {

/// The boot scene's controller. Behind the title screen it starts the game-wide services, and then goes on to the
/// board of level 1 for a new player and to the home screen for any other.
class StartScene : public Component {
 public:
  /// How long the title screen stays.
  static constexpr double kTitleSeconds = 2;

  /// Takes the date server's reply, which may come after this scene has gone. One without a date is dropped.
  static void GetNetDateAction(const std::string& text);
  /// Goes by the device's clock in place of the date server, and then offers the welcome-back gift.
  static void GetLocalDate();
  /// Grades the days since the last login as Global's `WelcomeType`, and queues the gift if there is one.
  static void InitWelcomeGiftBtn();

 private:
  void OnStarted() override;
  void OnFocusChanged(bool focused);
  Task InitGame();
  Task EnterMainAsync();
};

void BuildStartScene(Node& root);
void RegisterStartScene();

}  // namespace orvane
