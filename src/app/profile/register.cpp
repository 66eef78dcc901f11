/*
 * Adds the profile popup's builder to the catalogue and sets the hook that spawns it on a
 * requested tab.
 */
#include "app/profile/register.h"

#include "app/profile/setting_name.h"
#include "engine/catalog/catalog.h"

namespace orvane {

void RegisterProfile() {
  Catalog::Instance().AddScreen(SettingName::kPath, BuildSettingName);
  ProfileHook::Instance().open = [](Node& parent, ProfileTab tab) {
    Spawn<SettingName>(SettingName::kPath, parent).ShowPanel(tab);
  };
}

}  // namespace orvane
