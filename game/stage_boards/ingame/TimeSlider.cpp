/*
 * Keeps the speed-change count and the remembered speed in the player preferences.
 */
#include "game/stage_boards/ingame/TimeSlider.h"

#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage_boards/ingame/Board_Pause.h"

namespace {

constexpr const char* kCountChangeKey = "COUNT_CHANGE_SPEED";
constexpr float kNoSavedSpeed = -1;

// Worked out on each call, so once the fast table applies, a speed saved under the normal key is
// no longer the one read.
const char* SaveSpeedKey() { return Board_Pause::IsRedTime() ? "SAVE_SPEED_RED" : "SAVE_SPEED"; }

}  // namespace

int TimeSlider::CountChange() { return PlayerPreferences::GetInt(kCountChangeKey, 0); }
void TimeSlider::SetCountChange(int value) { PlayerPreferences::SetInt(kCountChangeKey, value); }
float TimeSlider::SaveSpeed() { return PlayerPreferences::GetFloat(SaveSpeedKey(), kNoSavedSpeed); }
void TimeSlider::SetSaveSpeed(float value) { PlayerPreferences::SetFloat(SaveSpeedKey(), value); }
