/*
 * Turns calls from other threads into jobs that a single worker thread runs against the store. A
 * request captures its caller and a promise, passes through Submit and Enqueue into jobs_, and is
 * picked by TakeRunnable once it is due and the client is online or can answer it locally. Reads,
 * writes and remote changes update the watched copies, and the resulting events are posted to the
 * main thread's queue. mutex_ guards the queue, the watches, the caller and the online and
 * stopping flags, and is released while a job or a poll uses the storage.
 */
#include "engine/services/database/Client.h"

#include <algorithm>

#include "engine/services/database/JsonTree.h"

namespace engine::database {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The returned function keeps a reference to clock, so the clock must live as long as the key
// generator that calls it.
PushKeyGenerator::MillisecondClock Milliseconds(const DeviceClock& clock) {
  return [&clock] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.UtcNow().time_since_epoch()).count();
  };
}

}  // namespace

// Members are initialised in the order the class declares them: options_ and systemClock_ exist
// before pushKeys_ takes a clock from them, and worker_ comes last because its loop uses the other
// members at once.
Client::Client(std::unique_ptr<Backend> backend, MainThreadQueue& mainThread, ClientOptions options)
    : store_(std::move(backend)),
      mainThread_(mainThread),
      options_(std::move(options)),
      pushKeys_(Milliseconds(options_.clock ? *options_.clock : systemClock_)),
      worker_([this] { WorkerLoop(); }) {}

Client::~Client() {
  {
    // Set under the lock so that the worker cannot miss it between testing stopping_ and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // A job already running finishes first. After the join the worker no longer touches jobs_, so
  // what is left can be cancelled without the lock.
  worker_.join();
  for (auto& job : jobs_) job.cancel();
}

Reference Client::Root() { return Reference(*this, Path()); }

Reference Client::Ref(std::string_view path) { return Reference(*this, Path(path)); }

void Client::GoOnline() {
  std::lock_guard lock(mutex_);
  if (online_) return;
  online_ = true;
  // Catch up on whatever changed while the client was away.
  Enqueue(RefreshJob(Path()));
}

// A job the worker has already taken still runs to its end; only those in the queue are held back.
void Client::GoOffline() {
  std::lock_guard lock(mutex_);
  online_ = false;
}

bool Client::IsOnline() const {
  std::lock_guard lock(mutex_);
  return online_;
}

void Client::SetCaller(Caller caller) {
  std::lock_guard lock(mutex_);
  caller_ = std::move(caller);
}

Caller Client::CurrentCaller() const {
  std::lock_guard lock(mutex_);
  return caller_;
}

Task<DependencyStatus> Client::CheckDependencies() {
  Promise<DependencyStatus> promise(mainThread_);
  std::lock_guard lock(mutex_);
  // Goes straight to Enqueue, past the injected faults, and as a Local job it also runs offline.
  Enqueue(MakeJob(JobKind::Local, Path(), promise, [promise] { promise.Finish(DependencyStatus::Available); }));
  return promise.GetTask();
}

template <class T>
Client::Job Client::MakeJob(JobKind kind, const Path& path, const Promise<T>& promise, std::function<void()> run) {
  return Job{kind,
             path,
             std::move(run),
             nullptr,
             [promise](std::string error) { promise.Fault(std::move(error)); },
             [promise] { promise.Cancel(); },
             SteadyClock::now()};
}

// No promise waits for a refresh, so a failure goes to the log and a cancellation does nothing. A
// success clears the log's state, so the next failure counts as a new one.
Client::Job Client::RefreshJob(const Path& path) {
  return Job{
      JobKind::Refresh,
      path,
      [this, path] {
        Refresh({path});
        refreshFaults_.Clear();
      },
      nullptr,
      [this](std::string error) { refreshFaults_.Say("realtime database: cannot refresh synced data: " + error); },
      [] {},
      SteadyClock::now()};
}

// Applies an injected fault before the job is queued. Fail and Cancel only replace what the job
// runs, so it still waits its turn, while NeverAnswer drops it and leaves its task pending.
void Client::Submit(Job job) {
  const Fault fault = options_.faults ? options_.faults->For(job.path) : Fault{};
  switch (fault.kind) {
    case FaultKind::None: break;
    case FaultKind::NeverAnswer: return;
    case FaultKind::Fail: job.run = [fail = job.fault] { fail("injected failure"); }; break;
    case FaultKind::Cancel: job.run = job.cancel; break;
  }
  // Otherwise an offline read could answer from the synced copy and bypass the fault.
  if (fault.kind != FaultKind::None) job.answerFrom = nullptr;
  job.due += fault.latency;
  std::lock_guard lock(mutex_);
  Enqueue(std::move(job));
}

// With mutex_ held.
void Client::Enqueue(Job job) {
  if (stopping_) {
    job.cancel();
    return;
  }
  jobs_.push_back(std::move(job));
  wake_.notify_all();
}

Task<Snapshot> Client::Get(const Path& path, const QueryParams& query) {
  Promise<Snapshot> promise(mainThread_);
  // Taken when the request is made, not when it runs: a later SetCaller does not change the
  // identity of requests already waiting.
  const Caller caller = CurrentCaller();
  auto answer = [promise, query, key = path.Key()](const Json& node) {
    promise.Finish(Snapshot(key, RunQuery(node, query)));
  };
  Job job = MakeJob(JobKind::Read, path, promise, [this, path, caller, answer] {
    // Reads the whole node and applies the query afterwards, so the same value can also update the
    // watches.
    const Json node = store_.Read(caller, path);
    Events events;
    {
      std::lock_guard lock(mutex_);
      watches_.Update(path, node, events);
    }
    // Events are posted before the task is finished, so listeners are queued ahead of the
    // continuations of this read.
    Post(std::move(events));
    answer(node);
  });
  job.answerFrom = answer;
  Submit(std::move(job));
  return promise.GetTask();
}

Task<void> Client::Write(const Path& path, std::function<std::vector<Change>()> changes) {
  Promise<void> promise(mainThread_);
  const Caller caller = CurrentCaller();
  Submit(MakeJob(JobKind::Write, path, promise, [this, caller, promise, changes = std::move(changes)] {
    const auto made = changes();
    store_.Apply(caller, made);
    std::vector<Path> changed;
    for (const auto& change : made) changed.push_back(change.path);
    // The synced copies are brought up to date before the task finishes, so whoever waits for the
    // write finds them current. The list holds just the paths written.
    Refresh(changed);
    promise.Finish();
  }));
  return promise.GetTask();
}

Task<TransactionResult> Client::Transact(const Path& path, TransactionHandler handler) {
  Promise<TransactionResult> promise(mainThread_);
  const Caller caller = CurrentCaller();
  Submit(MakeJob(JobKind::Write, path, promise, [this, path, caller, promise, handler = std::move(handler)] {
    RunTransaction(path, caller, handler, promise);
  }));
  return promise.GetTask();
}

void Client::RunTransaction(const Path& path, const Caller& caller, const TransactionHandler& handler,
                            const Promise<TransactionResult>& promise) {
  Json local;
  {
    std::lock_guard lock(mutex_);
    local = watches_.Cached(path).value_or(Json());
  }
  // The first run works on the synced copy (null when there is none). Its outcome stands
  // when the database still holds that copy; otherwise the handler runs again on the
  // current value, inside the storage's transaction, and again after every conflict.
  Json localValue = local;
  // Runs on the worker without mutex_. With a synced 5 and a handler that adds 1, localValue
  // becomes 6: if the storage still holds 5, 6 is written; if it holds 7, the handler runs again
  // and 8 is written.
  const TransactionOutcome localOutcome = handler(localValue);
  TransactionResult result;
  store_.Transact(caller, path, [&](const Json& current) -> std::optional<Json> {
    // Each attempt starts from fresh copies, since the storage may run this function again after a
    // conflict.
    Json value = current;
    TransactionOutcome outcome = localOutcome;
    if (current == local) {
      value = localValue;
    } else {
      outcome = handler(value);
    }
    if (outcome == TransactionOutcome::Abort) {
      // An abort writes nothing and reports the value the storage holds, not what the handler made
      // of it.
      result = TransactionResult{false, Snapshot(path.Key(), current)};
      return std::nullopt;
    }
    value = Normalize(value);
    result = TransactionResult{true, Snapshot(path.Key(), value)};
    return value;
  });
  if (result.committed) Refresh({path});
  promise.Finish(std::move(result));
}

void Client::KeepSynced(const Path& path, bool synced) {
  std::lock_guard lock(mutex_);
  if (watches_.KeepSynced(path, synced)) Enqueue(RefreshJob(path));
}

ListenerId Client::Listen(const Path& path, const QueryParams& query, EventKind kind, SnapshotHandler handler) {
  Events events;
  ListenerId id = 0;
  {
    std::lock_guard lock(mutex_);
    id = nextListener_++;
    if (watches_.AddListener(id, path, query, kind, std::move(handler), events)) Enqueue(RefreshJob(path));
  }
  Post(std::move(events));
  return id;
}

void Client::RemoveListener(ListenerId id) {
  std::lock_guard lock(mutex_);
  watches_.RemoveListener(id);
}

// Runs on the worker only. The lock is held to pick the paths and again to store each value, but
// not during the read, so callers on other threads do not wait for the storage. It reads as the
// current caller, not as the one whose request caused the refresh.
void Client::Refresh(const std::vector<Path>& changed) {
  std::vector<Path> affected;
  Caller caller;
  {
    std::lock_guard lock(mutex_);
    affected = watches_.Affected(changed);
    caller = caller_;
  }
  for (const auto& path : affected) {
    const Json value = store_.Read(caller, path);
    Events events;
    {
      std::lock_guard lock(mutex_);
      watches_.Update(path, value, events);
    }
    Post(std::move(events));
  }
}

void Client::Post(Events events) {
  for (auto& event : events) mainThread_.Post(std::move(event));
}

std::optional<Client::Job> Client::TakeRunnable(SteadyClock::time_point now, SteadyClock::time_point& wake) {
  for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
    bool runnable = online_ || it->kind == JobKind::Local;
    std::optional<Json> cached;
    if (!runnable && it->answerFrom) {
      // Offline, a synced read answers from the copy unless a waiting write comes first.
      const bool writeFirst = std::any_of(jobs_.begin(), it, [&](const Job& earlier) {
        return earlier.kind == JobKind::Write && earlier.path.Overlaps(it->path);
      });
      if (!writeFirst) cached = watches_.Cached(it->path);
      runnable = cached.has_value();
    }
    if (!runnable) continue;
    // A job that is not yet due is passed over rather than waited for, so later jobs may overtake
    // it. The earliest due time goes back through wake.
    if (it->due > now) {
      wake = std::min(wake, it->due);
      continue;
    }
    Job job = std::move(*it);
    jobs_.erase(it);
    // Answers from the copy alone, with no storage read and no update of the watches.
    if (cached) job.run = [answer = std::move(job.answerFrom), value = std::move(*cached)] { answer(value); };
    return job;
  }
  return std::nullopt;
}

void Client::WorkerLoop() {
  auto nextPoll = SteadyClock::now();
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const auto now = SteadyClock::now();
    auto wake = SteadyClock::time_point::max();
    // Runnable jobs come before polling, so a poll happens only when none is ready.
    if (auto job = TakeRunnable(now, wake)) {
      lock.unlock();
      Execute(*job);
      lock.lock();
      continue;
    }
    if (online_ && !watches_.Empty()) {
      if (now >= nextPoll) {
        lock.unlock();
        PollRemoteChanges();
        lock.lock();
        // Counted from before the poll: with an interval of 20 ms, a poll that took 5 ms is
        // followed by the next after 15.
        nextPoll = now + options_.changePollInterval;
        continue;
      }
      wake = std::min(wake, nextPoll);
    }
    // The maximum means that nothing is scheduled, so only a notification can bring work. Early
    // wake-ups do no harm, as the loop looks at everything again.
    if (wake == SteadyClock::time_point::max()) {
      wake_.wait(lock);
    } else {
      wake_.wait_until(lock, wake);
    }
  }
}

void Client::PollRemoteChanges() {
  try {
    Refresh(store_.TakeRemoteChanges());
  } catch (const std::exception&) {
    // The storage is unreachable; the next request reports why, and the next poll tries again.
  }
}

// Keeps a storage error from ending the worker thread: it becomes the fault of this one job, and
// the loop goes on.
void Client::Execute(Job& job) {
  try {
    job.run();
  } catch (const std::exception& error) {
    job.fault(error.what());
  }
}

}  // namespace engine::database
