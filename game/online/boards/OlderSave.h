#pragma once
// The save an older version of the game kept under "BackupDatas/" + the games-service id:
//
//   auto older = std::make_shared<OlderSave>();
//   co_await ReadOlderSave(player.id, kStepSeconds, older);
//   if (!older->answered) ...         // no answer in time
//   else if (older->failed) ...       // the read reached no database: there may be one
//   else if (older->record) ...       // there is one
//
// An id that cannot be a key has no older save, and a record that is no save counts as none.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/store/DataStruct.h"

struct OlderSave {
  bool answered = false;
  bool failed = false;
  std::optional<DataStruct> record;
};

// Reads it, waiting at most `seconds` of real time.
engine::Routine ReadOlderSave(std::string gamesId, float seconds, std::shared_ptr<OlderSave> out);
// Reads the cloud save of the account `uid` ("Data-Users/" + uid) the same way.
engine::Routine ReadCloudSave(std::string uid, float seconds, std::shared_ptr<OlderSave> out);
