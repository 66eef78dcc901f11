#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "board/model/board_grids.h"
#include "board/model/map_data.h"
#include "board/pieces/piece_factory.h"
#include "engine/scene/node.h"

namespace orvane {

class CurtainWindow;
class GameRoleCtrl;
class GameToolCtrl;
class Image;
class Label;
class MapGround;
class MissileObs;

/// The parts of the board scene that the rules work on. The scene's builders fill it.
struct BoardWidgets {
  // The board's layers, from the back. They share one space, that of BoardGrids::GetPoint.
  Handle<MapGround> m_mapGround;
  Handle<MapGround> m_grassGround;
  Handle<Node> m_floorRoot;     ///< Floors, masks and track tiles.
  Handle<Node> m_elementRoot;   ///< Pieces, and the obstacles that are drawn among them.
  Handle<Node> m_obstacleRoot;  ///< Obstacles and curtains.
  Handle<MapGround> m_jamGround;
  Handle<Node> m_cageRoot;      ///< Cages and roofs.
  Handle<Node> m_boardLayer;    ///< The tap catchers; shown only while a booster is aimed.
  Handle<Node> m_actionWindow;  ///< Cuts off what is in m_ActionRoot; see GameControl::KeepEffectsBetween.
  Handle<Node> m_ActionRoot;    ///< Effects and fly-ins.
  Handle<Node> m_targetRoot;    ///< Objects on their way to the target bar, and the tutorial overlay.

  // The target bar.
  Handle<Node> m_targetBg;
  std::array<Handle<Image>, kMaxTargets> m_targetBox;
  std::array<Handle<Label>, kMaxTargets> m_targeText;

  // The panels.
  Handle<Label> m_moveText;
  Handle<Label> m_ddaText;
  Handle<Node> m_toolBg;
  Handle<GameToolCtrl> m_toolCtrl;
  Handle<GameRoleCtrl> m_roleSkel;
  Handle<Node> TouchPanel;  ///< Skips the end-of-level bonus.
  Handle<Node> m_skipObj;
};

/// The controller of the board scene, and the one shared state of the level being played. The rules, pieces and
/// obstacles read and write it directly. It is made and discarded with its scene.
class GameControl : public Component, public BoardGrids, public BoardWidgets {
 public:
  /// Asking outside the board scene is a fault.
  static GameControl& Current();
  /// Empty outside the board scene.
  static Handle<GameControl> Find();

  // New objects: each is put at the cell's centre and into the cell's grid entry, whatever that held.

  Element& CreateElement(Cell cell, PieceColor type);
  Element& CreateSpecial(Cell cell, SpecialType type);
  Element& CreateItem(Cell cell, ItemRecipe item);
  /// A chick, which soon drops if the cell below is free.
  Element& CreateBird(Cell cell);
  Element& CreateCorrot(Cell cell);
  /// A mushroom, which pops in.
  void CreateMogu(Cell cell);
  /// Cuts off the effects of the board above and below these heights of the canvas, so that they pass under the panels
  /// there; they may still reach past the board on either side.
  void KeepEffectsBetween(float canvas_top, float canvas_bottom);
  /// Shows only what lies below the top edge of the entry cell, in that cell's column of the piece layer, so that a
  /// new piece comes in from under the frame. It shares the piece layer's space.
  Node& EntryWindow(Cell cell);

  // Draws for the refill. A level that offers no colour gets any of the five.

  /// The colours that have a weight, each once.
  std::vector<PieceColor> LevelColors() const;
  /// Any creator, by weight.
  CreatorCode GetBoxType();
  /// One of the level's colours, by weight.
  PieceColor GetBoxType2();
  /// Another of the level's colours, all equally likely; `type` itself when there is no other.
  PieceColor GetBoxNotType2(PieceColor type);

  bool HasTarget(TargetType type) const;
  /// The count still to collect in the first slot of that type; 0 without one.
  int RemainingOf(TargetType type) const;
  bool IsCoinLevel() const { return m_targetNum > 0 && m_collectTargets[0].type == TargetType::kCoin; }

  /// Shows `m_moveNum` in the moves label.
  void SetMove();
  /// Shows or hides the pictures over the masked holes.
  void ShowMasks(bool flag);
  /// Adds cleared blue pieces to the books score, if the books event counts them now.
  void ScoreBookPieces(int count);
  /// Logs an entry of the level file that cannot be used. `list` is the member that holds it, such as "objCage".
  void ReportBadEntry(std::string_view list, const ObjElement& entry, std::string_view reason) const;

  /// Keeps the turn from ending until the matching ReleaseSettle, which then calls the settle gate.
  void HoldSettle() { ++m_holdNum; }
  void ReleaseSettle();
  /// Runs `step` after a delay during which the turn cannot end, and then calls the settle gate.
  void HoldFor(double seconds, Callback step);
  /// Nothing holds the turn open and every piece is at rest. It says nothing of input or of the outcome.
  bool IsQuiet() const;

  // The level.
  int curLevel = 0;  ///< In champion mode the round's pick, and not the player's level.
  int m_difficulty = kNormalDifficulty;
  std::vector<Creator> m_creators;
  bool hasGrassGround = false;  ///< The level has a carpet target.

  // Targets, by slot.
  int m_targetNum = 0;
  std::vector<Target> m_collectTargets;
  /// The picture of a target on this level, in the colours it gives its colour boxes.
  std::string TargetIcon(TargetType type) const {
    return type == TargetType::kColorBox ? colorBoxIcon_ : TargetIconPath(type);
  }
  std::vector<int> m_targetCounts;                    ///< Still to collect; changes the moment that something counts.
  std::vector<int> m_targetCounts2;                   ///< As the bar shows it; changes when the fly-in arrives.
  std::map<int, Handle<CurtainWindow>> m_windowList;  ///< By number, 1 to 9.
  std::vector<Handle<MissileObs>> m_missileList;      ///< In the file's order.

  // Moves.
  int m_moveNum = 0;
  int maxMoveNum = 0;
  int remainMove = 0;
  int m_fuhuoStep = 0;  ///< Moves made since the first revive.
  bool m_beganFuhuo = false;
  int m_funhuoNum = 0;  ///< Revives paid for.
  int m_videoNum = 0;   ///< Revives by video.

  // The turn.
  bool m_touchEnble = false;
  bool m_gaming = false;         ///< A move is being played out; the settle gate clears it.
  int m_combo = 0;               ///< Matches since the last swap.
  int ShowTipTime = 0;           ///< Idle seconds towards the next hint.
  int m_specialIndex = 0;        ///< The number of the latest wave.
  bool m_changeReading = false;  ///< The end-of-move steps are still due.
  int m_changeCount = 0;         ///< Blasts that those steps wait for.
  bool is_growing = true;        ///< A mushroom may grow after this move.

  // The turn does not end while any of these is above 0.
  int m_flyNum = 0;           ///< Items and propellers in flight.
  int m_combineNum = 0;       ///< Specials being built.
  int m_emptyNum = 0;         ///< Cells waiting for a delayed refill.
  int m_playing = 0;          ///< Curtain windows opening and missiles firing.
  int m_coloring = 0;         ///< Colour strikes.
  int m_dynamiteBombing = 0;  ///< Firework blasts, which also refuse swaps.
  int m_holdNum = 0;          ///< Every other wait; see HoldSettle.

  // Throw budgets: the items thrown so far and the items wanted.
  int m_jumpElementNum = 0;  ///< Pink pieces, by magic hats.
  int m_jumpTargetNum = 0;
  int m_jumpElementNum35 = 0;  ///< Carrots, by carrot pots.
  int m_jumpTargetNum35 = 0;
  int m_jumpGrassNum7 = 0;  ///< Grass patches, by flower beds.
  int m_jumpTargetNum7 = 0;

  // Chicks and monsters.
  int m_curNutNums = 0;     ///< Placed at the start, which is the most that the refill keeps on the board.
  int m_existNutNums = 0;   ///< On the board now; those from a chick house take it below 0 as they leave.
  int m_remainNutNums = 0;  ///< Still to leave.

  // The outcome.
  bool m_isWin = false;
  bool m_isShow = false;      ///< The out-of-moves sequence or the win's hand-over has begun.
  bool m_isComplete = false;  ///< The win has been recorded.
  bool m_isSkip = false;      ///< The end-of-level bonus was skipped.
  int m_coinNum = 0;
  int m_bookScore = 0;
  int m_multiple = 1;
  int texiaoCount = 0;  ///< Specials built by swaps.

 protected:
  void OnAttached() override;
  void OnStarted() override;

 private:
  std::string colorBoxIcon_ = TargetIconPath(TargetType::kColorBox);
  void BuildBoard(const MapData& level);
  void InitTarget(const std::vector<Target>& targets);
  void LayCells(const MapData& level);
  void OnTimer();

  std::vector<Handle<Node>> m_maskList;
};

}  // namespace orvane
