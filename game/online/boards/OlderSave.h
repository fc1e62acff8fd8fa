#pragma once
// The save an older version of the game kept under "BackupDatas/" + the games-service id:
//
//   auto older = std::make_shared<OlderSave>();
//   co_await ReadOlderSave(player.id, kStepSeconds, older);
//   if (!older->answered) ...         // the read failed or did not answer in time
//   else if (older->record) ...       // there is one
//
// An id that cannot be a key has no older save, and a record that is no save counts as none;
// a read that failed is no answer, never taken for "none".
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/store/DataStruct.h"

struct OlderSave {
  bool answered = false;
  std::optional<DataStruct> record;
};

// Reads it, waiting at most `seconds` of real time.
engine::Routine ReadOlderSave(std::string gamesId, float seconds, std::shared_ptr<OlderSave> out);
// Reads the cloud save of the account `uid` ("Data-Users/" + uid) the same way.
engine::Routine ReadCloudSave(std::string uid, float seconds, std::shared_ptr<OlderSave> out);
