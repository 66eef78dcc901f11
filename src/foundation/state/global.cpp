/*
 * Keeps the game's single GlobalState inside a singleton, which the first call of Global()
 * creates.
 */
#include "foundation/state/global.h"

#include "engine/core/singleton.h"

namespace orvane {
namespace {

struct RunState : Singleton<RunState> {
  GlobalState global;
};

}  // namespace

GlobalState& Global() { return RunState::Instance().global; }

}  // namespace orvane
