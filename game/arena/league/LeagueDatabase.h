#pragma once
// The league's waits on the online database, as child routines that leave their answer in a
// shared record: reads and writes through the gateway (answered on the main thread, bounded by
// its time-out), transactions straight on the client's references (kept synced), given 20 s.
//
//   auto read = std::make_shared<LeagueDatabase::Read>();
//   co_await LeagueDatabase::Get(path, read);
//   if (read->node && read->node->Exists()) ...
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/database/Reference.h"

namespace LeagueDatabase {

struct Read {
  std::optional<engine::database::Snapshot> node;  // none: the read failed
};
engine::Routine Get(std::string path, std::shared_ptr<Read> out);
// The `limit` highest children of path by their "score".
engine::Routine GetTopScores(std::string path, int limit, std::shared_ptr<Read> out);

struct Write {
  bool done = false;
};
engine::Routine Set(std::string path, std::string json, std::shared_ptr<Write> out);
engine::Routine Delete(std::string path, std::shared_ptr<Write> out);

struct Transaction {
  bool completed = false;  // finished in time, committed or not
  bool committed = false;
};
// The handler runs on the client's thread; `out` is written on the main thread.
engine::Routine Transact(std::string path, engine::database::TransactionHandler handler,
                         std::shared_ptr<Transaction> out);

}  // namespace LeagueDatabase
