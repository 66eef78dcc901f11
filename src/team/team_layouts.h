#pragma once

namespace orvane {

// Each adds the layouts of one folder to the catalog.
void RegisterTeamTabLayouts();
void RegisterTeamInfoLayouts();
void RegisterTeamFormLayouts();
void RegisterTeamFinderLayouts();
void RegisterLeaderboardLayouts();
void RegisterTeamFeedLayouts();
void RegisterFreeLivesLayouts();

}  // namespace orvane
