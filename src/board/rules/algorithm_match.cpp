/*
 * Finds groups of one colour and clears them. CheckMatch serves swaps and CheckMatchhAutoNew
 * serves landings; both gather pieces through ShapeAt and Collect and end in ClearGroup, which
 * starts the clearing, the hits on neighbours, the collecting and the scoring. Collect also marks
 * the pieces that are to build a special, so gathering already changes them. ClearElementData
 * empties a grid entry and hands the cell to the refill.
 */
#include "board/rules/algorithm_match.h"

#include <algorithm>

#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/rules/algorithm_down.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

// A cascade hits its neighbours this long before its clear time is up.
constexpr float kCascadeHitLead = 0.1f;

void AddOnce(AlgorithmMatch::Group& list, Element* piece) {
  // Shapes found from different centres can share pieces, and a piece listed twice would be
  // cleared and collected twice.
  if (std::ranges::find(list, piece) == list.end()) list.push_back(piece);
}

/// The piece at which the one special of a landing is built: the first with the strongest special, or else the last
/// with a propeller. Null when the landing builds none.
Element* MergePointOf(const AlgorithmMatch::Group& list) {
  Element* strongest = nullptr;
  Element* propeller = nullptr;
  for (Element* piece : list) {
    if (piece->m_buildType == SpecialType::Fly_Clear) {
      // A propeller is kept apart from the comparison, so any other special beats it wherever it
      // stands in the enum.
      propeller = piece;
    } else if (piece->m_buildType > (strongest ? strongest->m_buildType : SpecialType::No_Clear)) {
      strongest = piece;
    }
  }
  return strongest ? strongest : propeller;
}

bool IsBuilding(const AlgorithmMatch::Group& list) { return std::ranges::any_of(list, &Element::m_combining); }

}  // namespace

bool AlgorithmMatch::CheckSame(Cell cell, PieceColor type, Moment moment) const {
  const GameControl& grids = board();
  const Element* piece = grids.PieceAt(cell);
  if (!piece || piece->color() != type || piece->m_matching || piece->m_jumping || piece->m_stoping) return false;
  if (grids.IsCovered(cell) || grids.IsReserved(cell)) return false;
  if (moment == Moment::kLanding) return piece->m_idling && grids.Jump_Arr[cell] == Reservation::kFree;
  // For a swap, a piece still in motion counts too, provided that its next move is not straight
  // down.
  return piece->m_idling || AlgorithmDown::Instance().CheckFallDown(cell) != FallDirection::Down;
}

MatchShape AlgorithmMatch::ShapeAt(Cell centre, Moment moment) const {
  const Element* piece = board().PieceAt(centre);
  // The centre must be idle in both cases, so the kSwap test leaves out just one thing that a
  // landing asks of the other cells: a free Jump_Arr entry.
  if (!piece || !piece->IsPlain() || !piece->m_idling || !CheckSame(centre, piece->color(), Moment::kSwap)) return {};
  return MatchShape(centre, [&](Cell cell) { return CheckSame(cell, piece->color(), moment); });
}

bool AlgorithmMatch::Collect(const MatchShape& shape, Group& list) {
  for (const Cell cell : shape.Cells()) AddOnce(list, board().PieceAt(cell));
  // The whole list is tested, including pieces from earlier shapes. On false it has already grown
  // but no special has been marked for this shape, and CheckMatch then drops the list.
  if (!std::ranges::all_of(list, &Element::m_idling)) return false;
  if (shape.special() != SpecialType::No_Clear) {
    board().PieceAt(shape.centre())->m_buildType = shape.special();
    for (Element* piece : list) piece->SetCombine(shape.centre());
  }
  return true;
}

bool AlgorithmMatch::MatchItem(Cell cell) const { return ShapeAt(cell, Moment::kSwap).matches(); }

bool AlgorithmMatch::MatchAll() const {
  return std::ranges::any_of(board().cells(), [this](Cell cell) { return MatchItem(cell); });
}

// Gathers and marks without clearing anything. Each cell is tried as a centre, so one line can
// turn up several times.
void AlgorithmMatch::MatchAll(Group& list) {
  for (const Cell cell : board().cells(Scan::kColumnsDown)) {
    if (const MatchShape shape = ShapeAt(cell, Moment::kSwap); shape.matches()) Collect(shape, list);
  }
}

bool AlgorithmMatch::CheckMatch(Cell cell, bool flag) {
  const Element* piece = board().PieceAt(cell);
  if (!piece) return false;
  if (piece->m_matching) return true;
  const MatchShape shape = ShapeAt(cell, Moment::kSwap);
  // Without `flag` this is a pure test that leaves the pieces as they are.
  if (!shape.matches() || !flag) return shape.matches();

  // A piece of the match that is still falling makes the check again when it lands.
  Group list;
  if (!Collect(shape, list)) return false;
  if (IsBuilding(list)) ++board().texiaoCount;
  ClearGroup(list, Moment::kSwap);
  return true;
}

bool AlgorithmMatch::CheckMatchhAutoNew(Cell cell) {
  Element* landed = board().PieceAt(cell);
  if (!landed || !landed->IsPlain() || landed->m_stoping) return false;
  // The same colour is still falling onto it, and may make the match a longer one.
  const Element* above = board().PieceAt(cell.above());
  // The upper piece's own check walks down through this one, so waiting does not lose the match.
  if (above && above->color() == landed->color() && !above->m_idling) return false;

  const Group list = CheckElementDownMatch(*landed);
  if (list.empty()) return false;
  ClearGroup(list, Moment::kLanding);
  return true;
}

AlgorithmMatch::Group AlgorithmMatch::CheckElementDownMatch(Element& landed) {
  Group list;
  // Each piece of the same colour straight below is tried as a centre as well. With red at c = 5,
  // 4 and 3 and blue at 2, there are three tries. Collect's result can be ignored, because the
  // landing test admits only idle pieces.
  for (Element* piece = &landed; piece && piece->color() == landed.color();
       piece = board().PieceAt(piece->cell().below())) {
    if (const MatchShape shape = ShapeAt(piece->cell(), Moment::kLanding); shape.matches()) {
      Collect(shape, list);
    } else if (piece == &landed && landed.m_idling) {
      landed.SetCurState(FSMElementState::Idle);
    }
  }

  // Collect aimed each shape at its own centre. When a landing completes several shapes, all their
  // pieces are now sent to one cell, plain threes included, and the other build marks are wiped so
  // that one special comes out.
  if (Element* merge_point = MergePointOf(list)) {
    const SpecialType special = merge_point->m_buildType;
    for (Element* piece : list) {
      piece->m_combining = false;
      piece->SetCombine(merge_point->cell());
      piece->m_buildType = piece == merge_point ? special : SpecialType::No_Clear;
    }
  }
  return list;
}

void AlgorithmMatch::ClearGroup(const Group& list, Moment moment) {
  GameControl& level = board();
  AlgorithmDoObj& reactions = AlgorithmDoObj::Instance();
  // The list must not be empty. One piece speaks for all, since both callers gather a single
  // colour.
  const PieceColor color = list.front()->color();
  const float clear_time = IsBuilding(list) ? kBuildingClearTime : kMatchClearTime;
  // Settled before the loop, which writes to the same grid. One carpeted cell is enough: if one of
  // five pieces lies on carpet, all five cells get it, and that before DoGrass runs.
  const bool on_carpet = std::ranges::any_of(list, [&](Element* piece) { return level.GrassBg_Arr[piece->cell()]; });

  for (Element* piece : list) {
    const Cell cell = piece->cell();
    piece->Clear(clear_time);
    if (moment == Moment::kSwap) {
      reactions.DoMatch(cell, color);
    } else {
      // The cell and colour are copied, so the delayed hit does not depend on the piece still
      // being there.
      After(clear_time - kCascadeHitLead, [&reactions, cell, color] { reactions.DoMatch(cell, color); });
    }
    AlgorithmCollect::Instance().CollectTarget(cell, TargetOf(color));
    if (on_carpet) level.GrassBg_Arr[cell] = true;
  }

  reactions.DoGrass();
  AudioManger::PlayMatchSound();
  ++level.m_combo;
  // Only blue counts here: five blue pieces pass 5, five red ones 0.
  level.ScoreBookPieces(color == PieceColor::kBlue ? static_cast<int>(list.size()) : 0);
}

bool AlgorithmMatch::MatchSpical(const Element* box1, const Element* box2) {
  // Puts an armed piece into box1 if there is one, so the order of the arguments matters only when
  // both are armed. Either may be null, and after the swap that can be box2.
  if (!box1 || !box1->IsArmed()) std::swap(box1, box2);
  if (!box1 || !box1->IsArmed()) return false;
  // A Color_Clear needs a partner that is no item; other armed pieces go off with any partner or
  // none.
  return box1->m_specialType != SpecialType::Color_Clear || (box2 && !box2->IsItem());
}

void AlgorithmMatch::ClearElementData(Cell cell) {
  // Emptied first, because the refill makes a new piece in an entry cell only if it finds it
  // vacant.
  board().Element_Arr[cell] = nullptr;
  AlgorithmDown::Instance().Refill(cell);
}

}  // namespace orvane
