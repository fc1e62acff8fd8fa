/*
 * Fills each function of the league with a lambda that starts the matching ArenaManager routine on
 * the host component and passes the answer callback along. The lambdas keep no state of their own,
 * so everything a request needs travels in its arguments. A caller may replace single functions
 * after Live() returns.
 */
#include "game/arena/board/ArenaBoardLeague.h"

#include <utility>

#include "game/arena/league/ArenaLeague.h"

ArenaBoardLeague ArenaBoardLeague::Live() {
  ArenaBoardLeague league;
  // Apart from the host, the arguments arrive by value and are moved on, so the lambda holds no
  // reference to the caller's variables. The call returns once the routine is started, and the
  // result comes through the answer.
  league.checkLogInRank = [](engine::Component& host, std::string uid, std::string name, StatusAnswer answer) {
    host.StartRoutine(ArenaManager::CheckLogInRank(std::move(uid), std::move(name), std::move(answer)));
  };
  league.getRankList = [](engine::Component& host, ArenaUserProfile profile, ListAnswer answer) {
    host.StartRoutine(ArenaManager::GetRankList(std::move(profile), std::move(answer)));
  };
  league.getTimeSpan = [](engine::Component& host, int level, std::function<void(DateTime)> answer) {
    host.StartRoutine(ArenaManager::GetTimeSpan(level, std::move(answer)));
  };
  league.resetUserStatus = [](engine::Component& host, ArenaUserProfile profile, int count, ResetAnswer answer) {
    host.StartRoutine(ArenaManager::ResetUserStatus(std::move(profile), count, std::move(answer)));
  };
  league.loadRankSetups = [](engine::Component& host, int level,
                             std::function<void(std::optional<ArenaRankSetup>)> answer) {
    host.StartRoutine(ArenaManager::LoadRankSetups(level, std::move(answer)));
  };
  league.setUserRank = [](engine::Component& host, ArenaUserProfile profile, ArenaUserStruct entry,
                          std::function<void(int)> answer) {
    host.StartRoutine(ArenaManager::SetUserRank(std::move(profile), std::move(entry), std::move(answer)));
  };
  league.setUserProfile = [](engine::Component& host, ArenaUserProfile profile,
                             std::function<void(bool written)> stored) {
    host.StartRoutine(ArenaManager::SetUserProfile(std::move(profile), std::move(stored)));
  };
  return league;
}
