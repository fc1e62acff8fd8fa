/*
 * Reads the two penalty counters from the player preferences, each 0 until stored.
 */
#include "game/home/notices/Popup_Penalty.h"

#include "game/foundation/store/PlayerPreferences.h"

int Popup_Penalty::CountPenalty() { return PlayerPreferences::GetInt("COUNT_PENALTY", 0); }
int Popup_Penalty::CountVideoPenalty() { return PlayerPreferences::GetInt("COUNT_VIDEO_PENALTY", 0); }
