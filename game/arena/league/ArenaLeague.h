#pragma once
// The league's routines over the online database, run on the component that starts them (the
// arena board): reads of the open switch, setups and profiles, the score upload with its room
// search, the status check with the season reset and the room's summary, the rewards reset,
// and the developers' seeding. Answers come on the main thread; transaction functions run on
// the database client's thread and only touch their own call's state.
//
//   StartRoutine(ArenaManager::CheckLogInRank(uid, name, [](int result, auto profile, int count) { ... }));
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/foundation/time/DateTime.h"

namespace ArenaManager {

// The search's tries for a room: 14 searches, the 15th start answers -1.
inline constexpr int kRoomTries = 15;
// Real seconds between two writes of a profile, and between summary writes.
inline constexpr float kProfileRetrySeconds = 1;
inline constexpr float kSummaryRetrySeconds = 0.5f;

// False (and `ArenaConfig::IsOpen` false) without network or on a failed or empty read of
// "is-open"; true when the switch was read, `IsOpen` then its value above 0.
engine::Routine LoadRemoteConfigs(std::function<void(bool read)> answer);
// The setup of a level; none when it is absent or unreadable.
engine::Routine LoadRankSetups(int level, std::function<void(std::optional<ArenaRankSetup>)> answer);
// The player's stored profile: `read` false when the read failed, else the profile or none.
engine::Routine IECheckLogInRank(std::string uid,
                                 std::function<void(bool read, std::optional<ArenaUserProfile>)> answer);
// Writes the profile, again every second of real time (and once the device is online again)
// until a write succeeds; false at once for an id that cannot be a key.
engine::Routine SetUserProfile(ArenaUserProfile profile, std::function<void(bool written)> answer = {});
// The season end of a level; no answer when its setup is absent.
engine::Routine GetTimeSpan(int level, std::function<void(DateTime seasonEnd)> answer);

// The status check: (1, profile, count) when it worked (`status` -1 not placed, 0 placed, 1 and
// above the place reached, `count` the ranked entries of a finished room), (-1, profile, 0)
// when the room's list, the place, the level's setup or a room for the player was not to be had.
using StatusAnswer = std::function<void(int result, std::optional<ArenaUserProfile> profile, int count)>;
engine::Routine CheckLogInRank(std::string userID, std::string userName, StatusAnswer answer);

// The room's ranking, highest score first; none when nothing is listed.
engine::Routine GetRankList(ArenaUserProfile profile,
                            std::function<void(std::optional<std::vector<ArenaUserStruct>>)> answer);

// Before a place's prize is paid: the level moved by the place (`count` from the status check),
// the profile set back to not placed for the next season and written once.
engine::Routine ResetUserStatus(ArenaUserProfile profile, int count,
                                std::function<void(ArenaUserProfile, bool written)> answer);

// The score upload: the cloud backup when a best is pending, a room for the entry, the profile
// written with its room and status 0; none when no room could be had (nothing is written then).
// The pending best ("LastArenaPoints") is cleared only once the entry and the profile are in.
engine::Routine TryToUploadRankDatas(ArenaUserProfile profile, ArenaUserStruct entry,
                                     std::function<void(std::optional<ArenaUserProfile>)> answer);
// The room search: the room the entry was added to, or -1 after `kRoomTries` starts or when no
// room or setup was to be had.
engine::Routine SetUserRank(ArenaUserProfile profile, ArenaUserStruct entry, std::function<void(int room)> answer);
// The guarded cloud backup of the whole progress under the signed-in account.
void BackUpDatas(std::function<void(bool saved)> answer);

// Developers' seeding: the ten setups from the network time (the configuration applied first),
// and ten made-up players placed in level 0.
engine::Routine SetRankSetups(std::function<void(bool written)> answer = {});
engine::Routine SetUserRandom(std::function<void(int placed)> answer = {});

}  // namespace ArenaManager
