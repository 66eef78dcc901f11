#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rewards/reward_model.h"
#include "home/books/book_data.h"

namespace orvane {

/// Which phase runs at `now`, and when it ends: the coming Friday noon for books, the coming Monday noon for drones.
struct BookPhase {
  BookData::TaskType type = BookData::TaskType::book;
  DateTime end;
};
BookPhase BookPhaseAt(DateTime now);

/// The track of a phase. The album's months have tracks of their own, with card packs.
const std::vector<BookStep>& BookStages(BookData::TaskType phase, bool album_open);
/// The intro always reads the tracks of the months without the album.
const std::vector<BookStep>& BookStages(BookData::TaskType phase);

/// Whole seconds to `end`, each side cut to its second first.
std::int64_t BookSecondsLeft(DateTime end);

/// The language key that tells how many more points the stage needs.
std::string_view BookNeedKey(BookData::TaskType phase);

}  // namespace orvane
