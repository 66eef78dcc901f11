// The obstacles that hand out items, and stop when their target is met.

#include "board/obstacles/obstacle.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/reaction_steps.h"

namespace orvane {
namespace {

using namespace reaction;

constexpr double kClosingDelay = 1;
constexpr double kCoffeeClosingDelay = 0.1;

// Cookie boxes are toasters too and differ only in their type code, so both closings select from
// the same obstacles.
std::vector<Obstacle*> ToastersOf(ToasterType type) {
  std::vector<Obstacle*> toasters = ObstaclesOf(ObstacleKind::kToaster);
  std::erase_if(toasters, [type](const Obstacle* toaster) { return toaster->type_as<ToasterType>() != type; });
  return toasters;
}

void CarryOff(const std::vector<Obstacle*>& dispensers) {
  for (Obstacle* dispenser : dispensers) {
    // The effect reads the dispenser's cell, so it has to start before the removal.
    Effects().CandyVanAction(dispenser->cell());
    RemoveObstacle(*dispenser);
  }
}

}  // namespace

void AlgorithmCollect::SetToasterClose() {
  After(kClosingDelay, [] {
    // The toasters are looked up after the wait, so no pointer is kept across it.
    for (Obstacle* toaster : ToastersOf(ToasterType::kToaster)) toaster->Close();
  });
}

void AlgorithmCollect::SetCookieBoxClose() {
  // Counts as a flight, which keeps the turn open until ReleaseTurn gets the counter back.
  ++board().m_flyNum;
  After(kClosingDelay, [this] {
    CarryOff(ToastersOf(ToasterType::kCookieBox));
    // Must follow the removal, since CookieCollect leaves the check for a win to this step.
    TriggerWin();
    ReleaseTurn(board().m_flyNum);
  });
}

void AlgorithmCollect::SetCoffeeClose() {
  board().HoldFor(kCoffeeClosingDelay, [] { CarryOff(ObstaclesOf(ObstacleKind::kCoffeeMachine)); });
}

}  // namespace orvane
