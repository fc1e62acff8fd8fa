#pragma once
// The realtime database client: one worker thread carries out the requests in the order
// they were made, over the embedded or the shared backend. Every request answers through a
// Task that completes on the worker; continuations and listeners run on the main thread.
//
// Offline (after GoOffline), requests wait until GoOnline, except reads of synced paths,
// which answer from the synced copy unless a waiting write touches them.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RepeatedLog.h"
#include "engine/services/database/Backend.h"
#include "engine/services/database/Caller.h"
#include "engine/services/database/FaultInjector.h"
#include "engine/services/database/PushKey.h"
#include "engine/services/database/Reference.h"
#include "engine/services/database/Task.h"
#include "engine/services/database/TreeStore.h"
#include "engine/services/database/WatchSet.h"

namespace engine::database {

enum class DependencyStatus { Available };

struct ClientOptions {
  std::shared_ptr<FaultInjector> faults;  // tests only
  const DeviceClock* clock = nullptr;     // dates push keys; must outlive the client (system clock when null)
  std::chrono::milliseconds changePollInterval{20};  // how often other clients' writes are looked for
};

class Client {
 public:
  Client(std::unique_ptr<Backend> backend, MainThreadQueue& mainThread, ClientOptions options = {});
  ~Client();  // cancels the requests still waiting
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  Reference Root();
  Reference Ref(std::string_view path);

  // This platform has nothing to install; it answers Available on the worker.
  Task<DependencyStatus> CheckDependencies();
  void GoOnline();
  void GoOffline();
  bool IsOnline() const;
  // The identity carried by every request made from now on (the sign-in service sets it).
  void SetCaller(Caller caller);
  void RemoveListener(ListenerId id);

 private:
  friend class Query;
  friend class Reference;

  enum class JobKind { Read, Write, Refresh, Local };
  struct Job {
    JobKind kind;
    Path path;
    std::function<void()> run;
    std::function<void(const Json&)> answerFrom;  // reads: answer from a known value of the node
    std::function<void(std::string)> fault;
    std::function<void()> cancel;
    std::chrono::steady_clock::time_point due;
  };

  Task<Snapshot> Get(const Path& path, const QueryParams& query);
  Task<void> Write(const Path& path, std::function<std::vector<Change>()> changes);
  Task<TransactionResult> Transact(const Path& path, TransactionHandler handler);
  void KeepSynced(const Path& path, bool synced);
  ListenerId Listen(const Path& path, const QueryParams& query, EventKind kind, SnapshotHandler handler);
  std::string NextPushKey() { return pushKeys_.Next(); }

  template <class T>
  Job MakeJob(JobKind kind, const Path& path, const Promise<T>& promise, std::function<void()> run);
  Job RefreshJob(const Path& path);  // reads a synced path again, with mutex_ held
  void Submit(Job job);
  void Enqueue(Job job);  // with mutex_ held
  Caller CurrentCaller() const;

  void WorkerLoop();
  // With mutex_ held: the first job that may run now, or the time to look again.
  std::optional<Job> TakeRunnable(std::chrono::steady_clock::time_point now,
                                  std::chrono::steady_clock::time_point& wake);
  void Execute(Job& job);
  void PollRemoteChanges();
  void RunTransaction(const Path& path, const Caller& caller, const TransactionHandler& handler,
                      const Promise<TransactionResult>& promise);
  // Reads the synced paths affected by changes and hands out their events.
  void Refresh(const std::vector<Path>& changed);
  void Post(Events events);

  TreeStore store_;
  MainThreadQueue& mainThread_;
  ClientOptions options_;
  SystemDeviceClock systemClock_;
  PushKeyGenerator pushKeys_;
  RepeatedLog refreshFaults_{LogLevel::Warning};  // said once while refreshes keep failing

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> jobs_;  // in request order
  WatchSet watches_;
  Caller caller_;
  ListenerId nextListener_ = 1;
  bool online_ = true;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine::database
