#pragma once
// What the arena board asks of the league, each answered on the main thread by a routine the
// board hosts. Live() runs the league's own routines (ArenaManager, game/arena/league); a test
// may answer them itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/foundation/time/DateTime.h"

struct ArenaBoardLeague {
  // The status check: a status, the profile (none when it could not be had) and the entries
  // counted in the player's ended room (0 when none were counted).
  using StatusAnswer = std::function<void(int status, std::optional<ArenaUserProfile> profile, int count)>;
  // The entries of the profile's room, best first, at most 50; none when unreadable.
  using ListAnswer = std::function<void(std::optional<std::vector<ArenaUserStruct>>)>;
  // The profile after the season's moves, and whether it was stored.
  using ResetAnswer = std::function<void(ArenaUserProfile profile, bool stored)>;

  std::function<void(engine::Component& host, std::string uid, std::string name, StatusAnswer)> checkLogInRank;
  std::function<void(engine::Component& host, ArenaUserProfile profile, ListAnswer)> getRankList;
  // The season's end of a level; no answer without its setup.
  std::function<void(engine::Component& host, int level, std::function<void(DateTime)>)> getTimeSpan;
  std::function<void(engine::Component& host, ArenaUserProfile profile, int count, ResetAnswer)> resetUserStatus;
  // The level's season setup; none without one.
  std::function<void(engine::Component& host, int level, std::function<void(std::optional<ArenaRankSetup>)>)>
      loadRankSetups;
  // The room search for a new entry: the room it was added to, or -1 when none was to be had.
  std::function<void(engine::Component& host, ArenaUserProfile profile, ArenaUserStruct entry,
                     std::function<void(int room)>)>
      setUserRank;
  // Stores the profile (the league tries again until it is stored) and answers whether it was.
  std::function<void(engine::Component& host, ArenaUserProfile profile, std::function<void(bool written)> stored)>
      setUserProfile;

  static ArenaBoardLeague Live();
};
