#pragma once
// Keeps every started routine and resumes each when its wait is over.
// Sleeping routines sit in time-ordered heaps and cost nothing per frame until due.
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class TimeState;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once; returns an empty handle if it ended in that step.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const { return entries_.count(handle.id) != 0; }
  std::size_t Count() const { return entries_.size(); }

  // Frame phases.
  void ResumeFrame();       // timers, next-frame waits and conditions
  void ResumeFixedStep();   // after each physics step
  void ResumeEndOfFrame();  // after rendering

  // Used by the routine's awaiters.
  void Park(std::uint64_t id, RoutineWait wait);
  bool HasEnded(RoutineHandle handle) const { return !IsRunning(handle); }
  Component* OwnerOf(std::uint64_t id) const;

 private:
  struct Entry {
    Routine::Handle handle;
    Component* owner = nullptr;
    LifeMark ownerMark;
    RoutineWait wait;
    std::uint64_t parkSerial = 0;
    int parkFrame = 0;
    bool running = false;
    bool stopRequested = false;
    std::vector<std::uint64_t> waiters;
  };
  struct Parked {
    std::uint64_t id;
    std::uint64_t serial;
  };
  struct Timer {
    double due;
    std::uint64_t order;
    Parked parked;
    bool operator>(const Timer& o) const { return due != o.due ? due > o.due : order > o.order; }
  };
  using TimerHeap = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;

  void Resume(std::uint64_t id);
  void Finish(std::uint64_t id);
  void Erase(std::uint64_t id);
  Entry* Valid(const Parked& parked);
  void ResumeDueTimers(TimerHeap& heap, double now);
  void ResumeList(std::vector<Parked>& list, bool onlyFromEarlierFrames);

  const TimeState& time_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextOrder_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
  TimerHeap scaledTimers_, realTimers_;
  std::vector<Parked> nextFrame_, conditions_, endOfFrame_, fixedStep_;
};

}  // namespace engine
