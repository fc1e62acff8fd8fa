/*
 * Sends writes, transactions and reads to the engine's database client and gives the caller's
 * answer from whichever comes first, completion or time-out. Write, TransactDatabase and Read each
 * enter a Pending through Track before calling the client; completion callbacks and Update share
 * it and settle the race by its answered flag. The flag has no lock, so both must run on the main
 * thread. Time-outs fire in Update alone, so a silent request stays open while no frames run.
 * Without a client or network the answer comes inside the call and no entry is made.
 */
#include "game/online/access/FirebaseDatabaseManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/http/NetworkReachability.h"
#include "game/foundation/debug/Debug.h"

namespace {

using engine::database::DependencyStatus;
using engine::database::Task;
using engine::database::TaskStatus;

double Now() { return engine::World::Current().time().realtimeSinceStartup(); }

// A negative limit becomes 0. Cast directly, -1 would turn into the largest std::size_t and in
// effect lift the limit.
std::size_t Count(int limited) { return static_cast<std::size_t>(std::max(limited, 0)); }

}  // namespace

bool FirebaseDatabaseManager::CanActive() {
  const auto* reachability = engine::World::Current().services().Find<engine::NetworkReachability>();
  return reachability && reachability->Current() != engine::Reachability::NotReachable;
}

// Looked up afresh on each call, not cached, so a client registered later in place of another is
// picked up. Callers must handle null.
engine::database::Client* FirebaseDatabaseManager::Client() const {
  return engine::World::Current().services().Find<engine::database::Client>();
}

void FirebaseDatabaseManager::Awake() {
  if (auto* client = Client(); client && CanActive()) client->GoOnline();
}

void FirebaseDatabaseManager::Update() {
  const double now = Now();
  // An answer may start another request, so the due ones are taken out first.
  std::vector<std::shared_ptr<Pending>> due;
  // With the default 20 s, a request tracked at 100 falls due in the first frame where now is 120
  // or more. Entries already answered by their completion are dropped here too, without a call.
  std::erase_if(pending_, [&](const std::shared_ptr<Pending>& request) {
    if (request->answered) return true;
    if (request->deadline > now) return false;
    due.push_back(request);
    return true;
  });
  for (const auto& request : due) {
    // Set before the callback, so a completion that arrives from now on finds the request settled
    // and stays silent.
    request->answered = true;
    request->onTimeOut();
  }
}

// The entry is shared with the completion callbacks, which keep it alive after Update has dropped
// it. The deadline is fixed here, so changing timeOutSeconds affects later requests only.
std::shared_ptr<FirebaseDatabaseManager::Pending> FirebaseDatabaseManager::Track(std::function<void()> onTimeOut) {
  auto request = std::make_shared<Pending>();
  request->deadline = Now() + timeOutSeconds;
  request->onTimeOut = std::move(onTimeOut);
  pending_.push_back(request);
  return request;
}

void FirebaseDatabaseManager::Write(const std::string& path,
                                    std::function<Task<void>(engine::database::Reference)> request,
                                    bool checkDependencies, WriteAnswer onComplete) {
  const WriteAnswer answer = [onComplete](bool done) {
    if (onComplete) onComplete(done);
  };
  engine::database::Client* client = Client();
  if (!client || !CanActive()) return answer(false);
  // Tracked before the dependency check, so one deadline covers the check and the write together.
  const auto pending = Track([answer] { answer(false); });
  const auto issue = [pending, answer, request, reference = client->Ref(path)] {
    request(reference).Then([pending, answer](const Task<void>& task) {
      if (pending->answered) return;
      pending->answered = true;
      answer(task.Status() == TaskStatus::Finished);
    });
  };
  if (!checkDependencies) return issue();
  client->CheckDependencies().Then([pending, answer, issue](const Task<DependencyStatus>& check) {
    // After a time-out during the check the write is not issued at all. Once issued, it is not
    // cancelled by a time-out, so a false answer then does not prove that the node is unchanged.
    if (pending->answered) return;
    if (check.Status() == TaskStatus::Finished && check.Result() == DependencyStatus::Available) return issue();
    pending->answered = true;
    answer(false);
  });
}

// The JSON is captured by value because the write starts only after the dependency check, when the
// caller's string may be gone.
void FirebaseDatabaseManager::UploadDatabase(const std::string& path, const std::string& jsonValue,
                                             WriteAnswer onComplete) {
  Write(
      path, [jsonValue](engine::database::Reference node) { return node.SetRawJson(jsonValue); }, true,
      std::move(onComplete));
}

void FirebaseDatabaseManager::UploadDatabaseObj(const std::string& path, engine::database::PlainValue obj,
                                                WriteAnswer onComplete) {
  Write(
      path, [obj](engine::database::Reference node) { return node.SetValue(obj); }, false, std::move(onComplete));
}

void FirebaseDatabaseManager::DeleteDatabase(const std::string& path, WriteAnswer onComplete) {
  Write(
      path, [](engine::database::Reference node) { return node.Remove(); }, false, std::move(onComplete));
}

void FirebaseDatabaseManager::TransactDatabase(const std::string& path, engine::database::TransactionHandler change,
                                               WriteAnswer onComplete) {
  const WriteAnswer answer = [onComplete](bool done) {
    if (onComplete) onComplete(done);
  };
  engine::database::Client* client = Client();
  if (!client || !CanActive()) return answer(false);
  const auto pending = Track([answer] { answer(false); });
  client->Ref(path)
      .RunTransaction(std::move(change))
      .Then([pending, answer](const Task<engine::database::TransactionResult>& task) {
        if (pending->answered) return;
        pending->answered = true;
        // Result is read only from a finished task; a finished transaction that did not commit
        // still answers false.
        answer(task.Status() == TaskStatus::Finished && task.Result().committed);
      });
}

// Requires a client: ReadShaped, the one caller, has checked for it, and the Client() call below
// is dereferenced untested.
void FirebaseDatabaseManager::Read(const engine::database::Query& query, ReadAnswer onComplete) {
  const ReadAnswer answer = [onComplete](std::optional<Snapshot> node) {
    if (onComplete) onComplete(std::move(node));
  };
  query.KeepSynced(true);
  const auto pending = Track([answer] { answer(std::nullopt); });
  Client()->CheckDependencies().Then([pending, answer, query](const Task<DependencyStatus>& check) {
    if (pending->answered) return;
    if (check.Status() != TaskStatus::Finished || check.Result() != DependencyStatus::Available) {
      Morvix::Utility::Debug::Log("No available!");
      pending->answered = true;
      return answer(std::nullopt);
    }
    query.Get().Then([pending, answer](const Task<Snapshot>& read) {
      if (pending->answered) return;
      pending->answered = true;
      if (read.Status() != TaskStatus::Finished) return answer(std::nullopt);
      answer(read.Result());
      Morvix::Utility::Debug::Log("Resuft available!");
    });
  });
}

// The shape is called before this method returns, which is why callers may let their lambdas
// capture by reference. Storing it for later would leave those references dangling.
void FirebaseDatabaseManager::ReadShaped(const std::string& path, const QueryShape& shape, ReadAnswer onComplete) {
  if (!Client() || !CanActive()) return onComplete ? onComplete(std::nullopt) : void();
  Read(shape(Client()->Ref(path)), std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabase(const std::string& path, ReadAnswer onComplete) {
  ReadShaped(
      path, [](engine::database::Reference node) -> engine::database::Query { return node; }, std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRank(const std::string& path, const std::string& property,
                                                        int limited, ReadAnswer onComplete) {
  ReadShaped(
      path, [&](engine::database::Reference node) { return node.OrderByChild(property).LimitToLast(Count(limited)); },
      std::move(onComplete));
}

// The limit is taken on the bound's side, so the children nearest to it are kept. Among scores 5,
// 10, 20, 30, 40 and 50, with the bound at 25 and a limit of 2, StartAt gives 30 and 40, EndAt
// gives 10 and 20.
void FirebaseDatabaseManager::ReadRange(const std::string& path, int score, const std::string& key,
                                        const std::string& property, int limited, bool fromBound,
                                        ReadAnswer onComplete) {
  ReadShaped(
      path,
      [&](engine::database::Reference node) {
        const engine::database::Query ordered = node.OrderByChild(property);
        const double bound = score;  // the score is compared as a number
        return fromBound ? ordered.StartAt(bound, key).LimitToFirst(Count(limited))
                         : ordered.EndAt(bound, key).LimitToLast(Count(limited));
      },
      std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRankStartAt(const std::string& path, int score,
                                                               const std::string& key, const std::string& property,
                                                               int limited, ReadAnswer onComplete) {
  ReadRange(path, score, key, property, limited, true, std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRankEndAt(const std::string& path, int score, const std::string& key,
                                                             const std::string& property, int limited,
                                                             ReadAnswer onComplete) {
  ReadRange(path, score, key, property, limited, false, std::move(onComplete));
}

// What a caller does with the reference is not tracked: no network check and no time-out apply to
// it.
std::optional<engine::database::Reference> FirebaseDatabaseManager::Query(const std::string& path) {
  if (!Client()) return std::nullopt;
  return Client()->Ref(path);
}

void FirebaseDatabaseManager::RemoveListener(engine::database::ListenerId id) {
  if (auto* client = Client()) client->RemoveListener(id);
}
