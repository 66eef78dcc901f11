/*
 * Brings a level onto the screen, turns cells into touches, and tells whether the board is at rest
 * and sound. Both forms of EnterLevel set the wallet and the mode flag first and then share
 * LoadBoard, which returns once the board takes touches. IsSettled and BoardDefect answer
 * different questions: the first says that the turn is over, the second names the first thing that
 * does not fit. BoardDefect goes from the counters to the cells and then to pieces that no cell
 * holds.
 */
#include "dev/bot/level_access.h"

#include "board/board_feature.h"
#include "board/game_control.h"
#include "board/layers/cage.h"
#include "board/layers/floor.h"
#include "board/layers/macaroon_bg.h"
#include "board/layers/roof_item.h"
#include "board/layers/weizhang_obs.h"
#include "board/model/map_manager.h"
#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"
#include "board/rules/algorithm_swap.h"
#include "dev/drive/driver.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr double kLongestIntro = 30;

void LoadBoard(Driver& driver) {
  // The level number comes from the wallet, so callers must have set Wallet().curLevel before
  // this.
  Global().curLevel = Wallet().curLevel;
  LoadScene(kGameScene);
  driver.Frame();
  const auto takes_touches = [] { return GameControl::Find() && GameControl::Current().m_touchEnble; };
  if (!driver.WaitUntil(takes_touches, kLongestIntro)) FailDrive("the board does not come to take touches");
}

/// A layer grid may hold nothing, or an object that is still there.
template <class T>
bool HoldsDoomed(const Grid<Handle<T>>& grid, Cell cell) {
  const Handle<T>& entry = grid[cell];
  // Some grids hold nodes and others hold components that sit on a node. The branch is chosen at
  // compile time because only one of the two calls exists for a given T.
  if constexpr (std::is_base_of_v<Node, T>) {
    return entry && entry->doomed();
  } else {
    return entry && entry->node().doomed();
  }
}

std::string LayerDefect(const GameControl& board, Cell cell) {
  if (HoldsDoomed(board.Floor_Arr, cell)) return "holds a destroyed floor";
  if (HoldsDoomed(board.Cage_Arr, cell)) return "holds a destroyed cage";
  if (HoldsDoomed(board.m_roofObjs, cell)) return "holds a destroyed roof";
  if (HoldsDoomed(board.m_cupBroad, cell) || HoldsDoomed(board.m_iceBroad, cell))
    return "holds a destroyed group frame";
  if (HoldsDoomed(board.m_macaroonBgs, cell)) return "holds a destroyed track";
  if (HoldsDoomed(board.m_weiZhang_Arr, cell)) return "holds a destroyed bed curtain";
  return {};
}

std::string CellDefect(const GameControl& board, Cell cell) {
  // Covers and floors are checked before the early return for a cell without a piece, so a
  // destroyed layer is found on empty cells too.
  if (std::string defect = LayerDefect(board, cell); !defect.empty()) return defect;
  const Obstacle* obstacle = board.ObstacleAt(cell);
  if (obstacle && obstacle->node().doomed()) return "holds a destroyed obstacle";
  const Element* piece = board.PieceAt(cell);
  if (!piece) return {};
  if (piece->m_isDestroy || piece->node().doomed()) return "holds a destroyed piece";
  if (obstacle) return "holds both a piece and an obstacle";
  // The grid and the piece must agree on where it is. If the grid has it at 3,4 and the piece says
  // 3,5, the text for cell 3,4 is "holds the piece of cell 3,5".
  if (piece->cell() != cell) return fmt::format("holds the piece of cell {},{}", piece->m_row, piece->m_col);
  if (!piece->node().active() || piece->node().alpha() < 1) return "holds a piece that cannot be seen";
  if (piece->m_stoping) return "holds a piece that is still held";
  if (piece->m_kind == PieceKind::kSpecial && !piece->IsArmed()) return "holds a spent special";
  if (piece->GetCurrState() == FSMElementState::Falling) return "holds a piece that is still falling";
  // The 0.01 leaves room for rounding in the float positions; a larger offset is accepted while a
  // tween is still moving the piece.
  const bool off_centre = glm::distance(piece->node().position(), board.GetPoint(cell)) > 0.01f;
  return off_centre && !IsTweening(*piece) ? "holds a piece that is off its centre" : "";
}

std::string StrayPiece(const GameControl& board) {
  for (const Node* node : board.m_elementRoot->children()) {
    const Handle<Element> piece = node->TryGet<Element>();
    // The walk over the cells cannot see a piece that has dropped out of the grid, so this goes
    // through the nodes instead. Pieces that are doomed or still being cleared are on their way
    // out and do not count.
    if (piece && !piece->IsOnBoard() && !node->doomed() && !piece->IsClearing()) {
      return fmt::format("the piece last seen in cell {},{} is in no cell", piece->m_row, piece->m_col);
    }
  }
  return {};
}

}  // namespace

void EnterLevel(Driver& driver, int number) {
  MapManager::Instance().Forget();
  // The number is looked up before the wallet is written, so an unknown level is reported before
  // the player's state changes.
  if (!MapManager::Instance().GetMapData(number)) FailDrive("there is no level {}", number);
  Wallet().curLevel = number;
  Wallet().isChampion = false;
  Global().isEdiorMode = false;
  LoadBoard(driver);
}

void EnterLevel(Driver& driver, MapData level) {
  MapManager::Instance().Substitute(Wallet().curLevel, std::move(level));
  Wallet().isChampion = false;
  // The flag has to stay up until LoadBoard returns, as the board is set up in the frames that run
  // in there; it is lowered afterwards so that it does not carry over to later levels.
  Global().isEdiorMode = true;
  LoadBoard(driver);
  Global().isEdiorMode = false;
}

Vec2 CellOnCanvas(Cell cell) {
  const GameControl& board = GameControl::Current();
  return board.m_elementRoot->to_canvas().Apply(board.GetPoint(cell));
}

void SwipeCells(Driver& driver, Cell from, Cell to) {
  Input& input = Input::Instance();
  // Both ends are worked out before the frame runs, so they belong to the same layout. Press, move
  // and release are then queued in the order of a real gesture.
  const Vec2 end = CanvasToPixels(CellOnCanvas(to));
  input.PointerDown(CanvasToPixels(CellOnCanvas(from)));
  input.PointerMove(end);
  input.PointerUp(end);
  driver.Frame();
}

bool IsSettled(const GameControl& board) {
  // A level that is won or has m_isShow set counts as over even while m_gaming is still on.
  const bool turn_over = !board.m_gaming || board.m_isWin || board.m_isShow;
  return board.m_touchEnble && turn_over && !AlgorithmSwap::Instance().movelock() && board.IsQuiet();
}

std::string BoardDefect(const GameControl& board) {
  const std::pair<std::string_view, int> counters[] = {
      {"m_flyNum", board.m_flyNum},           {"m_combineNum", board.m_combineNum},
      {"m_emptyNum", board.m_emptyNum},       {"m_playing", board.m_playing},
      {"m_coloring", board.m_coloring},       {"m_holdNum", board.m_holdNum},
      {"m_changeCount", board.m_changeCount}, {"m_dynamiteBombing", board.m_dynamiteBombing},
  };
  // These counters must be back at exactly 0, so a negative one is reported as well. The first
  // that is off ends the search, as in "m_flyNum is 2".
  for (const auto& [name, count] : counters) {
    if (count != 0) return fmt::format("{} is {}", name, count);
  }
  for (const Cell cell : board.cells()) {
    const std::string defect = CellDefect(board, cell);
    if (!defect.empty()) return fmt::format("cell {},{} {}", cell.r, cell.c, defect);
  }
  return StrayPiece(board);
}

}  // namespace orvane
