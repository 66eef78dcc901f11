#pragma once

#include <optional>
#include <vector>

#include "board/rules/algorithm_base.h"
#include "engine/scene/task.h"

namespace orvane {

/// Decides what comes next once the board has stopped: a shuffle, the next move, the win or the revive offer. An
/// attempt ends exactly once, in a recorded win or a final loss. The bodies are in `outcome/`, a file to a subject.
class AlgorithmValidate : public AlgorithmBase<AlgorithmValidate> {
 public:
  void Init(GameControl& control);

  /// The settle gate. It may be called at any time, and returns at once unless the board is quiet.
  void CheckFallEnd();

  // Possible moves.

  /// Whether the cell holds a piece that may take part in a move.
  bool CheckCanMove(Cell cell) const;
  /// Whether moving the piece there, and what stands there back, would make a match. The board stays as it is.
  bool CheckSwap(Element& piece, Cell to);
  /// The neighbour, right or above, with which the movable piece in this cell makes a match.
  std::optional<Cell> MatchingSwapFrom(Cell cell);
  /// Whether the player has a possible move.
  bool CheckCanMatch();
  bool ValidateBox() { return CheckCanMatch(); }
  /// The shuffle, repeated until it leaves a possible move.
  void ExchangeBox();

  // The outcome.

  /// Whether the targets are met.
  bool CheckWin() const;
  bool CheckLose() const { return board().m_moveNum <= 0; }
  /// Neither won nor lost, and not out of moves: boosters may be used, and the player may quit.
  bool InPlay() const;
  /// Also false outside a level.
  bool CanQuit() const { return gameControl && InPlay(); }
  /// Records the win the first time; later it carries on the end-of-level bonus.
  void CheckGame();
  /// The out-of-moves banner, and then the revive offer.
  void ShowFuhuo();
  /// The final loss; nothing when the attempt has its outcome already.
  void OnShowLose();
  /// Records a win whatever the targets say; for the debug menu.
  void ImmediateWin();
  /// The celebration alone, which records nothing.
  void EditorWin();

  // Revives.

  void OnFuhuo();
  void OnFuhuoVideo();
  /// Five moves, without any show.
  void OnFuhuoEvent();

  // The end-of-level bonus.

  /// Ends the bonus and hands over to the win popup, once.
  void OnSkipPanelClick();
  /// The win has been paid out, so nothing that still happens on the board counts.
  bool paid_out() const { return paid_out_; }
  /// The bonus is firing the specials.
  bool m_harvesting = false;

 private:
  struct BonusFlight;

  bool decided() const { return lost_ || board().m_isComplete; }
  void SweepMatches();
  void PrepareNextMove();
  void RunOutOfMoves();

  std::vector<Element*> PiecesToShuffle() const;
  std::vector<Element*> PlainPiecesToShuffle() const;
  Task ShuffleUntilPlayable();
  /// After the last repeat: one piece becomes a propeller, if any can.
  void ArmOnePiece();
  std::vector<Element*> PlainPiecesUnderJam() const;
  void ShuffleOnce();
  void SendToCell(Element& piece);

  void RecordWin();
  void ResumePlay(int moves);

  void LevelComplete();
  void Celebrate();
  Task DoFireWork();
  void ChangeCoinTarget();
  void HarvestTime();
  Task HarvestTimeTor();
  void Launch(Element& piece);
  void Land(const BonusFlight& flight);
  Task DoHarvest();
  bool HasSpecial() const;
  void ShowWinLayer();

  Handle<Node> m_logoSkel;
  bool lost_ = false;
  bool paid_out_ = false;
  bool shuffled_in_vain_ = false;  ///< The last shuffle used up its repeats and still left no move.
  int shuffles_in_a_row_ = 0;      ///< Since the board last settled with a possible move.
};

}  // namespace orvane
