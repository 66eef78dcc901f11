/*
 * Opens the popups that present a won cosmetic or explain a charm, fills them and animates their
 * views. Each Open goes through OpenWith, which creates the popup from its path and then hands it
 * the id to show. OnStarted wires the buttons and pops the views in; the reward popups share
 * Announce for the title and the way to the profile.
 */
#include "foundation/cosmetics/cosmetic_rewards.h"

#include <array>

#include "engine/ui/button.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

struct CharmWords {
  std::string_view title;
  std::string_view animal;
};

// Ordered by charm index from 0, so entry 0 belongs to charm id 1. A new charm needs its words at
// the matching place, along with a higher kCharmCount.
constexpr std::array<CharmWords, CharmCtrl::kCharmCount> kCharmWords = {{
    {"Little Penguin!", "little penguin"},
    {"Puppy!", "puppy"},
    {"Kitten!", "kitten"},
    {"Duckling!", "duckling"},
    {"Piglet!", "piglet"},
    {"Little Rabbit!", "little rabbit"},
    {"Little Hedgehog!", "little hedgehog"},
    {"Squirrel!", "squirrel"},
    {"Deer!", "deer"},
    {"Little Fox!", "little fox"},
}};

// The popup type is deduced from the setter, which therefore has to be declared in the popup class
// itself: a pointer to an inherited method would name the base class.
template <class Popup>
Popup& OpenWith(void (Popup::*set)(int), int value) {
  auto& popup = OpenPopup<Popup>(Popup::kPath);
  (popup.*set)(value);
  return popup;
}

}  // namespace

void CosmeticAnnouncement::Announce(ProfileTab tab) {
  Utils::PopScale(ui_.titleObj, 0.2, ScreenFitScale());
  ui_.equipBtn->OnClick(this, [this, tab] {
    AudioManger::PlayButtonSound();
    // This popup goes before the profile opens, so the two don't stack.
    node().Destroy();
    ProfileHook::Instance().open(*Global().UIRoot, tab);
  });
}

AvatarReward& AvatarReward::Open(int avatar) { return OpenWith(&AvatarReward::SetAvatorIndex, avatar); }

void AvatarReward::OnStarted() {
  const float fit = ScreenFitScale();
  Announce(ProfileTab::kAvatar);
  Utils::PopScale(ui_.avatarCtrl, 0.4, 1.4f * fit);
  Utils::PopScale(ui_.equipBtn->node().parent(), 0.8 * fit);
}

BannerReward& BannerReward::Open(int banner) { return OpenWith(&BannerReward::SetBannerIndex, banner); }

void BannerReward::OnStarted() {
  const float fit = ScreenFitScale();
  Announce(ProfileTab::kBanner);
  Utils::PopScale(ui_.bannerCtrl->node().parent(), 0.4, fit);
  Utils::PopScale(ui_.equipBtn->node().parent(), 0.8, fit);
}

BannerAndAvatarReward& BannerAndAvatarReward::Open(int banner, int avatar) {
  BannerAndAvatarReward& popup = OpenWith(&BannerAndAvatarReward::SetBannerIndex, banner);
  // OpenWith passes on a single value, so the avatar is set on the popup it returns.
  popup.SetAvatorIndex(avatar);
  return popup;
}

void BannerAndAvatarReward::OnStarted() {
  const float fit = ScreenFitScale();
  Announce(ProfileTab::kBanner);
  Utils::PopScale(ui_.avatarCtrl, 0.4, 1.2f * fit);
  Utils::PopScale(ui_.bannerCtrl->node().parent(), 0.6, fit);
  Utils::PopScale(ui_.equipBtn->node().parent(), fit);
}

CharmReward& CharmReward::Open(int index) { return OpenWith(&CharmReward::SetCharmIndex, index); }

// Index 0 becomes charm id 1. An index outside 0 to 9 is ignored by SetCharm, which leaves the
// picture that the layout started with.
void CharmReward::SetCharmIndex(int index) { ui_.charmCtrl->SetCharm(index + 1); }

void CharmReward::OnStarted() {
  const float fit = ScreenFitScale();
  Announce(ProfileTab::kCharm);
  Utils::PopScale(ui_.charmCtrl->node().parent(), 0.4, fit);
  Utils::PopScale(ui_.equipBtn->node().parent(), 0.8, fit);
}

ShowCharmDetail& ShowCharmDetail::Open(int index) { return OpenWith(&ShowCharmDetail::SetCharmIndex, index); }

void ShowCharmDetail::SetCharmIndex(int index) {
  // Guards the table lookup below: index 9 gives id 10 and passes, while -1 and 10 give 0 and 11
  // and return with the texts untouched.
  if (!CharmCtrl::IsCharm(index + 1)) return;
  const CharmWords& words = kCharmWords[index];
  ui_.logoImage->SetCharm(index + 1);
  ui_.titleText->SetText(Key(words.title));
  // The whole sentence is the key, as the animal takes another form in each language.
  ui_.detailText->SetText(Key(fmt::format("Unlock after rescuing the {} in Save Animals!", words.animal)));
}

void ShowCharmDetail::OnStarted() {
  const float fit = ScreenFitScale();
  Utils::PopScale(ui_.titleText, 0, fit);
  Utils::PopScale(ui_.logoImage, 0.1, fit);
  Utils::PopScale(ui_.detailText, 0.2, fit);
  Utils::PopScale(ui_.closeBtn, 0.4, fit);
  ui_.closeBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    node().Destroy();
  });
}

}  // namespace orvane
