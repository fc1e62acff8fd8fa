/*
 * Hands out the GameConfig that RunState keeps for the run.
 */
#include "game/foundation/config/GameConfig.h"

#include "game/foundation/debug/RunState.h"

GameConfig& GameConfig::Current() { return foundation::RunState<GameConfig>(); }
