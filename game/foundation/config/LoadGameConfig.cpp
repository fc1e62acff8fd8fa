/*
 * Fetches the configuration node through a replaceable reader and applies it. GetGameConfig first
 * settles the cases that need no request, then passes the reader a callback that parses the raw
 * JSON, calls ReplaceDatas and reports the outcome. The reader is kept in RunState, so an
 * installed one belongs to the run.
 */
#include "game/foundation/config/LoadGameConfig.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/database/Client.h"
#include "engine/services/json/JsonText.h"
#include "game/foundation/config/ConfigStruct.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/time/Network.h"

namespace {

void ReadThroughEngineClient(std::string_view path, LoadGameConfig::NodeAnswer answer) {
  engine::database::Client* client = engine::World::Current().services().Find<engine::database::Client>();
  if (!client) {
    engine::Log::Warning("the game configuration cannot be read: no database client is registered");
    answer(std::nullopt);
    return;
  }
  client->Ref(path).Get().Then(
      [answer = std::move(answer)](const engine::database::Task<engine::database::Snapshot>& task) {
        // The result is read from a finished task only; other states count as a failed read.
        if (task.Status() != engine::database::TaskStatus::Finished) return answer(std::nullopt);
        answer(task.Result().RawJson());
      });
}

struct ReaderState {
  LoadGameConfig::NodeReader reader = ReadThroughEngineClient;
};

// The callback may be empty, as it is by default in GetGameConfig.
void Answer(const std::function<void(bool)>& success, bool loaded) {
  if (success) success(loaded);
}

}  // namespace

void LoadGameConfig::SetNodeReader(NodeReader reader) {
  foundation::RunState<ReaderState>().reader = std::move(reader);
}

void LoadGameConfig::GetGameConfig(std::function<void(bool)> success) {
  if (!GameConfig::Current().isEmpty) return Answer(success, true);
  if (!Network::InternetAccess()) return Answer(success, false);
  // `success` is captured by value because the answer may come after GetGameConfig has returned.
  foundation::RunState<ReaderState>().reader("GameConfig", [success](std::optional<std::string> rawJson) {
    if (!rawJson) return Answer(success, false);
    // An absent node reads as null: nothing is published yet, which is no fault of the record.
    const engine::JsonResult<engine::JsonValue> node = engine::ParseJsonText(*rawJson);
    // Text that does not parse skips this return and goes on to the record parse.
    if (node && node.value->is_null()) return Answer(success, false);
    const engine::JsonResult<ConfigStruct> config = JsonParse::FromJson<ConfigStruct>(*rawJson);
    if (!config) {
      engine::Log::Warning("the game configuration node is not a configuration record: " + config.error);
      return Answer(success, false);
    }
    // Applied before the answer, so the callback already finds the new values in GameConfig.
    config.value->ReplaceDatas();
    Answer(success, true);
  });
}
