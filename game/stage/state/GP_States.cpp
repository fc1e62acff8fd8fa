/*
 * Keeps the stage's state in a record of the run and hands out a reference to it, so a write is
 * seen by the next reader at once.
 */
#include "game/stage/state/GP_States.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct StatesStatics {
  GameState m_gameState = GameState::InInit;
};
}  // namespace

GameState& GP_States::gameState() { return foundation::RunState<StatesStatics>().m_gameState; }
