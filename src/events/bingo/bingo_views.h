#pragma once

#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The event's countdown; with a dot, it is the home button.
class BingoBtn : public Component {
 public:
  explicit BingoBtn(Handle<Label> time, Handle<kit::Caption> dot = {}) : m_timeText(time), m_dotObj(dot) {}

 private:
  void OnCreated() override;
  void UpdateCardNum();

  Handle<Label> m_timeText;
  Handle<kit::Caption> m_dotObj;
};

/// Asks, after the event's time, whether to give up the cards and boxes that are left. Its opener is the bingo screen.
class BingoQuit : public BaseUI {
 public:
  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> quitBtn;
    Handle<Button> stayBtn;
  };

  explicit BingoQuit(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void Quit();

  Widgets ui_;
};

/// The rules, whose parts pop in one after another.
class BingoGuide : public BaseUI {
 private:
  void OnStarted() override;
};

/// The bingo's step for the home schedule, which is not among the steps that it runs.
void InitLuckyBingo(Node& left_panel);

void RegisterLuckyBingo();

}  // namespace orvane
