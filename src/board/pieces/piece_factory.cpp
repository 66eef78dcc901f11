/*
 * Makes plain and special pieces, which share the Element class: a bare node is placed first, and
 * the initializer then decides what it is.
 */
#include "board/pieces/piece_factory.h"

#include "board/game_control.h"
#include "board/pieces/element.h"

namespace orvane {
namespace {

// The current GameControl gives the position, so one must exist before any piece is made.
Element& MakeBarePiece(NodeRef parent, Cell cell) {
  Node& node = parent->AddChild("element");
  node.SetPosition(GameControl::Current().GetPoint(cell));
  return node.Add<Element>();
}

}  // namespace

Element& MakePlainPiece(NodeRef parent, Cell cell, PieceColor color) {
  Element& piece = MakeBarePiece(parent, cell);
  piece.Init(cell, color);
  return piece;
}

Element& MakeSpecialPiece(NodeRef parent, Cell cell, SpecialType type) {
  Element& piece = MakeBarePiece(parent, cell);
  piece.InitSpecial(cell, type);
  return piece;
}

}  // namespace orvane
