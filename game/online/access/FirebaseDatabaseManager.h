#pragma once
// The one gateway through which the game reads, writes and deletes online nodes:
//
//   FirebaseDatabaseManager::Instance()->UploadDatabase("Data-Users/" + uid, json, [](bool done) { ... });
//   FirebaseDatabaseManager::Instance()->DownloadDatabase(path, [](std::optional<Snapshot> node) { ... });
//
// Every request answers exactly once, on the main thread, in a later frame than the call
// (except the answers without network, which come inside the call): a write or delete true
// when it finished, false when it faulted, was cancelled or found no network; a read its
// snapshot (a missing node is a snapshot without value) or none. A request that does not
// complete within `timeOutSeconds` (real time) answers false or none then, and its late
// completion is dropped. The manager exists from first use and lives across scenes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/Client.h"
#include "game/foundation/debug/Singleton.h"

class FirebaseDatabaseManager : public Singleton<FirebaseDatabaseManager> {
 public:
  using Snapshot = engine::database::Snapshot;
  using WriteAnswer = std::function<void(bool done)>;
  using ReadAnswer = std::function<void(std::optional<Snapshot> node)>;

  // True when the device reports any internet reachability.
  static bool CanActive();

  void UploadDatabase(const std::string& path, const std::string& jsonValue, WriteAnswer onComplete = {});
  void UploadDatabaseObj(const std::string& path, engine::database::PlainValue obj, WriteAnswer onComplete = {});
  void DeleteDatabase(const std::string& path, WriteAnswer onComplete = {});
  // Runs the change on the node's current value in one transaction; true when it committed,
  // false when the change aborted, the server refused it or it faulted.
  void TransactDatabase(const std::string& path, engine::database::TransactionHandler change,
                        WriteAnswer onComplete = {});
  // Reads mark their path as kept synced first.
  void DownloadDatabase(const std::string& path, ReadAnswer onComplete = {});
  // The last `limited` children of path by child `property` (the highest values).
  void DownloadDatabaseQueryRank(const std::string& path, const std::string& property, int limited,
                                 ReadAnswer onComplete = {});
  // Ordered by `property` from (score, key) on, the first `limited`; or up to it, the last.
  void DownloadDatabaseQueryRankStartAt(const std::string& path, int score, const std::string& key,
                                        const std::string& property, int limited, ReadAnswer onComplete = {});
  void DownloadDatabaseQueryRankEndAt(const std::string& path, int score, const std::string& key,
                                      const std::string& property, int limited, ReadAnswer onComplete = {});
  // The client's reference, for callers that attach listeners themselves; none without a client.
  std::optional<engine::database::Reference> Query(const std::string& path);
  // Detaches a listener attached on such a reference (nothing without a client).
  void RemoveListener(engine::database::ListenerId id);

  float timeOutSeconds = 20;

  void Awake() override;
  void Update() override;

 private:
  // One request's answer: given once, by its completion or by the time-out.
  struct Pending {
    double deadline = 0;
    std::function<void()> onTimeOut;
    bool answered = false;
  };
  std::shared_ptr<Pending> Track(std::function<void()> onTimeOut);
  void Write(const std::string& path, std::function<engine::database::Task<void>(engine::database::Reference)> request,
             bool checkDependencies, WriteAnswer onComplete);
  void Read(const engine::database::Query& query, ReadAnswer onComplete);
  using QueryShape = std::function<engine::database::Query(engine::database::Reference)>;
  // Reads the query shaped on path's reference; none at once without a client or network.
  void ReadShaped(const std::string& path, const QueryShape& shape, ReadAnswer onComplete);
  // Ordered by property from (score, key) on, the first `limited`, or up to it, the last.
  void ReadRange(const std::string& path, int score, const std::string& key, const std::string& property, int limited,
                 bool fromBound, ReadAnswer onComplete);
  engine::database::Client* Client() const;

  std::vector<std::shared_ptr<Pending>> pending_;
};
