/*
 * Holds the small services that the team screens share: access to the saved profile, popup
 * spawning, logo lookup, text formatting and the request spinner. They keep no state of their own
 * except RequestSpinner, which remembers the node it has spawned.
 */
#include "team/shared/team_screens.h"

#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr std::string_view kLogoFolder = "tuandui/vorn_teamlogo/";

}  // namespace

UserConfig& TeamProfile() { return UserManager::Instance().GetUserConfig(); }

void SaveTeamProfile() { UserManager::Instance().SaveData(); }

bool IsLocalPlayer(int userId) { return userId == TeamProfile().userInfo.id; }

Node& OpenTeamPopup(std::string_view path) { return Spawn(path, Global().UIRoot2); }

void ShowNetworkFailure() { Utils::ShowGuideTip(Key("Network request failed. Please try again later!")); }

std::vector<std::string> TeamLogoNames() {
  std::vector<std::string> names;
  for (const PictureAsset* logo : Catalog::Instance().PicturesUnder(kLogoFolder)) {
    // Cuts the folder off, leaving a name such as "teamlogo_board_golden"; ShowTeamLogo puts the
    // folder back in front.
    names.push_back(logo->path.substr(kLogoFolder.size()));
  }
  return names;
}

void ShowTeamLogo(const Handle<Image>& image, std::string_view name) {
  const std::string path = fmt::format("{}{}", kLogoFolder, name);
  if (Catalog::Instance().FindPicture(path)) image->SetPicture(path);
}

Wording TeamTypeAsSent(std::string_view type) {
  if (type == MyTeam::kOpenTeam) return Key("team_open");
  if (type == MyTeam::kClosedTeam) return Key("team_type_close");
  return type;
}

std::string FormatTeamSize(int members) { return fmt::format("{}/{}", members, MyTeam::kMaxTeamMembers); }

std::string TrimmedInput(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first kept character is at 2 and the last at 3, so the length is 3 + 1 - 2 =
  // 2. Text of blanks alone has returned above.
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

Node& RequestSpinner::Show(NodeRef parent) {
  if (!node_) node_ = Spawn(kPath, parent);
  return *node_;
}

void RequestSpinner::Remove() {
  // Empties the handle before destroying the node, so a second Remove, or one without a Show, does
  // nothing and a later Show spawns afresh.
  if (const Handle<Node> shown = std::exchange(node_, {})) shown->Destroy();
}

}  // namespace orvane
