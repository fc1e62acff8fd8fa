/*
 * Keeps the victory count in the player preferences, reading 0 until one is stored.
 */
#include "game/home/hub/Board_Home.h"

#include "game/foundation/store/PlayerPreferences.h"

int Board_Home::VictoryCount() { return PlayerPreferences::GetInt("VICTORY_COUNT", 0); }

void Board_Home::SetVictoryCount(int value) { PlayerPreferences::SetInt("VICTORY_COUNT", value); }
