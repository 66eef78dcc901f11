/*
 * Starts a level: it picks the number, loads the data, builds the board, and then starts the
 * rules, the timer and the effect pools. BuildBoard goes from the grids to the cell codes, then to
 * the level's own objects and last to the first fill, each step reading what the earlier ones
 * left. The targets are counted before the objects are placed, because some of the placers change
 * those counts.
 */
#include <utility>

#include "board/effects/algorithm_action.h"
#include "board/game_control.h"
#include "board/model/map_manager.h"
#include "board/model/target_icon.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/target_bar.h"
#include "board/rules/algorithm_down.h"
#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "board/scene/map_ground.h"
#include "board/scene/object_pool_manager.h"
#include "board/setup/first_fill.h"
#include "board/setup/object_placement.h"
#include "engine/scene/scene.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_dda.h"
#include "level/algorithm_guide.h"
#include "level/algorithm_validate.h"
#include "level/level_screen.h"

namespace orvane {
namespace {

constexpr int kIdleTicksToHint = 5;

template <class... Rules>
void InitRules(GameControl& board) {
  (Rules::Instance().Init(board), ...);
}

void InitEffectPools() {
  const auto add_pool = [](const std::string& effect, int preloaded) {
    // A pool keeps up to twice what it preloads: 10 and 20 for the base effect, 5 and 10 for each
    // colour's. Colour 3 uses the key "element3" and the layout "vorn_effect/element3".
    ObjectPoolManager::Instance().InitPool(effect, "vorn_effect/" + effect, preloaded, 2 * preloaded);
  };
  add_pool("BaseElementEff", 10);
  for (const PieceColor color : kPieceColors) add_pool(fmt::format("element{}", static_cast<int>(color)), 5);
}

// The order settles contested cells. RequireRoom refuses a cell that holds an obstacle or a piece,
// so whatever was placed earlier keeps it. The covers come late, and a bed curtain among them
// needs its whole block still free.
void PlaceObjects(GameControl& board, const MapData& level) {
  PlaceFloors(board, level.objFloor);
  PlaceObstacles(board, level.objObstacles);
  PlaceBigObstacles(board, level.objBigObstacles);
  PlacePieces(board, level.objBoxes);
  PlaceExits(board, level.objTp);
  PlaceCages(board, level.objCage);
  PlaceCovers(board, level.objRubber);
  PlaceSpawners(board, level.objSetup);
}

}  // namespace

void GameControl::OnStarted() {
  GlobalState& global = Global();
  global.isGaming = true;
  ++global.playCount;

  if (!Wallet().isChampion) global.curLevel = Wallet().curLevel;
  curLevel = Wallet().isChampion ? MapManager::Instance().GetRandomLv() : global.curLevel;
  const auto level = MapManager::Instance().GetMapData(curLevel);
  // Reading the flag also clears it, so a spent life can be given back only once, whether or not
  // the level loads.
  const bool life_spent = std::exchange(global.lifeSpent, false);
  if (!level) {
    if (life_spent) LifeManager::Instance().GiveBackLife();
    return LoadScene("MainScene");
  }

  // These counts sit in a singleton and would otherwise carry over from the level played before.
  AlgorithmDda::Instance().toasterCount = 0;
  AlgorithmDda::Instance().magicCount = 0;
  BuildBoard(*level);
  // The rules receive the board only after it has been built and filled, and are initialised in
  // the order listed.
  InitRules<AlgorithmMatch, AlgorithmDown, AlgorithmAction, AlgorithmSwap, AlgorithmDoObj, AlgorithmSpecial,
            AlgorithmCollect, AlgorithmValidate, AlgorithmBring, AlgorithmGuide, AlgorithmAi, AlgorithmDda>(*this);
  Every(1, 1, [this] { OnTimer(); });
  InitEffectPools();
}

void GameControl::BuildBoard(const MapData& level) {
  m_difficulty = level.difficulty;
  m_moveNum = maxMoveNum = level.move;
  SetMove();
  // The grids get their size here, so this has to come before LayCells and the placing of objects.
  Allocate(level.width, level.height);
  m_creators = level.creators;
  colorBoxIcon_ = TargetIconPath(TargetType::kColorBox, level);
  InitTarget(level.targets);
  LayCells(level);
  m_mapGround->setData(level.width, level.height, level.groundData);
  PlaceObjects(*this, level);
  FirstFill(*this);

  for (const Cell cell : cells()) {
    // FirstFill has by now turned the cells that start empty into playable ones, so this check
    // sees their final codes.
    if (IsPlayable(cell)) AddTapCatcher(*this, cell);
  }
  m_boardLayer->Hide();
  m_elementRoot->SetSize(Vec2(level.width, level.height) * kCellSize);
}

void GameControl::InitTarget(const std::vector<Target>& targets) {
  m_collectTargets = targets;
  m_targetNum = static_cast<int>(targets.size());
  for (const auto& [type, num] : targets) {
    m_targetCounts.push_back(num);
    if (type == TargetType::kPink) m_jumpTargetNum = num;
    if (type == TargetType::kGrassFloor) m_jumpTargetNum7 = num;
    if (type == TargetType::kCarrot) m_jumpTargetNum35 = num;
    // Both target types use this one counter, from which each chick house later takes its chicks.
    if (type == TargetType::kChick || type == TargetType::kMonster) m_remainNutNums = num;
  }
  m_targetCounts2 = m_targetCounts;
  hasGrassGround = HasTarget(TargetType::kCarpet);
  ShowTargets(*this);
}

void GameControl::LayCells(const MapData& level) {
  // The codes are laid in a loop of their own, because the next loop asks about cells in relation
  // to others.
  for (const Cell cell : cells()) ChessBoard_Arr[cell] = level.boradData[level.IndexOf(cell)];
  for (const Cell cell : cells()) {
    // Along the top edge only a cell of the board is steered; under a masked hole the cell is, whatever its code.
    const bool along_top = cell.c + 1 == Col_InMap && ChessBoard_Arr[cell] >= CellCode::kPlayable;
    // With a Col_InMap of 10, the top edge is c = 9 and this test covers c from 0 to 8.
    const bool under_hole = cell.c + 1 < Col_InMap && IsEntryCell(cell);
    if (along_top || under_hole) DynamicData_Arr[cell].emplace();
    if (ChessBoard_Arr[cell] != CellCode::kMaskedHole) continue;
    m_maskList.emplace_back(Spawn("game_prefabs/maskObj", m_floorRoot));
    m_maskList.back()->SetPosition(GetPoint(cell));
  }
}

void GameControl::OnTimer() {
  // The count rises only while touch is enabled. Testing for equality shows the tip once, on the
  // fifth tick, and not again until the count is reset.
  if (m_touchEnble && ++ShowTipTime == kIdleTicksToHint) AlgorithmAi::Instance().ShowTip();
}

}  // namespace orvane
