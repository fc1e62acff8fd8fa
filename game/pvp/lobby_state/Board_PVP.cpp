/*
 * Keeps the lobby's shared values and works out the hunter ladder's rules. The back board and the
 * room number live in the run's state, while progress, lost duels and collected rewards go
 * straight to PlayerPreferences. The ladder functions derive their answer from those stored counts
 * or from the local time passed in.
 */
#include "game/pvp/lobby_state/Board_PVP.h"

#include <algorithm>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

struct LobbyStatics {
  BoardID backBoard = BoardID::BoardHome;
  std::string roomId;
};

constexpr int kTuesday = 2;

// 0 Sunday to 6 Saturday, of the clock the moment shows.
int DayOfWeek(DateTime at) { return static_cast<int>((at.DayNumber() + 1) % 7); }

}  // namespace

BoardID& Board_PVP::backBoard() { return foundation::RunState<LobbyStatics>().backBoard; }
std::string& Board_PVP::roomId() { return foundation::RunState<LobbyStatics>().roomId; }

int Board_PVP::SeasonProgress() { return PlayerPreferences::GetInt(kSeasonProgressKey, 0); }
void Board_PVP::SetSeasonProgress(int value) { PlayerPreferences::SetInt(kSeasonProgressKey, value); }
int Board_PVP::SeasonDies() { return PlayerPreferences::GetInt(kSeasonDiesKey, 0); }
void Board_PVP::SetSeasonDies(int value) { PlayerPreferences::SetInt(kSeasonDiesKey, value); }
// Each reward has its own key, the prefix followed by the index; a key not yet stored reads as not
// collected.
bool Board_PVP::IsCollected(int index) {
  return PlayerPreferences::GetInt(kCollectKey + std::to_string(index), 0) == 1;
}
void Board_PVP::SetCollected(int index) { PlayerPreferences::SetInt(kCollectKey + std::to_string(index), 1); }

// Results stay within 0 to 9: rank 0 meets rank 0 at the start, and rank 8 at progress 5 gives 9,
// not 10.
int Board_PVP::GetHunterRankOpponent(int playerRank) {
  const int progress = SeasonProgress();
  if (progress <= 0) return std::max(0, playerRank - 1);
  if (progress <= 2) return playerRank;
  if (progress <= 4) return std::min(9, playerRank + 1);
  return std::min(9, playerRank + 2);
}

// Used-up chances win over a finished track, and both win over the closed day.
Board_PVP::HunterPlay Board_PVP::CheckHunterPlay(bool isInTimeHunter) {
  if (SeasonDies() > kHunterChances - 1) return HunterPlay::NoChance;
  if (SeasonProgress() > kHunterPoints - 1) return HunterPlay::Completed;
  return isInTimeHunter ? HunterPlay::Search : HunterPlay::Closed;
}

bool Board_PVP::IsInTimeHunter(DateTime localNow) { return DayOfWeek(localNow) != kTuesday; }

std::string Board_PVP::GetHunterSeasonText(DateTime localNow) {
  const int day = DayOfWeek(localNow);
  if (day == kTuesday) return "Start in: " + MyLibrary::GetStringTimeSpanNoChar(localNow.MidnightInDays(1) - localNow);
  // Sunday (0) gives 2 and Monday 1; from Wednesday on the count runs into next week, so Wednesday
  // (3) gives 6 and Saturday (6) gives 3.
  const int daysToTuesday = day < kTuesday ? kTuesday - day : 9 - day;
  return "End in: " + MyLibrary::GetStringTimeSpanNoChar(localNow.MidnightInDays(daysToTuesday) - localNow);
}
