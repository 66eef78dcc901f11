#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// The dynamic difficulty: weighs the work left against the moves left, and steers the refill's colours by that. A
/// player who falls behind gets a positive score and more pairs of one colour; one who is ahead gets mixed pairs.
class AlgorithmDda : public AlgorithmBase<AlgorithmDda> {
 public:
  void Init(GameControl& control);
  /// Measures the board, and gives every entry cell a new sequence.
  void SetWeidgtData();
  /// What the specials on the board take off the score.
  int CheckFirePower() const;

  // The set-up zeroes and counts these before Init.
  int toasterCount = 0;  ///< Toasters and cookie boxes.
  int magicCount = 0;    ///< Magic hats, carrot pots and flower beds.

  Grid<float> Weight_Arr;  ///< The work left in each cell. What helps the player, such as a missile, is negative.
  Grid<int> Connect_Arr;   ///< The lines of three that a cell can be part of; the fewer, the harder it is to reach.
  float averageConnect = 0;
  float totalWeight = 0;  ///< At the level's first measurement.
  float curWeight = 0;
  int curDdaNum = 0;  ///< The last score.

 private:
  void InitConnectData();
  float GetAverageConnect() const;

  float WeighCell(Cell cell);
  float SmallObstacleWork(const Obstacle& obstacle) const;
  float PieceWork(const Element& piece) const;
  float LayerWork(Cell cell) const;
  float WorkStillToCome() const;
  /// The way from a cell down to its exit.
  float GetColWeight(Cell cell) const;
  int GetIcetorpedoCountBy(int type) const;
  int GetWindowNum() const;
  int GetMissileNum() const;

  void CheckDdaLv();

  bool isFirst = true;
};

}  // namespace orvane
