#pragma once
// The embedded backend: the tree's rows in an SQLite file (WAL), so one device has the
// whole database to itself and plays offline. Opened on first use; a file that cannot be
// opened faults each request with the reason.
#include <filesystem>
#include <memory>

#include "engine/services/database/Backend.h"
#include "engine/services/database/SqliteStatement.h"

struct sqlite3;

namespace engine::database {

class SqliteBackend final : public Backend {
 public:
  // verifier: the in-process sign-in service; without one no session can be proven.
  // rules: judge every request in-process; none trusts every caller (an operator's tool).
  explicit SqliteBackend(std::filesystem::path file, SessionVerifier verifier = {},
                         std::shared_ptr<const DatabaseRules> rules = {});
  ~SqliteBackend() override;

  CallerIdentity VerifyCaller(const Caller& caller) override;
  std::vector<LeafRow> SelectSubtree(const std::string& key) override;
  std::optional<std::string> SelectRow(const std::string& key) override;
  void DeleteSubtree(const std::string& key) override;
  void DeleteRow(const std::string& key) override;
  void InsertRow(const LeafRow& row) override;
  void WriteTransaction(const std::function<void()>& work) override;
  void AnnounceChange(const std::string& key) override;
  std::vector<std::string> TakeRemoteChanges() override;
  const DatabaseRules* InProcessRules() const override { return rules_.get(); }

 private:
  sqlite3* Connection();
  SqliteStatement& Prepared(int id, const char* sql);
  void Execute(const char* sql);

  std::filesystem::path file_;
  SessionVerifier verifier_;
  std::shared_ptr<const DatabaseRules> rules_;
  sqlite3* db_ = nullptr;
  std::vector<std::unique_ptr<SqliteStatement>> statements_;
  long long dataVersion_ = -1;
};

}  // namespace engine::database
