/*
 * Keeps the chosen talent as one integer preference, stored unchecked, with -1 when unset.
 */
#include "game/upgrades/talents/Board_Talents.h"

#include "game/foundation/store/PlayerPreferences.h"

int Board_Talents::GetTalentIndex() { return PlayerPreferences::GetInt("TALENT_SELECTED", -1); }

void Board_Talents::SetTalentIndex(int value) { PlayerPreferences::SetInt("TALENT_SELECTED", value); }
