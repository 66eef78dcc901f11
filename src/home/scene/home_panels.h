#pragma once

#include "engine/ui/button.h"

namespace orvane {

class FramedAvatar;

/// The top bar, each of whose buttons opens a popup.
class TopPanel : public Component {
 public:
  struct Widgets {
    Handle<Button> coinBtn;
    Handle<Button> lifeBtn;
    Handle<Button> diamondBtn;
    Handle<Button> settingBtn;
  };

  explicit TopPanel(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;

  Widgets ui_;
};

/// The right column, whose first button is the golden pass's.
class RightPanel : public Component {
 private:
  void OnCreated() override;
};

/// The player's portrait in the top bar, on a button that opens the profile.
class AvatorBarCtrl : public Component {
 public:
  explicit AvatorBarCtrl(Handle<FramedAvatar> portrait) : portrait_(std::move(portrait)) {}

 private:
  void OnStarted() override;
  void Draw();

  Handle<FramedAvatar> portrait_;
};

/// Makes its button open the profile at the banners.
class BannerBarCtrl : public Component {
 private:
  void OnStarted() override;
};

/// Stretches a part that was drawn for the design width across a wider screen.
class LineCtrl : public Component {
 private:
  void OnStarted() override;
};

}  // namespace orvane
