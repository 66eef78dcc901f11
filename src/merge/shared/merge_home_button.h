#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/calendar.h"
#include "foundation/events/event_manager.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// The two merge games open at this level and share each month: the merge event has the days up to the last merge day,
/// and the ice-cream event the rest.
inline constexpr int kMergeGamesLevel = 13;
inline constexpr int kLastMergeEventDay = 15;

/// To the start of the 16th, or from then on to the end of a month that has `days_in_month` days.
std::int64_t SecondsLeftInHalfMonth(DateTime now, int days_in_month);

/// Keeps its node's label on the time that is left in this half of the month.
class MergeBtnTime : public Component {
  void OnCreated() override;
};

/// A merge game's button on the home screen: it opens the board, and its badge shows the player's stock.
class MergeHomeButton : public Component {
 public:
  struct Game {
    std::string_view board_path;
    GameEvent<> stock_changed;
    std::function<int()> stock;
  };

  MergeHomeButton(Game game, Handle<Button> button, Handle<kit::Caption> badge)
      : game_(std::move(game)), button_(std::move(button)), boxNumText(std::move(badge)) {}

 private:
  void OnCreated() override;
  void DrawBadge();

  Game game_;
  Handle<Button> button_;
  Handle<kit::Caption> boxNumText;
};

void BuildMergeHomeButton(Node& root, std::string_view icon, const kit::Tone& tone, MergeHomeButton::Game game);

}  // namespace orvane
