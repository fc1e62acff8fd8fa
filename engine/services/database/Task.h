#pragma once
// The answer of one database request, as the game polls it each frame.
// A request completes once, on the client's worker thread: finished (with its result),
// faulted (with a message) or cancelled. Continuations run on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace engine::database {

enum class TaskStatus { Pending, Finished, Faulted, Canceled };

template <class T>
class Promise;

template <class T>
class Task {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  using Continuation = std::function<void(const Task&)>;

  TaskStatus Status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
  }
  // Finished, faulted or cancelled.
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // The result of a finished task; asking any other task is a programming error.
  template <class U = T>
  requires(!std::is_void_v<U>) const U& Result() const {
    if (Status() != TaskStatus::Finished) throw std::logic_error("database task has no result");
    return state_->result;
  }
  // What went wrong, for a faulted task.
  std::string Error() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }

  // Posts then(task) to the main-thread queue once the task completes (at once when it has).
  void Then(Continuation then) const {
    std::unique_lock lock(state_->mutex);
    if (state_->status == TaskStatus::Pending) {
      state_->continuations.push_back(std::move(then));
      return;
    }
    lock.unlock();
    Post(std::move(then));
  }

 private:
  friend class Promise<T>;

  struct State {
    explicit State(MainThreadQueue& queue) : mainThread(queue) {}
    MainThreadQueue& mainThread;
    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Pending;
    Stored result{};
    std::string error;
    std::vector<Continuation> continuations;
  };

  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void Post(Continuation then) const {
    state_->mainThread.Post([task = *this, then = std::move(then)] { then(task); });
  }

  // The continuations are posted before the lock opens, so whoever sees the task completed
  // finds them already on the main-thread queue.
  void Complete(TaskStatus status, Stored result, std::string error) const {
    std::lock_guard lock(state_->mutex);
    if (state_->status != TaskStatus::Pending) return;
    state_->result = std::move(result);
    state_->error = std::move(error);
    state_->status = status;
    for (auto& then : state_->continuations) Post(std::move(then));
    state_->continuations.clear();
  }

  std::shared_ptr<State> state_;
};

// The worker's side of a task. Completing an already completed task does nothing.
template <class T>
class Promise {
  using Stored = typename Task<T>::Stored;

 public:
  explicit Promise(MainThreadQueue& mainThread) : task_(std::make_shared<typename Task<T>::State>(mainThread)) {}

  Task<T> GetTask() const { return task_; }

  template <class U = T>
  requires(!std::is_void_v<U>) void Finish(U result) const {
    task_.Complete(TaskStatus::Finished, std::move(result), {});
  }
  template <class U = T>
  requires std::is_void_v<U>
  void Finish() const { task_.Complete(TaskStatus::Finished, {}, {}); }
  void Fault(std::string error) const { task_.Complete(TaskStatus::Faulted, {}, std::move(error)); }
  void Cancel() const { task_.Complete(TaskStatus::Canceled, {}, {}); }

 private:
  Task<T> task_;
};

}  // namespace engine::database
