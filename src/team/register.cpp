/*
 * Runs the layout registrations of the team screens, which have to precede any spawning by path.
 */
#include "team/register.h"

#include "team/team_layouts.h"

namespace orvane {

void RegisterTeams() {
  RegisterTeamTabLayouts();
  RegisterTeamInfoLayouts();
  RegisterTeamFormLayouts();
  RegisterTeamFinderLayouts();
  RegisterLeaderboardLayouts();
  RegisterTeamFeedLayouts();
  RegisterFreeLivesLayouts();
}

}  // namespace orvane
