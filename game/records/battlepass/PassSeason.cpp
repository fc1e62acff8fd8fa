/*
 * Moves a season between open and paused: Check closes it when its time is up and starts it again
 * when the pause is over, at most one step per call. The state lives in the store, so the methods
 * change no field and are const.
 */
#include "game/records/battlepass/PassSeason.h"

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"

bool PassSeason::IsOpen() const { return PlayerPreferences::GetInt(openKey, 1) == 1; }
void PassSeason::SetOpen(bool value) const { PlayerPreferences::SetInt(openKey, value ? 1 : 0); }
bool PassSeason::IsPaused() const { return PlayerPreferences::GetInt(pausedKey, 0) == 1; }
void PassSeason::SetPaused(bool value) const { PlayerPreferences::SetInt(pausedKey, value ? 1 : 0); }

bool PassSeason::IsExpired() const {
  const double elapsed = MyLibrary::GetTotalSecondsTravelTime(seasonClock);
  // `elapsed` still holds -1 after the stamp, so the comparison below answers false.
  if (elapsed == -1) MyLibrary::UpdateSystemTimeSaved(seasonClock);
  return elapsed >= seasonSeconds;
}

bool PassSeason::IsPauseOver() const {
  if (!MyLibrary::ReadSavedMoment(pauseClock)) return false;
  return MyLibrary::GetTotalSecondsTravelTime(pauseClock) >= pauseSeconds;
}

void PassSeason::Close() const {
  // A repeated call returns here, so the pause clock is not stamped again and the pause is not
  // prolonged.
  if (IsPaused()) return;
  SetPaused(true);
  SetOpen(false);
  MyLibrary::UpdateSystemTimeSaved(pauseClock);
}

void PassSeason::Start() const {
  if (IsOpen()) return;
  SetOpen(true);
  SetPaused(false);
  resetSeason();
}

bool PassSeason::Check() const {
  if (IsOpen()) {
    if (IsExpired()) Close();
  } else if (IsPaused() && IsPauseOver()) {
    Start();
  }
  return IsOpen();
}

double PassSeason::SecondsLeft() const {
  if (IsOpen()) return seasonSeconds - MyLibrary::GetTotalSecondsTravelTime(seasonClock);
  return pauseSeconds - MyLibrary::GetTotalSecondsTravelTime(pauseClock);
}
