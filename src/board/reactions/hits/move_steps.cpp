// What acts by itself: mushrooms and macaroons after a move, chicks and monsters on an exit.

#include "board/layers/floor.h"
#include "board/layers/macaroon_bg.h"
#include "board/pieces/items/travellers.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/reaction_steps.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

using namespace reaction;

constexpr double kRideTime = 0.3;
// Seconds after a ride by which every macaroon has taken its new cell.
constexpr double kRideSettleTime = 0.1;
constexpr double kTakeOffDelay = 0.01;
constexpr float kLeaveClearTime = 0.05f;

bool CanGrowMushroom(const BoardGrids& board, Cell cell) {
  const Floor* floor = board.Floor_Arr[cell].get();
  if (!floor || floor->m_type != FloorType::kMushroom) return false;
  if (!board.IsPlayable(cell) || board.Obstacle_Arr[cell] || board.IsReserved(cell)) return false;
  return !board.Element_Arr[cell] || board.Element_Arr[cell]->IsPlain();
}

void ShowRide(Node& macaroon, Vec2 to, bool wraps_around) {
  if (!wraps_around) {
    MoveTo(macaroon, to, kRideTime);
    return;
  }
  Sequence(macaroon)
      .Append(ScaleTo(macaroon, 0, kRideTime / 2))
      .Call([&macaroon, to] { macaroon.SetPosition(to); })
      .Append(ScaleTo(macaroon, 1, kRideTime / 2));
}

// The piece itself is about to be removed, so a double flies to the target bar.
void SendOff(GameControl& board, Cell cell, ItemForm form) {
  Element& flyer = MakeItemPiece(board.m_targetRoot, cell, {form});
  flyer.node().SetTouchable(false);
  flyer.node().SendToBack();
  if (form == ItemForm::kChick) {
    static_cast<ChickElement&>(flyer).SetFly();
  } else {
    static_cast<MonsterElment&>(flyer).SetFly();
  }
  CountObject(cell, form == ItemForm::kChick ? TargetType::kChick : TargetType::kMonster, flyer.node());
}

}  // namespace

void AlgorithmDoObj::MoveMacarool() {
  GrowMogu();
  const auto& tiles = board().m_macaroonBgs;
  for (Cell cell : board().cells()) {
    if (!tiles[cell] || !board().Obstacle_Arr[cell]) continue;
    const Cell next = tiles[cell]->NextCell(cell);
    if (tiles.ValueOr(next)) MoveMacaroolAction(board().Obstacle_Arr[cell], next, tiles[cell]->m_isEnd);
  }
}

Task AlgorithmDoObj::MoveMacaroolAction(Handle<Obstacle> obs, Cell to, bool isEnd) {
  ShowRide(obs->node(), GetPoint(to), isEnd);
  co_await Seconds(kRideTime);
  if (!obs || obs->node().doomed()) co_return;

  const Cell from = obs->cell();
  board().Obstacle_Arr[to] = obs;
  obs->SetCell(to);
  co_await Seconds(kRideSettleTime);

  // A propeller on its way to the old cell would find only an eaten macaroon there.
  const Obstacle* follower = board().ObstacleAt(from);
  if (!follower || follower->m_level > 0) co_return;
  AlgorithmSpecial::Instance().InitFlyTarget();
  EventManager::TriggerEvent(events::kChangeFlyTarget, from.ToVec());
}

void AlgorithmDoObj::GrowMogu() {
  if (!std::exchange(board().is_growing, true)) return;
  const auto beds = board().CellsWhere([this](Cell cell) { return CanGrowMushroom(board(), cell); });
  if (beds.empty()) return;

  const Cell cell = Rng().Pick(beds);
  // The piece that gives way may have been the last one moving, or on its way into the cell below.
  board().HoldSettle();
  ReplaceElement(cell);
  board().CreateMogu(cell);
  if (board().IsVacant(cell.below())) Refill(cell.below());
  board().ReleaseSettle();
}

void AlgorithmDoObj::DoDuck(Cell cell) {
  const Handle<Element> piece = board().Element_Arr[cell];
  if (!piece || piece->m_kind != PieceKind::kTraveller || piece->IsClearing()) return;
  if (!board().NutEnd_Arr[cell] || board().JamBg_Arr[cell]) return;

  const ItemForm form = piece->form();
  --board().m_existNutNums;
  --board().m_remainNutNums;
  if (form == ItemForm::kChick) {
    AudioManger::PlaySoundAndHit("match_chick");
    Effects().ChickEggAction(cell);
    Effects().ChickEggAction2(cell);
  }
  board().HoldFor(kTakeOffDelay, [this, piece, cell, form] {
    if (piece) piece->body().Hide();
    SendOff(board(), cell, form);
  });
  piece->Clear(kLeaveClearTime);
}

}  // namespace orvane
