#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The sign-in popup: the seven days, of which today's can be claimed.
class DailyLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/daily/DailyLayer";

  /// Each day is a kit panel with the children "lock", "OkBg" and "claimBtn".
  DailyLayer(Handle<Button> close, std::vector<Handle<Node>> days)
      : closeBtn(std::move(close)), dayImages(std::move(days)) {}

 private:
  void OnStarted() override;
  void OnClaimClick();

  Handle<Button> closeBtn;
  std::vector<Handle<Node>> dayImages;
};

/// The home screen's way to the sign-in popup, with a dot while a gift waits.
class DailyBtn : public Component {
 public:
  static constexpr std::string_view kPath = "UI/daily/dailyBtn";

 private:
  void OnStarted() override;
  void ShowDot();
};

void BuildDailyLayer(Node& root);
void BuildDailyBtn(Node& root);

}  // namespace orvane
