#pragma once

#include <string_view>
#include <vector>

#include "board/model/cell.h"
#include "board/model/obstacle_codes.h"
#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Image;

/// The wave number of a hit that belongs to no special's wave, and so is never a repeat.
inline constexpr int kNoWave = 0;

/// What stands in cells in place of pieces. The reactions decide when it is hit, lower its level and remove it; it
/// says whether a hit counts, shows its state, and runs whatever its kind does between hits.
class Obstacle : public Component {
 public:
  explicit Obstacle(ObstacleKind kind) : m_kind(kind), m_bigObj(IsBig(kind)) {}

  /// Whether a hit counts. `type` is the colour of its match, or kNone for a blast; `index` is the blast's wave.
  virtual bool MatchObs(PieceColor /*type*/, int /*index*/) { return true; }
  /// Shows the state after a counted hit.
  virtual void SetLevel() {}
  void ResetClearing() { m_matching = false; }
  /// Marks it as closed. The kinds that stay on the board then also show it.
  virtual void Close() { m_closing = true; }

  /// The first child, in the middle of the footprint. It holds everything that is seen.
  Node& body() const { return *body_; }

  /// The anchor: the top left cell of a big obstacle, the head of a ruler.
  Cell cell() const { return {m_row, m_col}; }
  void SetCell(Cell cell) { m_row = cell.r, m_col = cell.c; }
  /// `m_type` as the enumeration that goes with the kind, such as TrackPart.
  template <class Enum>
  Enum type_as() const {
    return static_cast<Enum>(m_type);
  }

  ObstacleKind m_kind;
  bool m_bigObj;
  int m_type = 0;   ///< By kind: a colour, direction, shape, group or counter.
  int m_level = 0;  ///< The hits left, or the stage.
  int m_row = 0;
  int m_col = 0;
  bool m_matching = false;         ///< A counted hit is being shown.
  bool m_closing = false;          ///< Closed or on its way out; it takes no more hits.
  std::vector<int> specialIndexs;  ///< The waves that have counted already.

 protected:
  /// Seconds for which a hit keeps the other cells of the same match from counting.
  static constexpr double kMatchingTime = 0.06;

  /// Makes the body, with `m_texture` as its rearmost picture.
  void OnAttached() override;
  /// Records a blast's wave; true when that wave has been here before. A match has no wave.
  bool RepeatsWave(PieceColor type, int index);
  /// A blast counts once for its wave, and a match once for all the cells that it touches.
  bool IsNewHit(PieceColor type, int index) {
    return type == PieceColor::kNone ? !RepeatsWave(type, index) : !m_matching;
  }
  void ResetClearingSoon(double seconds = kMatchingTime);

  Handle<Image> m_texture;

 private:
  Handle<Node> body_;
};

}  // namespace orvane
