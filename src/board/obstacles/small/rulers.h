#pragma once

#include "board/obstacles/obstacle.h"
#include "engine/scene/task.h"

namespace orvane {

/// A tape that reaches from its case over a line of cells, and is drawn in by one cell for each hit. `m_type` is its
/// RulerDirection and `m_level` its length. It keeps the turn open for as long as it is moving.
class TapeRuler : public Obstacle {
 public:
  static constexpr int kMinLength = 2;

  void SetRulerLenght(RulerDirection type, int lv, Cell cell);
  /// Takes a counted hit, which waits its turn while the tape is moving.
  void DoRuler();

  int clearCount = 0;  ///< Hits taken whose step has not ended yet.

 protected:
  /// `pictures` is followed by "head", "body" and "end".
  TapeRuler(ObstacleKind kind, std::string_view pictures) : Obstacle(kind), pictures_(pictures) {}

  bool HasUnclaimedLength() const { return m_level > clearCount; }
  /// Whether the ruler that reaches left is flipped over as well as turned.
  virtual bool MirroredWhenTurned() const = 0;
  /// The length has just been lowered, and the tape is about to move.
  virtual void BeginStep() = 0;
  /// Tells the reactions of the new length.
  virtual void Report() = 0;

  Handle<Node> m_bodyObj;  ///< The segments from the case outwards, and then the end.

 private:
  Task DoRulerAction();

  std::string_view pictures_;
};

/// The wooden ruler, which matches move too.
class RulerObs : public TapeRuler {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/Ruler";

  RulerObs() : TapeRuler(ObstacleKind::kRuler, "element_pic/ruler_") {}

  bool MatchObs(PieceColor type, int index) override;

 protected:
  bool MirroredWhenTurned() const override { return true; }
  void BeginStep() override;
  void Report() override;
};

/// The steel ruler, which only blasts move.
class SteelRulerObs : public TapeRuler {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/SteelRuler";

  SteelRulerObs() : TapeRuler(ObstacleKind::kSteelRuler, "element_pic/steel_ruler_") {}

  bool MatchObs(PieceColor type, int index) override;

 protected:
  bool MirroredWhenTurned() const override { return false; }
  void BeginStep() override { Report(); }
  void Report() override;
};

/// From one of a ruler's cells to the next, away from its head.
Cell StepOf(RulerDirection direction);

}  // namespace orvane
