#pragma once

#include <functional>

#include "board/model/cell.h"
#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Element;
class Image;
class Rig;

/// A propeller in the air. It flies a curve to its target, looks for another when that one gets away, reports its
/// arrival, and then destroys itself.
class FlyCtrl : public Component {
 public:
  struct Widgets {
    Handle<Rig> rig;
    Handle<Node> flyObj;
    /// The carried special; hidden without one.
    Handle<Image> specialObj;
  };
  using Arrival = std::function<void(Cell cell)>;

  explicit FlyCtrl(Widgets widgets) : widgets_(std::move(widgets)) {}

  /// Swells and lifts off the board.
  void TakeOff();
  /// Shows the rocket or TNT that it carries.
  void SetEff(SpecialType eff);
  /// Makes the flight look, once and past halfway, what has become of this piece.
  void SetIsElement(Element& obj);
  /// Starts the flight. `on_carpet` guides the search for another target.
  void SetTarget(Cell cell, bool on_carpet, Vec2 targetPos, Arrival on_arrival);

  Cell target() const { return target_; }
  /// On a curve, rather than waiting for a target or done.
  bool flying() const { return !isEnd; }

 private:
  void OnStarted() override;
  void OnUpdate(float seconds) override;

  void StartCurve(Cell cell, Vec2 end, Vec2 bend);
  void CheckFollowedPiece();
  void ChangeFlyTarget(Vec2 left_cell);
  void FlyOther();
  /// The propeller and its load circle each other.
  void FlyAction();

  Widgets widgets_;
  Cell target_;
  bool hasGrass = false;
  Arrival callback;

  Vec2 startPosition{0, 0};
  Vec2 controlPoint{0, 0};
  Vec2 targetPosition{0, 0};
  float duration = 0.8f;
  /// In ticks, which add up exactly: a flight of 0.8 s ends on its 48th step.
  int64_t elapsedTime = 0;
  bool isEnd = true;

  Handle<Element> element;
  /// The look at `element` is still due.
  bool isElement = false;
};

}  // namespace orvane
