#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "foundation/team/user_config.h"

/// What all the team screens share.
namespace orvane {

class Image;

inline constexpr int kTeamsFromLevel = 21;

/// The saved team profile, for short.
UserConfig& TeamProfile();
void SaveTeamProfile();
bool IsLocalPlayer(int userId);

/// Team popups go under the second popup root, so that they cover whichever popup led to them.
Node& OpenTeamPopup(std::string_view path);
template <class Behaviour>
Behaviour& OpenTeamPopup(std::string_view path = Behaviour::kPath) {
  return OpenTeamPopup(path).Get<Behaviour>();
}

void ShowNetworkFailure();

/// The names of all logos, in a stable order.
std::vector<std::string> TeamLogoNames();
/// Names come from other players: one that is no logo changes nothing.
void ShowTeamLogo(const Handle<Image>& image, std::string_view name);

/// A team's type as the server names it ("Open", "Close"), in the player's language; an unknown one as it came.
Wording TeamTypeAsSent(std::string_view type);
/// "12/50".
std::string FormatTeamSize(int members);
/// Without the white space at either end.
std::string TrimmedInput(std::string_view text);

/// The spinner that covers a screen while its request runs. Each of these shows one at most.
class RequestSpinner {
 public:
  static constexpr std::string_view kPath = "team/LoadTeam";

  Node& Show(NodeRef parent);
  void Remove();

 private:
  Handle<Node> node_;
};

}  // namespace orvane
