#pragma once
// The reads of the match data that the lobby and the room board share: a stored record by its
// path, a match participant from the public profile and the match progress, and the draw of a
// match's opponents from the records stored for a rank and map.
//
//   auto master = std::make_shared<AwaitAnswer::Answer<std::optional<PVP::Player>>>();
//   co_await MatchReads::ReadPlayer(room.master.value_or(""), master);
//   if (master->value) card.Setup(master->value);
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/records/match/PvpRecords.h"

namespace MatchReads {

// Reads `path` as a record; none when the read fails, nothing is stored there or it is no such
// record. `out` is done once the database answered.
template <class Record>
engine::Routine ReadRecord(std::string path, std::shared_ptr<AwaitAnswer::Answer<std::optional<Record>>> out) {
  auto read = std::make_shared<AwaitAnswer::Answer<std::optional<FirebaseDatabaseManager::Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(path, AwaitAnswer::Filling(read));
  engine::WaitUntil answered{[read] { return read->done; }};
  co_await answered;
  if (read->value && read->value->Exists())
    if (engine::JsonResult<Record> parsed = JsonParse::FromJson<Record>(read->value->RawJson()))
      out->value = std::move(*parsed.value);
  out->done = true;
}

// The participant a public profile shows (name, avatar, the two ships and drones in use); rank
// and level 0. None without a profile.
std::optional<PVP::Player> FromProfile(const std::string& playerId, const std::optional<ProfileStruct>& profile);

// Reads the public profile of `playerId`, then its match progress for the rank and level (0
// without one). None when the profile is missing or the id cannot be an account key (then
// nothing is read); `out` is done once the reads answered.
engine::Routine ReadPlayer(std::string playerId, std::shared_ptr<AwaitAnswer::Answer<std::optional<PVP::Player>>> out);

// Draws up to `count` opponents, uniformly, from the records of `rank` on `map`: the players'
// (never the own, none with an empty id or record), and the bots' too when the players' are
// fewer than `count`. Reads each drawn one's participant and hands both to
// GP_PVP_Manager::SetOpponents (a record whose profile is missing is dropped with it); with
// nothing drawn the match's opponents stay as they were. `drawn`, when given, receives how many
// were drawn.
engine::Routine DrawOpponents(int rank, int map, std::size_t count, std::shared_ptr<std::size_t> drawn = nullptr);

}  // namespace MatchReads
