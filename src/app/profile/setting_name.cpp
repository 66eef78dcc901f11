/*
 * Runs the popup in which players edit their name, avatar, banner and charm. Starting it copies
 * the saved ids into three working indices; a tap on a cell changes one of them, and ShowChoices
 * redraws the checks and portraits from all three. Closing writes the indices and the name into
 * the user data, saves it and passes it on to TeamManager. Ids run one ahead of cell positions for
 * avatars and charms but match them for banners, so mind the shift wherever one becomes the other.
 */
#include "app/profile/setting_name.h"

#include <span>

#include "engine/catalog/catalog.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_field.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/events/events.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

/// A cell that stays hidden until a feature sets its preference.
struct EarnedCell {
  // A position in the cell list, not an id: avatar cell 7 holds id 8, while banner cell 1 holds id
  // 1.
  int index;
  // The preference's key; the cell shows only if the value is exactly 1.
  const char* flag;
};

constexpr EarnedCell kEarnedAvatars[] = {
    {7, "merge_avatar_1"},   {8, "paster_avatar_1"},  {9, "daily_avatar_1"},   {10, "merge_avatar_2"},
    {11, "paster_avatar_2"}, {12, "paster_avatar_3"}, {13, "paster_avatar_4"},
};
constexpr EarnedCell kEarnedBanners[] = {
    {1, "pass_banner_1"}, {2, "merge_banner_1"}, {3, "daily_banner_1"}, {4, "merge_banner_2"}, {5, "pass_banner_2"},
};

/// In the order of ProfileTab.
constexpr const char* kHeadingKeys[] = {"Choose your avatar", "Choose your banner", "Choose your Charms"};

void HideUnearned(const SettingName::Cells& cells, std::span<const EarnedCell> earned) {
  for (const auto& [index, flag] : earned) At(cells, index)->node().SetActive(Preferences::GetInt(flag) == 1);
}

// A position outside the list, such as -1, clears every check.
void CheckOnly(const SettingName::Cells& cells, int checked) {
  for (int index = 0; index < std::ssize(cells); ++index)
    cells[index]->node().Child("check").SetActive(index == checked);
}

/// An id that names no cell becomes the first.
int KnownId(int id, int first, int last) { return id >= first && id <= last ? id : first; }

}  // namespace

void SettingName::OnCreated() {
  BaseUI::OnCreated();
  ShowAvatarPanel();
}

void SettingName::OnStarted() {
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  // An id outside the range falls back to the first, so a saved value cannot point past the cells.
  avatorIndex = KnownId(player.avatar, 1, AvatarCtrl::MaxCount);
  bannerIndex = KnownId(player.frameId, 0, BannerObjCtrl::MaxCount);
  // Charms have an empty state: 0 or less gives 0, while an id above kCharmCount becomes 1.
  charmIndex = player.pendant1 > 0 ? KnownId(player.pendant1, 1, CharmCtrl::kCharmCount) : 0;

  InitTop();
  InitPicker(ui_.avatarList, 1, avatorIndex);
  HideUnearned(ui_.avatarList, kEarnedAvatars);
  InitPicker(ui_.bannerList, 0, bannerIndex);
  HideUnearned(ui_.bannerList, kEarnedBanners);
  InitCharms();
  // Needs the three ids read above, and draws them before the first tap.
  ShowChoices();

  ui_.tabs->on_selected.Add(this, [this](int tab) { ShowPanel(ProfileTab(tab)); });
  ui_.closeBtn->OnClick(this, [this] {
    OnCloseEvent();
    OnSaveEvent();
  });
}

void SettingName::InitTop() {
  const UserConfig& profile = UserManager::Instance().GetUserConfig();
  ui_.levelText->SetNumber(Global().curLevel);
  ui_.nameInput->SetText(profile.userInfo.name);
  // A teamId of 0 means no team, and leaves the logo as the layout made it.
  if (profile.userInfo.teamId == 0) return ui_.teamText->SetText(Key("No Team"));
  ui_.teamText->SetText(profile.teamName);
  const std::string logo = "tuandui/vorn_teamlogo/" + profile.teamLogo;
  // A logo that the catalogue does not hold also leaves the layout's icon in place.
  if (Catalog::Instance().FindPicture(logo)) ui_.teamLogo->SetPicture(logo);
}

void SettingName::InitPicker(const Cells& cells, int first_id, int& choice) {
  for (int index = 0; index < std::ssize(cells); ++index) {
    // The listener keeps a reference to `choice`, so callers must pass a member of this popup and
    // never a local.
    cells[index]->OnClick(this, [this, &choice, id = first_id + index] {
      choice = id;
      ShowChoices();
    });
  }
}

void SettingName::InitCharms() {
  InitPicker(ui_.charmList, 1, charmIndex);
  for (int index = 0; index < std::ssize(ui_.charmList); ++index) {
    // The keys count from 1 as the ids do: position 0 reads animal_charm_1.
    if (Preferences::GetInt(fmt::format("animal_charm_{}", index + 1)) == 1) continue;
    Button& locked = *ui_.charmList[index];
    locked.node().Child("picture").Get<Image>().SetGrey(true);
    locked.node().Child("lock").Show();
    // InitPicker has already given this button a tap that chooses the charm. Without clearing it,
    // a locked charm could still be put on.
    locked.ClearListeners();
    locked.OnClick(this, [index] { ShowCharmDetail::Open(index); });
  }
}

void SettingName::ShowChoices() {
  // Avatar id 1 sits in cell 0, and charm id 0 gives -1, which checks nothing. Banner ids start at
  // 0 and need no shift.
  CheckOnly(ui_.avatarList, avatorIndex - 1);
  CheckOnly(ui_.bannerList, bannerIndex);
  CheckOnly(ui_.charmList, charmIndex - 1);
  ui_.portrait->Set(avatorIndex, bannerIndex, charmIndex);
  // Each banner is tried on around the avatar the player has chosen.
  for (int id = 0; id < std::ssize(ui_.bannerList); ++id)
    ui_.bannerList[id]->node().Child("picture").Get<FramedAvatar>().Set(avatorIndex, id);
}

void SettingName::ShowPanel(ProfileTab tab) {
  // The tab's value indexes the panels, the tab bar and the headings alike, so a new tab needs an
  // entry in each, at the same place.
  const int chosen = static_cast<int>(tab);
  for (int index = 0; index < std::ssize(ui_.panels); ++index) ui_.panels[index]->SetActive(index == chosen);
  ui_.tabs->Select(chosen);
  ui_.heading->SetText(Key(kHeadingKeys[chosen]));
}

void SettingName::OnSaveEvent() {
  AudioManger::PlayButtonSound();
  MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  player.name = ui_.nameInput->text();
  player.avatar = avatorIndex;
  // The banner fills two fields, and so does the charm below; each pair is kept equal.
  player.frameId = player.banner = bannerIndex;
  player.pendant1 = player.pendant2 = charmIndex;
  // Saved before the event goes out, so that listeners find the new profile in place.
  UserManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kChangeName);

  TeamManager::Instance().UpdateUserInfo({
      .avatar = player.avatar,
      .country = player.country,
      .name = player.name,
      .frameId = std::to_string(player.frameId),
      .banner = std::to_string(player.banner),
      .pendant1 = std::to_string(player.pendant1),
      .pendant2 = std::to_string(player.pendant2),
      .isGoldenPass = player.isGoldenPass,
      .versions = Global().versions,
  });
}

}  // namespace orvane
