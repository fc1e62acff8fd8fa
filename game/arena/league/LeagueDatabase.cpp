/*
 * Turns callback and task based database calls into routines that can be awaited. The four gateway
 * calls follow one pattern: the callback fills the caller's record and raises a shared flag, and
 * the routine waits on that flag. Transact polls the client's task instead and applies its own
 * deadline.
 */
#include "game/arena/league/LeagueDatabase.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/database/Client.h"
#include "game/online/access/FirebaseDatabaseManager.h"

namespace LeagueDatabase {

namespace {

constexpr double kTransactionSeconds = 20;

double RealNow() { return engine::World::Current().time().realtimeSinceStartup(); }

// The wait for a gateway answer that sets `answered`.
auto Answered(std::shared_ptr<bool> answered) {
  // The predicate holds its own reference to the flag, as does the gateway callback, so neither
  // depends on the other's lifetime.
  return engine::WaitUntil{[answered] { return *answered; }};
}

}  // namespace

engine::Routine Get(std::string path, std::shared_ptr<Read> out) {
  auto answered = std::make_shared<bool>(false);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(path, [out, answered](auto node) {
    // Stored before the flag is raised, because the waiting routine's caller reads the record once
    // the flag is seen.
    out->node = std::move(node);
    *answered = true;
  });
  auto wait = Answered(answered);
  co_await wait;
}

engine::Routine GetTopScores(std::string path, int limit, std::shared_ptr<Read> out) {
  auto answered = std::make_shared<bool>(false);
  FirebaseDatabaseManager::Instance()->DownloadDatabaseQueryRank(path, "score", limit, [out, answered](auto node) {
    out->node = std::move(node);
    *answered = true;
  });
  auto wait = Answered(answered);
  co_await wait;
}

engine::Routine Set(std::string path, std::string json, std::shared_ptr<Write> out) {
  auto answered = std::make_shared<bool>(false);
  FirebaseDatabaseManager::Instance()->UploadDatabase(path, json, [out, answered](bool done) {
    out->done = done;
    *answered = true;
  });
  auto wait = Answered(answered);
  co_await wait;
}

engine::Routine Delete(std::string path, std::shared_ptr<Write> out) {
  auto answered = std::make_shared<bool>(false);
  FirebaseDatabaseManager::Instance()->DeleteDatabase(path, [out, answered](bool done) {
    out->done = done;
    *answered = true;
  });
  auto wait = Answered(answered);
  co_await wait;
}

engine::Routine Transact(std::string path, engine::database::TransactionHandler handler,
                         std::shared_ptr<Transaction> out) {
  *out = {};
  auto* client = engine::World::Current().services().Find<engine::database::Client>();
  // The record was reset above, so leaving here reports a transaction that neither completed nor
  // committed.
  if (!client || !FirebaseDatabaseManager::CanActive()) co_return;
  const engine::database::Reference node = client->Ref(path);
  node.KeepSynced(true);
  const auto task = node.RunTransaction(std::move(handler));
  // Started at 100 s of real time, the wait gives up once the clock passes 120 s.
  const double deadline = RealNow() + kTransactionSeconds;
  engine::WaitUntil finished{[task, deadline] { return task.IsCompleted() || RealNow() > deadline; }};
  co_await finished;
  // A task still running at the deadline leaves this false. Nothing here cancels it, so the
  // handler should own whatever it captures, and a later commit goes unreported.
  out->completed = task.IsCompleted() && !task.IsFaulted() && !task.IsCanceled();
  // The result is read only from a task that finished without fault or cancellation.
  out->committed = out->completed && task.Result().committed;
}

}  // namespace LeagueDatabase
