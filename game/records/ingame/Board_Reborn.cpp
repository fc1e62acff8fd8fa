/*
 * Holds the revive data in one shared struct and hands it out by reference, so callers change the
 * stored lists themselves.
 */
#include "game/records/ingame/Board_Reborn.h"

#include "game/foundation/debug/RunState.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {
struct RebornStatics {
  std::vector<int> listIdDie;
  int idIsAlive = 0;
  std::vector<int> idUsePlayers;
};
RebornStatics& Statics() { return foundation::RunState<RebornStatics>(); }
}  // namespace

std::vector<int>& Board_Reborn::ListIdDie() { return Statics().listIdDie; }
int& Board_Reborn::IdIsAlive() { return Statics().idIsAlive; }
std::vector<int>& Board_Reborn::IdUsePlayers() { return Statics().idUsePlayers; }

// Target 4 is free and 5 is not, except in TryPlayer, which is free at every target.
bool Board_Reborn::IsFreeReborn() {
  return Stage_Datas::StageTarget() < 5 || GameMode::playMode() == PlayMode::TryPlayer;
}
