#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/hooks/profile_hook.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class FramedAvatar;
class TextField;

/// Edits the profile that teammates see: name, avatar, banner and charm. Only the close button keeps the choices.
class SettingName : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/SettingName";

  /// Every cell has a child "check"; a charm's also has a "picture" and a "lock".
  using Cells = std::vector<Handle<Button>>;

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<TextField> nameInput;
    Handle<Label> levelText;
    Handle<Label> teamText;
    Handle<Image> teamLogo;
    Handle<FramedAvatar> portrait;
    Handle<kit::TabBar> tabs;
    Handle<Label> heading;
    /// In the order of ProfileTab.
    std::vector<Handle<Node>> panels;
    Cells avatarList;
    Cells bannerList;
    Cells charmList;
  };

  explicit SettingName(Widgets widgets) : ui_(std::move(widgets)) {}

  void ShowPanel(ProfileTab tab);
  void ShowAvatarPanel() { ShowPanel(ProfileTab::kAvatar); }
  void ShowBannerPanel() { ShowPanel(ProfileTab::kBanner); }
  void ShowStylePanel() { ShowPanel(ProfileTab::kCharm); }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void InitTop();
  void InitPicker(const Cells& cells, int first_id, int& choice);
  void InitCharms();
  void ShowChoices();
  void OnSaveEvent();

  Widgets ui_;
  // All three are ids: avatars and charms count from 1, and a banner or charm of 0 is none.
  int avatorIndex = 1;
  int bannerIndex = 0;
  int charmIndex = 0;
};

void BuildSettingName(Node& root);

}  // namespace orvane
