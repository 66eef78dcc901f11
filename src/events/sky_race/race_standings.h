#pragma once

#include <vector>

#include "events/sky_race/race_user_item.h"

namespace orvane {

/// The five lanes of the running stage. They play out the points gained since they were last shown, rank the racers,
/// and end a stage that the player has lost.
class RaceStandings : public Component {
 public:
  struct Widgets {
    std::vector<Handle<RaceUserItem>> userListItems;
    Handle<RaceUserItem> ownUserItem;
    Handle<Label> stageText;
    Handle<Label> reachScoreText;
  };

  explicit RaceStandings(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void InitView();
  void UpdateUsersBalloon();
  void InitOwnBalloon();
  /// The advance counts as shown, in the lane and in the record, as soon as it begins.
  void Advance(RaceUserItem& lane, int score, int& shown_score, int64_t& shown_at);
  void SetRank();

  Widgets ui_;
};

/// The standings under the level start popup.
class RaceGamePanel : public RaceStandings {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceGamePanel";
  using RaceStandings::RaceStandings;
};

void BuildRaceGamePanel(Node& root);
void BuildRaceFinisher(Node& root, bool own);

}  // namespace orvane
