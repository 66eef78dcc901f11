/*
 * Turns the state of the level into one score and rewrites the refill sequences by it. Init counts
 * the lines through the cells and clears the baseline; the first SetWeidgtData after it fixes
 * `totalWeight`, and later ones are measured against that. A measurement ends in CheckDdaLv, which
 * hands the score to the board's DynamicData entries, and these draw a fresh string of colour
 * digits.
 */
#include <cmath>

#include "board/pieces/element.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_dda.h"
#include "level/assist/share.h"

namespace orvane {
namespace {

constexpr int kHelpPerFailure = 5;
constexpr int kRunsPerSequence = 20;

int FirePowerOf(SpecialType type) {
  switch (type) {
    case SpecialType::Row_Clear:
    case SpecialType::Col_Clear:
      return 2;
    case SpecialType::Area_Clear:
      return 5;
    case SpecialType::Color_Clear:
      return SavedProgress().superball_open ? 16 : 10;
    case SpecialType::Fly_Clear:
      return 1;
    case SpecialType::No_Clear:
      break;
  }
  return 0;
}

// The part of the score that does not depend on the board.
int PlayerHelp(bool hard) {
  const RemoteConfigData& tuning = RemoteConfigData::Instance();
  const SingleData& player = Single();
  // Each point of `createSpecialRate` adds 5, so a value of 3 adds 15.
  int help = tuning.dda_degree + kHelpPerFailure * player.createSpecialRate - tuning.dda_iap;
  if (hard) help -= tuning.dda_hard;
  if (player.newday_lv > 0) help += player.newday_dda;
  return help;
}

int LinesThrough(const GameControl& board, Cell cell) {
  int lines = 0;
  for (const Cell step : {kStepRight, kStepUp}) {
    // The other two cells of a line of three, as steps from this one. Three placements in two
    // directions make 6 at most; the corner of an open board has 2.
    for (const auto& [first, second] : {std::pair{-2, -1}, {-1, 1}, {1, 2}}) {
      lines += board.IsPlayable(cell + step * first) && board.IsPlayable(cell + step * second);
    }
  }
  return lines;
}

// One character per colour, so this works for colour values from 0 to 9.
char DigitOf(PieceColor color) { return static_cast<char>('0' + static_cast<int>(color)); }

}  // namespace

void AlgorithmDda::Init(GameControl& control) {
  AlgorithmBase::Init(control);
  totalWeight = 0;
  curWeight = 0;
  isFirst = true;
  InitConnectData();
  averageConnect = GetAverageConnect();
}

void AlgorithmDda::InitConnectData() {
  const GameControl& level = board();
  Weight_Arr.Reset(level.Row_InMap, level.Col_InMap);
  Connect_Arr.Reset(level.Row_InMap, level.Col_InMap);
  for (const Cell cell : level.cells()) {
    if (level.ChessBoard_Arr[cell] >= CellCode::kPlayable) Connect_Arr[cell] = LinesThrough(level, cell);
  }
}

float AlgorithmDda::GetAverageConnect() const {
  int lines = 0;
  int cells = 0;
  for (const Cell cell : board().cells()) {
    lines += Connect_Arr[cell];
    cells += board().ChessBoard_Arr[cell] >= CellCode::kPlayable;
  }
  return ShareOrZero(lines, cells);
}

void AlgorithmDda::SetWeidgtData() {
  curWeight = 0;
  for (const Cell cell : board().cells()) {
    Weight_Arr[cell] = WeighCell(cell);
    curWeight += Weight_Arr[cell];
  }
  curWeight += WorkStillToCome();
  // Work that first appears after this measurement is not in the baseline and can push the share
  // of work left above 100.
  if (std::exchange(isFirst, false)) totalWeight = curWeight;
  CheckDdaLv();
}

int AlgorithmDda::CheckFirePower() const {
  int power = 0;
  for (const Cell cell : board().cells()) {
    if (const Element* piece = board().PieceAt(cell)) power += FirePowerOf(piece->m_specialType);
  }
  return power;
}

void AlgorithmDda::CheckDdaLv() {
  GameControl& level = board();
  const RemoteConfigData& tuning = RemoteConfigData::Instance();
  const bool hard = level.m_difficulty > kNormalDifficulty;
  const int margin = tuning.dda_moves - (hard ? tuning.dda_hard_move : 0);
  // With 60 of 120 work left, 12 of 20 moves, a margin of 2, a fire power of 7 and 5 of help, the
  // score is 50 - 7 - 50 + 5 = -2.
  const float work_left = ShareOrZero(curWeight, totalWeight) * 100;
  // Turns negative once fewer moves are left than the margin, which then raises the score.
  const float moves_left = ShareOrZero(level.m_moveNum - margin, level.maxMoveNum) * 100;
  const int fire_power = CheckFirePower();
  // A level with nothing to weigh, such as one that only asks for colours, is left alone.
  const float score = totalWeight == 0 ? 0 : work_left - fire_power - moves_left + PlayerHelp(hard);
  // Drops the fraction, which UpdateDda still gets.
  curDdaNum = static_cast<int>(score);

  if (Global().isDebug) {
    level.m_ddaText->SetText(fmt::format("权重分: {0},步数分: {1},\n道具分:{2},最终dda:{3}",
                                         static_cast<int>(work_left), static_cast<int>(moves_left), fire_power,
                                         curDdaNum));
  }
  for (const Cell cell : level.cells()) {
    if (level.DynamicData_Arr[cell]) level.DynamicData_Arr[cell]->UpdateDda(score);
  }
}

void DynamicData::UpdateDda(float score) {
  GameControl& level = GameControl::Current();
  lastScore = score;
  std::string digits;
  // A run is one digit, or two with a chance of about |score| percent, so a sequence has 20 to 40
  // digits. At a score of 0 no run is doubled, and beyond 100 either way all of them are.
  for (int run = 0; run < kRunsPerSequence; ++run) {
    const PieceColor color = level.GetBoxType2();
    digits += DigitOf(color);
    const bool pair = Rng().Int(0, 100) < std::abs(score);
    if (pair) digits += DigitOf(score >= 0 ? color : level.GetBoxNotType2(color));
  }
  Init(std::move(digits));
}

}  // namespace orvane
