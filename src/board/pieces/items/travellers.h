#pragma once

#include <string_view>

#include "board/pieces/element.h"
#include "engine/scene/task.h"

namespace orvane {

class Rig;

/// Takes no hits, and leaves the board when it lands on an exit.
class ChickElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/chick";

  void Init(Cell cell);
  /// Flaps, for its flight to the target bar.
  void SetFly();
  void FallEnd() override;

 private:
  Task Idle();

  Handle<Rig> m_skeleton;
  Task idle_;
};

/// Like the chick, but it also hops upwards after every move.
class MonsterElment : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/Monster";

  void Init(Cell cell);
  void DoJump() override;
  /// Leaps, for its flight to the target bar.
  void SetFly();
  void FallEnd() override;

 private:
  void IdleAfter(double seconds);

  Handle<Rig> m_skeleton;
  TimerId idle_timer_;
};

}  // namespace orvane
