#include "game/online/boards/OlderSave.h"

#include <utility>

#include "game/foundation/store/JsonParse.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"

engine::Routine ReadOlderSave(std::string gamesId, float seconds, std::shared_ptr<OlderSave> out) {
  using Snapshot = FirebaseDatabaseManager::Snapshot;
  if (!OnlinePaths::IsAccountKey(gamesId)) {
    out->answered = true;
    co_return;
  }
  auto read = std::make_shared<AwaitAnswer::Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(OnlinePaths::kBackupDatas + gamesId, AwaitAnswer::Filling(read));
  co_await AwaitAnswer::Await<std::optional<Snapshot>>(read, seconds);
  out->answered = read->done;
  if (!read->value || !read->value->Exists()) co_return;
  if (engine::JsonResult<DataStruct> parsed = JsonParse::FromJson<DataStruct>(read->value->RawJson()))
    out->record = std::move(*parsed.value);
}
