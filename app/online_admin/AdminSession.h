#pragma once
// What the operators' commands share: the usage fault, and an operator's session on the chosen
// database.
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/JsonTree.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/database/Path.h"

namespace online_admin {

namespace database = engine::database;
using engine::database::Json;

struct UsageFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An operator's session on the chosen database: requests run without a caller and without
// rules, and each waits for its answer.
class Session {
 public:
  Session(const std::filesystem::path& dataDirectory, const std::optional<std::string>& connection)
      : settings_{dataDirectory, connection, {}}, client_(database::OpenBackend(settings_), mainThread_) {}

  template <class T>
  const database::Task<T>& Wait(const database::Task<T>& task) {
    while (!task.IsCompleted()) {
      mainThread_.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mainThread_.Drain();
    if (task.Status() != database::TaskStatus::Finished)
      throw database::DatabaseError(task.IsCanceled() ? "the request was cancelled" : task.Error());
    return task;
  }
  void Set(const std::string& path, const Json& value) { Wait(client_.Ref(path).SetRawJson(value.dump())); }
  Json Get(const std::string& path) { return Wait(client_.Ref(path).Get()).Result().Value(); }
  // The node from the stored leaves that read back, the path of each one that does not (a
  // damaged value) in damaged: an operator still sees the rest of a record.
  Json GetSoundLeaves(const std::string& path, std::vector<std::string>& damaged) {
    const database::Path node(path);
    return database::BuildTreeOfSoundLeaves(node, database::OpenBackend(settings_)->SelectSubtree(node.StorageKey()),
                                            damaged);
  }
  database::Client& client() { return client_; }

 private:
  database::DatabaseSettings settings_;
  engine::MainThreadQueue mainThread_;
  database::Client client_;
};

}  // namespace online_admin
