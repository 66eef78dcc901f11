#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

class Button;

/// A story dialog, in which the guide character says one thing.
class GuideDialog : public Component {
 public:
  static constexpr std::string_view kPath = "guide/GuideDialog";

  struct Widgets {
    Handle<Label> m_contentText;
    Handle<Node> m_girlObj;
    Handle<Node> m_kuangObj;
    Handle<Button> m_okBtn;
  };

  explicit GuideDialog(Widgets widgets) : ui_(std::move(widgets)) {}

  void Show(Callback on_dismissed, double delay = 0);
  void SetTxt(std::string_view key) { ui_.m_contentText->SetText(Key(key)); }
  void OnOkEvent();

  /// A tap anywhere dismisses it too.
  bool m_showTap = true;

 private:
  void OnCreated() override;
  void Dismiss();

  Widgets ui_;
  Callback m_callBack;
};

/// The toast of Utils::ShowGuideTip, which closes on a tap.
class GuideTip : public Component {
 public:
  static constexpr std::string_view kPath = "guide/GuidePanel";

  GuideTip(Handle<Node> frame, Handle<Label> text) : kuangObj(frame), detailText(text) {}
  void SetText(Wording text) { detailText->SetText(std::move(text)); }

 private:
  void OnStarted() override;

  Handle<Node> kuangObj;
  Handle<Label> detailText;
};

/// The toast of Utils::ShowGuideTip2, which floats away by itself.
class ShowTextCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "guide/ShowText";

  explicit ShowTextCtrl(Handle<Label> text) : detailText(text) {}
  void SetText(Wording text) { detailText->SetText(std::move(text)); }

 private:
  Handle<Label> detailText;
};

}  // namespace orvane
