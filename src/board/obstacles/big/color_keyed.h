#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/obstacles/obstacle.h"

namespace orvane {

/// A rack of coloured cans. A match takes a can of its own colour, and a blast any.
class CanRack : public Obstacle {
 public:
  bool MatchObs(PieceColor type, int index) override;

  std::vector<PieceColor> m_typeList;          ///< The colour of each can; kNone once it is gone.
  PieceColor m_clearType = PieceColor::kNone;  ///< Of the hit that is being shown.

 protected:
  struct TakenCan {
    PieceColor color;
    Vec2 world_position;
  };

  using Obstacle::Obstacle;

  bool HasCan(PieceColor color) const;
  void AddCan(PieceColor color, std::string_view pictures, Vec2 position);
  /// Takes the first can of that colour, or with kNone the first of all. Nothing when there is no such can.
  std::optional<TakenCan> TakeCan(PieceColor color);

 private:
  std::vector<Handle<Node>> m_cansObjects;
};

/// Four cans, in the colours that the level gives.
class RefrigeratorObs : public CanRack {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/refrigerator_old";
  static constexpr int kCanCount = 4;

  RefrigeratorObs() : CanRack(ObstacleKind::kRefrigerator) {}

  void Init(Cell cell, const std::vector<PieceColor>& colors);
  void SetLevel() override;
};

/// Two fireworks in each of four colours. The last sets off the whole box.
class FireworkObs : public CanRack {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/FireworkObs";

  FireworkObs() : CanRack(ObstacleKind::kFirework) {}

  void Init(Cell cell);
  void SetLevel() override;

 protected:
  /// The colour that a blast takes.
  PieceColor LastColor() const;
};

/// A plainer firework box, which takes matches only. No entry of a level file places it.
class DynamiteObs : public FireworkObs {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/DynamiteObs";

  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
};

/// Six lamps, which take matches of their colour only. That colour, `m_type`, moves on with every move.
class LampObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/LampObs";

  LampObs() : Obstacle(ObstacleKind::kLamp) {}

  /// The cycle of colours.
  void SetSpecified(std::vector<PieceColor> colors) { m_typeList = std::move(colors); }
  void Init(Cell cell, PieceColor type);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
  void ChangeColor();

 protected:
  void OnStarted() override;

 private:
  std::vector<Handle<Image>> m_lampList;
  std::vector<PieceColor> m_typeList;
  int m_index = 0;  ///< Of the current colour in the cycle.
};

}  // namespace orvane
