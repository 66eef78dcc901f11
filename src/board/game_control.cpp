/*
 * Holds the current board and serves the rules that work on it: it puts new pieces into the grid,
 * draws colours for the refill, sets up the clipping windows and tells whether the turn is still
 * held open. Timed steps go through HoldFor, which raises a counter that IsQuiet reads, and whose
 * release calls the settle gate. Current needs a control that has been attached, since OnAttached
 * is what records it.
 */
#include "board/game_control.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "board/board_hooks.h"
#include "board/obstacles/obstacle_factory.h"
#include "board/pieces/element.h"
#include "board/rules/algorithm_swap.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"

namespace orvane {
namespace {

constexpr double kChickPause = 0.1;

// Nothing here resets the handle when a board goes, so Find depends on the handle turning empty by
// itself.
struct BoardInUse : Singleton<BoardInUse> {
  Handle<GameControl> board;
};

PieceColor ColorOf(const Creator& creator) { return ColorFromCode(static_cast<int>(creator.k)); }

/// A draw by weight among all creators, or only the colours.
CreatorCode DrawCreator(const std::vector<Creator>& creators, bool colors_only) {
  // A negative weight counts as 0, and so does a creator without a colour when only colours are
  // wanted.
  const auto weight = [&](const Creator& creator) {
    return colors_only && ColorOf(creator) == PieceColor::kNone ? 0 : std::max(creator.v, 0);
  };
  int total = 0;
  for (const Creator& creator : creators) total += weight(creator);
  int ticket = Rng().Int(0, total);
  for (const Creator& creator : creators) {
    // With weights 2 and 3 the tickets 0 and 1 fall to the first creator and 2 to 4 to the second.
    // A weight of 0 leaves the ticket unchanged, so that creator is passed over.
    ticket -= weight(creator);
    if (ticket < 0) return creator.k;
  }
  // Reached when no creator has any weight, as with an empty list.
  return static_cast<CreatorCode>(Rng().Pick(kPieceColors));
}

}  // namespace

GameControl& GameControl::Current() { return *BoardInUse::Instance().board; }
Handle<GameControl> GameControl::Find() { return BoardInUse::Instance().board; }
void GameControl::OnAttached() { BoardInUse::Instance().board = this; }

void GameControl::KeepEffectsBetween(float canvas_top, float canvas_bottom) {
  // Wide enough for any screen.
  constexpr float kAnyWidth = 100 * kCellSize;
  Node& window = *m_actionWindow;
  const Node& board = window.parent();
  const float top = board.FromCanvas({0, canvas_top}).y;
  const float bottom = board.FromCanvas({0, canvas_bottom}).y;
  const Vec2 centre(0, (top + bottom) / 2);
  window.SetPosition(centre);
  // If the lower edge comes out above the upper one the height is 0, and not negative.
  window.SetSize({kAnyWidth, std::max(top - bottom, 0.f)});
  window.SetClips(true);
  // Undoes the shift of the window, so that effects keep their board positions: with edges at 500
  // and -300 the window sits at 100 and this root at -100 inside it.
  m_ActionRoot->SetPosition(-centre);
}

Node& GameControl::EntryWindow(Cell cell) {
  const std::string name = fmt::format("entry {},{}", cell.r, cell.c);
  // The name holds the cell, so a second piece entering there gets the window that was made for
  // the first.
  if (const Handle<Node> inside = m_elementRoot->Find(name + "/pieces")) return *inside;
  const float top = GetPoint(cell).y + kCellSize / 2;
  // `r` picks the column and `c` the height in it, counted from 0 at the bottom. The window thus
  // reaches from the top of the entry cell to the foot of the lowest one.
  const float bottom = GetPoint({cell.r, 0}).y - kCellSize / 2;
  const Vec2 centre(GetPoint(cell).x, (top + bottom) / 2);
  Node& window = m_elementRoot->AddChild(name);
  window.SetPosition(centre);
  window.SetSize({kCellSize, top - bottom});
  window.SetClips(true);
  // Its content is placed as if it lay in the piece layer itself.
  Node& inside = window.AddChild("pieces");
  inside.SetPosition(-centre);
  return inside;
}

Element& GameControl::CreateElement(Cell cell, PieceColor type) {
  return *(Element_Arr[cell] = MakePlainPiece(m_elementRoot, cell, type));
}

Element& GameControl::CreateSpecial(Cell cell, SpecialType type) {
  return *(Element_Arr[cell] = MakeSpecialPiece(m_elementRoot, cell, type));
}

Element& GameControl::CreateItem(Cell cell, ItemRecipe item) {
  return *(Element_Arr[cell] = MakeItemPiece(m_elementRoot, cell, item));
}

// With nothing free below it the chick lands on the spot, which lets it leave if the cell is an exit.
Element& GameControl::CreateBird(Cell cell) {
  Element& bird = CreateItem(cell, {ItemForm::kChick});
  // The piece may be gone when the pause ends, so the step keeps a handle and tests it instead of
  // holding the reference.
  HoldFor(kChickPause, [chick = Handle<Element>(bird)] {
    if (chick) chick->SetCurState(FSMElementState::Falling);
  });
  return bird;
}

Element& GameControl::CreateCorrot(Cell cell) { return CreateItem(cell, {ItemForm::kCarrot}); }

void GameControl::CreateMogu(Cell cell) {
  Obstacle_Arr[cell] = MakeMushroom(m_obstacleRoot, cell);
  Utils::PopScale(Obstacle_Arr[cell], 0, 1);
}

std::vector<PieceColor> GameControl::LevelColors() const {
  std::vector<PieceColor> colors;
  for (const Creator& creator : m_creators) {
    const PieceColor color = ColorOf(creator);
    if (color != PieceColor::kNone && creator.v > 0 && std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return colors;
}

CreatorCode GameControl::GetBoxType() { return DrawCreator(m_creators, false); }
// The cast is sound because a draw among colours yields either a creator whose code is a colour or
// a pick from kPieceColors.
PieceColor GameControl::GetBoxType2() { return static_cast<PieceColor>(DrawCreator(m_creators, true)); }

PieceColor GameControl::GetBoxNotType2(PieceColor type) {
  std::vector<PieceColor> others = LevelColors();
  std::erase(others, type);
  return others.empty() ? type : Rng().Pick(others);
}

bool GameControl::HasTarget(TargetType type) const {
  return std::ranges::count(m_collectTargets, type, &Target::type) > 0;
}

int GameControl::RemainingOf(TargetType type) const {
  const auto slot = std::ranges::find(m_collectTargets, type, &Target::type);
  // m_targetCounts is read by the slot found in m_collectTargets, so the two lists must keep the
  // same order and length.
  return slot == m_collectTargets.end() ? 0 : m_targetCounts[slot - m_collectTargets.begin()];
}

void GameControl::SetMove() { m_moveText->SetNumber(m_moveNum); }

void GameControl::ShowMasks(bool flag) {
  for (const Handle<Node>& mask : m_maskList) mask->SetActive(flag);
}

void GameControl::ScoreBookPieces(int count) {
  if (m_isWin || Global().curLevel < GameConfig::OpenBooksLevel || !Global().isOpenBooks) return;
  if (BoardHooks::Instance().books_phase() != BooksPhase::kBook) return;
  AddBookScore(count);
}

void GameControl::ReportBadEntry(std::string_view list, const ObjElement& entry, std::string_view reason) const {
  LogError("maps/map{}: {}: {}: {}", curLevel, list, ToJsonText(entry), reason);
}

void GameControl::ReleaseSettle() {
  // The count must drop before the gate is called, or the gate would still find this hold in
  // place.
  --m_holdNum;
  AlgorithmValidate::Instance().CheckFallEnd();
}

void GameControl::HoldFor(double seconds, Callback step) {
  // The hold starts at once and ends after `step` has run, so a hold that `step` takes itself
  // overlaps with this one and the turn cannot end in between. An empty `step` makes a plain
  // pause.
  HoldSettle();
  After(seconds, [this, step = std::move(step)] {
    if (step) RunGuarded(step);
    ReleaseSettle();
  });
}

bool GameControl::IsQuiet() const {
  // A new counter that is to keep the turn open has to be added to this list, or the turn can end
  // while it is above 0.
  for (const int count : {m_emptyNum, m_holdNum, m_flyNum, m_combineNum, m_playing, m_coloring, m_dynamiteBombing}) {
    if (count > 0) return false;
  }
  if (AlgorithmSwap::Instance().readyMatching) return false;
  return std::ranges::none_of(cells(Scan::kRowsDown), [this](Cell cell) {
    // A cell without a piece counts as quiet, and a piece that is jumping does not, even when its
    // state is idle.
    const Element* piece = PieceAt(cell);
    return piece && (!piece->IsIdleStatus() || piece->m_jumping);
  });
}

}  // namespace orvane
