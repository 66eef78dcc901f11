#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// A popup that only tells something: both its buttons close it.
class MessagePopup : public BaseUI {
 public:
  MessagePopup(Handle<Button> close, Handle<Button> ok) : closeBtn(std::move(close)), okBtn(std::move(ok)) {}

 private:
  void OnStarted() override;

  Handle<Button> closeBtn;
  Handle<Button> okBtn;
};

struct MessageLook {
  std::string_view title_key;
  std::string_view picture;
  std::string_view text_key;
  std::string_view button_key = "notice_ok";
  kit::Tone tone = kit::kFrame;
};

/// Makes `root` a MessagePopup, and gives the node of its picture.
Handle<Node> BuildMessagePopup(Node& root, const MessageLook& look);

/// Shown past the last level and the last room.
struct ComingSoon {
  static constexpr std::string_view kPath = "UI/layer/ComingSoon";
  static void Build(Node& root);
};

struct ContactUs {
  static constexpr std::string_view kPath = "UI/layer/ContactUs";
  static void Build(Node& root);
};

/// Asks the player to accept the privacy policy.
class NoticeLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/NoticeLayer";

  NoticeLayer(Handle<Button> ok, Handle<Button> privacy) : okBtn(std::move(ok)), privacyBtn(std::move(privacy)) {}

  /// Optional: runs once the player has accepted.
  Callback action;

 private:
  void OnStarted() override;
  void Accept();

  Handle<Button> okBtn;
  Handle<Button> privacyBtn;
};

void BuildNoticeLayer(Node& root);

/// Asks how the player likes the game. A good answer leads to the store's review, and ends the asking for good.
class RateLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/RateLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> badBtn;
    Handle<Button> goodBtn;
  };

  explicit RateLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnBadRating();
  void OnGoodRating();

  Widgets ui_;
};

void BuildRateLayer(Node& root);

}  // namespace orvane
