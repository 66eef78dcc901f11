#pragma once

#include <string>
#include <string_view>

#include "board/board_hooks.h"
#include "board/rules/algorithm_base.h"

namespace orvane {

/// How the names of a colour box's effects spell its colour.
std::string_view BoxColorWord(PieceColor color);

/// The board's one-shot effects. Each is placed on the effect layer, at a cell or a position in board units, and ends
/// by itself. None has any influence on the game.
class AlgorithmAction : public AlgorithmBase<AlgorithmAction> {
 public:
  /// Any effect of the effect bundle, by name, for two seconds.
  Node& EffAction(std::string_view assetName, Vec2 pos);
  /// Any layout, by its catalog path. The caller removes it.
  Node& Place(std::string_view path, Vec2 pos);

  // Pieces, specials and boosters.
  void BoxAction(Cell cell, PieceColor type);
  void BuildAction(Cell cell);
  void RowAction(Cell cell);
  void ColAction(Cell cell);
  void BombAction(Cell cell);
  void BigBombAction(Cell cell);
  void BigBombAction(Vec2 pos);
  /// A colour ball's ray has arrived.
  void RayHit(Cell cell);
  /// Dims the whole screen, which starts to brighten again after `seconds`.
  void DarkenScreen(double seconds);
  void FlyAction(Cell cell);
  void FlyHit(Cell cell);
  void HammerAction(Cell cell);

  // Item pieces.
  void PawAction(Cell cell);
  void VaseAction(Cell cell, int index);
  void CarrotAction(Cell cell);
  void DuckHatAction(Cell cell, int index);
  void PigAction(Cell cell);
  void PigAction1(Cell cell);
  void PigAction2(Cell cell);
  void RingBoxAction(Cell cell);
  void RingBoxOpenAction(Cell cell);
  void FlowerPotAction(Cell cell);
  void FlowerPotAction2(Cell cell);
  void RoctAction(Cell cell);
  void OvenAction(Cell cell);
  void BagAction1(Cell cell);
  void BagAction2(Cell cell);
  void LanternAction(Cell cell);
  void PizzaAction1(Cell cell);
  void PizzaAction2(Cell cell);
  void RocketAction(Cell cell);
  void ChickEggAction(Cell cell);
  void ChickEggAction2(Cell cell);

  // Small obstacles. A box's colour is kNone for the wooden one.
  void ObstacleAction1(Cell cell, PieceColor type);
  void ObstacleAction2(Cell cell, PieceColor type);
  void StoneAction(Cell cell);
  void RulerAction1(Cell cell);
  void RulerAction2(Cell cell);
  void SteelRulerAction(Cell cell);
  void SteelRulerAction2(Cell cell);
  void IceAction(Cell cell);
  void IceAction2(Cell cell);
  void KeyFrameAction(Cell cell);
  void KeyFrameAction2(Cell cell);
  void CandyVanAction(Cell cell);
  void PorconBagAction(Vec2 pos);
  void BubbleAction(Cell cell);
  void MacalonAction(Cell cell);
  void GuojiangboxAction1(Cell cell);
  void GuojiangboxAction2(Cell cell);
  void GuojiangboxAction3(Cell cell);
  void XianrenzhangAction(Cell cell);

  // Big obstacles.
  void BookShelfAction1(Cell cell);
  void BookShelfAction2(Cell cell);
  void BookShelfAction3(Cell cell);
  void MedcineAction(Vec2 world_pos, PieceColor type);
  void MedcineDoneAction(Vec2 pos);
  void GrassAction0(Cell cell);
  void GrassAction1(Vec2 pos);
  void GrassAction2(Vec2 pos);
  void GrassAction3(Vec2 pos);
  void TrunkAction1(Cell cell);
  void TrunkAction2(Cell cell);
  void TrunkAction3(Cell cell);
  void ChickHouseAction1(Cell cell);
  void ChickHouseAction2(Cell cell);
  void LampFrameAction(Cell cell);
  void BasketBallAction1(Vec2 pos);
  void BasketBallAction2(Vec2 pos);
  void BallJumpAction(Vec2 pos);
  void PorconMatchineAction(Vec2 pos);
  void CactusAction(Cell cell);
  void JellyDuckAction(Cell cell);
  void AlienAction(Cell cell);
  void PetalPieceAction(Vec2 pos);
  void LeafPieceAction(Vec2 pos);
  void ApplePieceAction(Vec2 pos);

  // Layers.
  void GrassAction(Cell cell);
  void GrassAction4(Cell cell);
  void GrassAction5(Cell cell);
  void GrassPurpleAction(Cell cell);
  void LfloorAction2(Cell cell);
  void NituAction(Cell cell);
  void JamBgAction(Cell cell);
  void RoofAction(Cell cell);
  void CageAction(Cell cell);

  // Floating labels.
  void LightAction(Cell cell, int num);
  /// Shown only when `type` is the day's task. The cell may lie outside the board.
  void TaskAction(Cell cell, BoardTask type);
  void BookAction(Cell cell, int num);
  void DroneAction(Cell cell, int num);

 private:
  /// Like Place, for two seconds.
  Node& Show(std::string_view path, Vec2 pos);
  Node& EffectAt(std::string_view assetName, Cell cell, Vec2 offset = {0, 0});
  void ShowPooled(const std::string& key, Cell cell);
  void ShowRockets(Cell cell, float degrees);
};

}  // namespace orvane
