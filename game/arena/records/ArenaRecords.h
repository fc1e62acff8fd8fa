#pragma once
// The arena's records as the online database keeps them, each written as JSON with its members
// in declaration order; the readers take each member that is present (numbers also from their
// text) and leave the rest at zero or empty, and drop the placeholder key "null".
//
//   engine::database::Json entry = ToDatabaseJson(ArenaUserStruct{uid, name, avatar, 10001, 10002, 500});
//   std::optional<ArenaUserProfile> profile = ReadArenaProfile(snapshot);
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/services/database/Json.h"
#include "engine/services/json/Json.h"
#include "engine/services/json/JsonField.h"
#include "engine/services/json/OrderedTable.h"
#include "game/foundation/time/DateTime.h"

// One player's entry in a room, and a row of the arena's and the matches' ranking lists.
struct ArenaUserStruct {
  std::string userID;  // the account id, also the entry's key in the room's user list
  std::string userName;
  int avatar = 0;
  int shipUsed1 = 0;  // ship ids of the two hangar slots
  int shipUsed2 = 0;
  int score = 0;  // the best arena score of the season

  ArenaUserStruct() = default;
  ArenaUserStruct(std::string id, std::string name, int avatarIndex, int ship1, int ship2, int points)
      : userID(std::move(id)),
        userName(std::move(name)),
        avatar(avatarIndex),
        shipUsed1(ship1),
        shipUsed2(ship2),
        score(points) {}

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"userID", &ArenaUserStruct::userID},
                      engine::JsonField{"userName", &ArenaUserStruct::userName},
                      engine::JsonField{"avatar", &ArenaUserStruct::avatar},
                      engine::JsonField{"shipUsed1", &ArenaUserStruct::shipUsed1},
                      engine::JsonField{"shipUsed2", &ArenaUserStruct::shipUsed2},
                      engine::JsonField{"score", &ArenaUserStruct::score}};
  }
};

// A player's arena profile at the root's "user-datas/userList/" + id.
struct ArenaUserProfile {
  std::string id;
  int creditPoints = 0;  // 100 for a profile the league makes; never read
  int arenaRank = 0;     // the level, 0 to 9
  int roomIndex = -1;    // the room of `season`; -1 none
  int season = 0;
  // -1 not placed; 0 placed in `roomIndex`; 1 and above the place reached, its prize not yet
  // taken (held in memory only: stored profiles hold -1 or 0).
  int status = -1;

  ArenaUserProfile() = default;
  ArenaUserProfile(std::string uid, int credits, int level, int room, int seasonNumber, int state)
      : id(std::move(uid)),
        creditPoints(credits),
        arenaRank(level),
        roomIndex(room),
        season(seasonNumber),
        status(state) {}

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"id", &ArenaUserProfile::id},
                      engine::JsonField{"creditPoints", &ArenaUserProfile::creditPoints},
                      engine::JsonField{"arenaRank", &ArenaUserProfile::arenaRank},
                      engine::JsonField{"roomIndex", &ArenaUserProfile::roomIndex},
                      engine::JsonField{"season", &ArenaUserProfile::season},
                      engine::JsonField{"status", &ArenaUserProfile::status}};
  }
};

// The season of one level; the dates are the decimal text of their packed UTC form.
struct ArenaRankSetup {
  std::string seasonStart;
  std::string seasonEnd;
  int seasonCount = 0;  // rises by 1 at every season reset
  int indexMap = 0;     // the season's start list among the level's

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"seasonStart", &ArenaRankSetup::seasonStart},
                      engine::JsonField{"seasonEnd", &ArenaRankSetup::seasonEnd},
                      engine::JsonField{"seasonCount", &ArenaRankSetup::seasonCount},
                      engine::JsonField{"indexMap", &ArenaRankSetup::indexMap}};
  }

  // A season from `start` lasting `minutes`.
  static ArenaRankSetup Starting(DateTime start, int minutes, int seasonCount, int indexMap);
  // Nothing when the text is no packed date.
  std::optional<DateTime> SeasonEndTime() const;
};

namespace ArenaManager {

// The ranking of one room after its season: uid to place, places 1 to `listCount`.
struct SummaryStruct {
  int listCount = 0;
  engine::OrderedTable<int> listRanks;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"listCount", &SummaryStruct::listCount},
                      engine::JsonField{"listRanks", &SummaryStruct::listRanks}};
  }
};

}  // namespace ArenaManager

// A record as the database client takes it.
template <class Record>
engine::database::Json ToDatabaseJson(const Record& record) {
  return engine::database::Json::parse(engine::ToJson(record));
}

// Nothing when the value is no object.
std::optional<ArenaUserStruct> ReadArenaEntry(const engine::database::Json& value);
std::optional<ArenaUserProfile> ReadArenaProfile(const engine::database::Json& value);
std::optional<ArenaRankSetup> ReadArenaRankSetup(const engine::database::Json& value);

// The entries of a user list in the order the object holds them, "null" and non-objects dropped.
std::vector<ArenaUserStruct> ReadArenaEntries(const engine::database::Json& userList);

// The placeholder of an empty list: {"null": "null"}.
engine::database::Json EmptyUserList();
// A new room of `season`: {"count": 0, "season": season, "userList": {"null": "null"}}.
engine::database::Json NewArenaRoom(int season);
