#pragma once

#include "board/model/cell.h"
#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Element;

/// An item piece to be made.
struct ItemRecipe {
  ItemForm form = ItemForm::kNone;
  /// A tea cup's colour, a bear's hits (0 means 1), a duck's hat (0 to 2), a props bag's choice number, or for an
  /// oven kOpenOven. The other forms take none.
  int value = 0;
};

inline constexpr int kOpenOven = 1;
/// A bear has a picture for each number of hits up to this.
inline constexpr int kToughestBear = 4;

// Each makes a piece for a cell, at that cell's centre under `parent`, and leaves the grid alone: see also
// GameControl::CreateElement and its fellows. A piece outside the grid is only a picture, as thrown items need.

Element& MakePlainPiece(NodeRef parent, Cell cell, PieceColor color);
/// Without the build animation.
Element& MakeSpecialPiece(NodeRef parent, Cell cell, SpecialType type);
Element& MakeItemPiece(NodeRef parent, Cell cell, ItemRecipe item);

}  // namespace orvane
