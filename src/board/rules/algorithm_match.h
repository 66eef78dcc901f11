#pragma once

#include <vector>

#include "board/model/match_shape.h"
#include "board/rules/algorithm_base.h"

namespace orvane {

/// The clear time of a match's pieces, and of those of a match that builds a special.
inline constexpr float kMatchClearTime = 0.12f;
inline constexpr float kBuildingClearTime = 0.3f;

/// Finds lines and squares of one colour, decides which special they build, clears them and reports the cleared cells.
class AlgorithmMatch : public AlgorithmBase<AlgorithmMatch> {
 public:
  /// For the current callback only.
  using Group = std::vector<Element*>;

  /// Whether the piece in this cell stands in a match.
  bool MatchItem(Cell cell) const;
  /// Whether any piece does.
  bool MatchAll() const;
  /// Adds every matched piece to `list` once, and marks those that would build a special.
  void MatchAll(Group& list);

  /// After a swap: whether the cell's piece matches or is being cleared. With `flag` it also clears the match.
  bool CheckMatch(Cell cell, bool flag);
  /// After a landing: clears what the piece there and the run of its colour below it complete. True if it did.
  bool CheckMatchhAutoNew(Cell cell);
  /// Whether exchanging these two, either of which may be null, is a move because of a special alone.
  static bool MatchSpical(const Element* box1, const Element* box2);

  /// A cleared piece leaves this cell, and the refill starts.
  void ClearElementData(Cell cell);

 private:
  enum class Moment { kSwap, kLanding };

  bool CheckSame(Cell cell, PieceColor type, Moment moment) const;
  MatchShape ShapeAt(Cell centre, Moment moment) const;
  /// Adds the shape's pieces and marks its special; false, without the marks, while one of them is not at rest.
  bool Collect(const MatchShape& shape, Group& list);
  Group CheckElementDownMatch(Element& landed);
  void ClearGroup(const Group& list, Moment moment);
};

}  // namespace orvane
