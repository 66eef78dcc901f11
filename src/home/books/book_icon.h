#pragma once

#include <string>
#include <string_view>

#include "app/boosters/video_button.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {

/// A picture of the books event's unit: a book, or in the drone phase a drone. It follows a change of phase.
class BookIcon : public Component {
 public:
  static constexpr std::string_view kDronePicture = "books/drone";

 private:
  void OnCreated() override;
  void Follow();

  std::string m_oldsprite;
};

/// One reward to take, with an optional video that doubles it. Available to any layout that needs a single claim.
class BookReward : public Component {
 public:
  static constexpr std::string_view kPath = "books/BookReward";

  struct Widgets {
    Handle<Button> m_continueObj;
    Handle<Node> m_tilleObj;
    Handle<Node> m_guangObj;
    Handle<VideoButton> m_videoBtn;
    Handle<Node> rewardRoot;
  };

  explicit BookReward(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Shows `step`; `action` is called once, with true when the video doubled it.
  void SetReward(std::function<void(bool doubled)> action, const RewardStep& step, bool hasDouble);
  void OnClaimClick();

 private:
  void OnCreated() override;
  void OnVideo();

  Widgets ui_;
  bool isTouch = false;
  std::function<void(bool)> m_action;
  Handle<RewardItem> rewardItem;
};

void BuildBookReward(Node& root);

}  // namespace orvane
