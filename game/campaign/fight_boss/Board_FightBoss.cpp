/*
 * Reads a boss fight's level from the player preferences, with one key per index: index 2 reads
 * "FightBossLevel2".
 */
#include "game/campaign/fight_boss/Board_FightBoss.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

int Board_FightBoss::GetFightBossLevel(int index) {
  return PlayerPreferences::GetInt("FightBossLevel" + std::to_string(index), 0);
}
