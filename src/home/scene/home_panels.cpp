/*
 * Connects the fixed parts of the home screen to what they open: the top bar's buttons to popups,
 * the portrait and banner buttons to the profile.
 */
#include "home/scene/home_panels.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/events/events.h"
#include "foundation/hooks/profile_hook.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

// The owner must sit on the same node as its Button.
void OpenProfileOnClick(Component& button_owner, ProfileTab tab) {
  button_owner.node().Get<Button>().OnClick(button_owner, [tab] {
    AudioManger::PlaySoundAndHit("button");
    ProfileHook::Instance().open(*Global().UIRoot, tab);
  });
}

}  // namespace

void TopPanel::OnStarted() {
  // The handler keeps only a view of the path, which holds because the calls below pass string
  // literals.
  const auto opens = [this](const Handle<Button>& button, std::string_view path) {
    button->OnClick(this, [path] {
      AudioManger::PlayButtonSound();
      OpenPopup(path);
    });
  };
  opens(ui_.coinBtn, "UI/layer/ShopLayer");
  opens(ui_.lifeBtn, "UI/layer/MoreLives");
  opens(ui_.diamondBtn, "decor/EarnDiamond");
  opens(ui_.settingBtn, "UI/layer/SettingLayer");
}

void RightPanel::OnCreated() { HomeFeatures::Instance().init_pass_button(node()); }

void AvatorBarCtrl::OnStarted() {
  Draw();
  OpenProfileOnClick(*this, ProfileTab::kAvatar);
  // Draw reads the user info afresh at each call, so the event needs to carry nothing.
  EventManager::AddEventListener(events::kChangeName, this, &AvatorBarCtrl::Draw);
}

void AvatorBarCtrl::Draw() {
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  portrait_->Set(player.avatar, player.frameId, player.pendant1);
}

void BannerBarCtrl::OnStarted() { OpenProfileOnClick(*this, ProfileTab::kBanner); }

// An aspect of 0.6 stretches the part to 1.2; at 0.5 or less it keeps its drawn width.
void LineCtrl::OnStarted() { node().SetScale({std::max(1.f, 2 * ScreenAspect()), 1}); }

}  // namespace orvane
