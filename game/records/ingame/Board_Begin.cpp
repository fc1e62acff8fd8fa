/*
 * Drives the ability event from values in the device store. CheckEventAbility1Static moves the
 * state at most one step per call, so it has to be called again later for a running event to end.
 * The end moment sits under the key that KeyEventTime gives, and the level moves separately, in
 * SetEventLevelUp.
 */
#include "game/records/ingame/Board_Begin.h"

#include <algorithm>
#include <string>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/maps/Board_Maps.h"

namespace {
constexpr const char* kLevelKey = "EVENT_LEVEL";

struct BeginStatics {
  std::string keyEventTime = "KEY_ABILITY_EVENT_TIME";
};
BeginStatics& Statics() { return foundation::RunState<BeginStatics>(); }
}  // namespace

constexpr const char* kStateKey = "ABILITY_EVENT_STATE";
int Board_Begin::AbilityEventState() { return PlayerPreferences::GetInt(kStateKey, 0); }
int Board_Begin::AbilityEventType() { return PlayerPreferences::GetInt("ABILITY_EVENT_TYPE", 0); }
std::string& Board_Begin::KeyEventTime() { return Statics().keyEventTime; }
int Board_Begin::ChanceSelectAbility() { return PlayerPreferences::GetInt("CHANCE_SELECT_ABILITY", 3); }
void Board_Begin::SetChanceSelectAbility(int value) { PlayerPreferences::SetInt("CHANCE_SELECT_ABILITY", value); }
int Board_Begin::EventLevel() { return PlayerPreferences::GetInt(kLevelKey, 0); }

void Board_Begin::CheckEventAbility1Static() {
  if (!Board_Maps::IsUnlockedEventAbility()) return;
  constexpr double kEventSeconds = kEventDays * 24.0 * 3600;
  const int state = AbilityEventState();
  if (state == 0) {
    // Stamps the present first, because the next call adds to the saved moment: 3 x 24 x 3600 puts
    // the end 259200 seconds ahead.
    MyLibrary::UpdateSystemTimeSaved(KeyEventTime());
    MyLibrary::UpdateSystemTimeAddSaved(KeyEventTime(), kEventSeconds);
    PlayerPreferences::SetInt(kStateKey, 1);
  } else if (state == 1 && MyLibrary::GetTotalSecondsTravelTime(KeyEventTime()) >= 0) {
    // Reached once the seconds since the end moment are no longer negative. No branch here leaves
    // state 2, so the event stays at rest.
    PlayerPreferences::SetInt(kStateKey, 2);
  }
}

void Board_Begin::SetEventLevelUp(bool victory) {
  Morvix::Utility::Debug::Log(std::string("SetEventLevelUp:") + (victory ? "True" : "False"));
  // From level 4 a victory gives min(5, 4), so the level stays at 4.
  PlayerPreferences::SetInt(kLevelKey, victory ? std::min(EventLevel() + 1, kMaxEventLevel) : 0);
}
