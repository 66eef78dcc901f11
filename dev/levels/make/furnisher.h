#pragma once

#include <vector>

#include "dev/levels/make/draft.h"
#include "dev/levels/make/patterns.h"

namespace orvane {

/// One mechanic's part in a level.
struct Furnishing {
  Placeable mechanic{};
  /// Objects, cells or the target's count: see the curriculum.
  float amount = 0;
  /// 1 for an ordinary level. The higher it is, the more layers things have.
  float load = 1;
  Pattern pattern{};
  /// The mechanic is new to the player, and comes in its simplest form.
  bool gentle = false;
};

/// Lays one mechanic out on a draft, with whatever it depends on, and adds its targets.
class Furnisher {
 public:
  Furnisher(LevelDraft& draft, const Furnishing& order, uint64_t seed);

  /// Where there is no room it may place nothing.
  void Furnish();

  /// Mechanics are laid out in this order: what is largest or tied to a place first, and layers over the rest.
  static int TurnOf(Placeable mechanic);

 private:
  // furnish_cells.cpp
  void Scatter();
  void Items();
  void Travellers();
  void Sources();
  void Carpet();
  void Mushrooms();
  void BringMore();

  // furnish_plots.cpp
  void Blocks();
  void EnergyBuildings();
  void Groups();
  void Rulers();
  void Missiles();
  void JamBoxes();
  void BedCurtains();
  void Tracks();
  void Curtains();
  void LayTrack(const std::vector<Cell>& path, bool closed, int group);
  EntryDetails BlockDetails(const Plot& plot);

  /// The amount, divided among objects that are each worth so much; at least 1.
  int Count(float each = 1) const;
  /// The level's colours in an order of this mechanic's own, over and over.
  int Color(int index) const { return colors_[index % colors_.size()]; }
  int FromEdge(Cell cell) const { return std::min(cell.r, draft_.level().width - 1 - cell.r); }
  bool CanStand(Placeable id, Cell cell) const;
  std::vector<Plot> FreePlots(BlockSize size, int count, Pattern pattern) const;
  std::vector<Plot> FreePlots(BlockSize size, int count) const { return FreePlots(size, count, order_.pattern); }
  void AddExits();
  void WantAll(Placeable id);

  LevelDraft& draft_;
  const Furnishing order_;
  const Placeable id_;
  Random random_;
  std::vector<int> colors_;
};

}  // namespace orvane
