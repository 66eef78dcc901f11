#pragma once

namespace orvane {

/// The home screen's team and leaderboard pages, and their popups.
void RegisterTeams();

}  // namespace orvane
