/*
 * Saves fight levels in PlayerPreferences, while the chosen boss and the Back target live in a
 * RunState record and are changed through the returned references.
 */
#include "game/records/fight_boss/Board_FightBoss.h"

#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

struct FightBossStatics {
  int indexBoss = -1;
  BoardID backBoard = BoardID::BoardSelectBoss;
};

FightBossStatics& Statics() { return foundation::RunState<FightBossStatics>(); }

std::string LevelKey(int index) { return "FightBossLevel" + std::to_string(index); }

}  // namespace

// The index goes into the key unchecked, and a boss with no saved level reads 0.
int Board_FightBoss::GetFightBossLevel(int index) { return PlayerPreferences::GetInt(LevelKey(index), 0); }
void Board_FightBoss::SetFightBossLevel(int index, int level) { PlayerPreferences::SetInt(LevelKey(index), level); }

int& Board_FightBoss::indexBoss() { return Statics().indexBoss; }
BoardID& Board_FightBoss::backBoard() { return Statics().backBoard; }
