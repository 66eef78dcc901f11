#pragma once

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The out-of-lives popup: a refill for coins, and the way to the lives that teammates have sent.
class MoreLives : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/MoreLives";
  static constexpr int kRefillPrice = 900;

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_buyBtn;
    Handle<Button> m_freeBtnTeam;
  };

  explicit MoreLives(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnBuyLives();
  void OnShowFreeLives();

  Widgets ui_;
};

void BuildMoreLives(Node& root);

}  // namespace orvane
