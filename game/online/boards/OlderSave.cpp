/*
 * Downloads one save record and parses it; the two public readers differ only in the root path.
 * Read `out` after the routine ends.
 */
#include "game/online/boards/OlderSave.h"

#include <utility>

#include "game/foundation/store/JsonParse.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"

namespace {

// Strings are taken by value, as the routine outlives the caller's arguments while it waits.
engine::Routine ReadSave(std::string id, std::string root, float seconds, std::shared_ptr<OlderSave> out) {
  using Snapshot = FirebaseDatabaseManager::Snapshot;
  if (!OnlinePaths::IsAccountKey(id)) {
    // Counts as answered with no record, and no request is sent.
    out->answered = true;
    co_return;
  }
  auto read = std::make_shared<AwaitAnswer::Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(root + id, AwaitAnswer::Filling(read));
  co_await AwaitAnswer::Await<std::optional<Snapshot>>(read, seconds);
  out->answered = read->done;
  // On a timeout both flags stay false; an answer without a snapshot means the read failed.
  out->failed = read->done && !read->value;
  if (!read->value || !read->value->Exists()) co_return;
  // JSON that does not parse leaves `record` empty.
  if (engine::JsonResult<DataStruct> parsed = JsonParse::FromJson<DataStruct>(read->value->RawJson()))
    out->record = std::move(*parsed.value);
}

}  // namespace

engine::Routine ReadOlderSave(std::string gamesId, float seconds, std::shared_ptr<OlderSave> out) {
  return ReadSave(std::move(gamesId), OnlinePaths::kBackupDatas, seconds, std::move(out));
}

engine::Routine ReadCloudSave(std::string uid, float seconds, std::shared_ptr<OlderSave> out) {
  return ReadSave(std::move(uid), OnlinePaths::kDataUsers, seconds, std::move(out));
}
