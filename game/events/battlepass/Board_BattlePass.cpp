/*
 * Answers from saved preferences whether the season is open and has run out, and keeps the back
 * board in run state.
 */
#include "game/events/battlepass/Board_BattlePass.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

constexpr const char* kSeasonClock = "TIME_RESET_BATTLEPASS";

struct BattlePassStatics {
  BoardID backBoard = BoardID::BoardHome;
};

}  // namespace

bool Board_BattlePass::IsSeasonOpen() { return PlayerPreferences::GetInt("IsSeasonOpen", 1) == 1; }

bool Board_BattlePass::IsTimeSpecExpired() {
  // An unset clock is stamped first, so the first call measures from now instead of from a missing
  // moment.
  if (!MyLibrary::ReadSavedMoment(kSeasonClock)) MyLibrary::UpdateSystemTimeSaved(kSeasonClock);
  return MyLibrary::GetTotalSecondsTravelTime(kSeasonClock) >= timeToReset;
}

BoardID& Board_BattlePass::backBoard() { return foundation::RunState<BattlePassStatics>().backBoard; }
