/*
 * Runs coroutines on behalf of components. Start files a routine in entries_ and resumes it; a
 * co_await that suspends calls Park, which queues a ticket of id and serial under the kind of
 * wait. The frame phases take those queues, skip tickets whose serial is out of date and resume
 * the rest, while Finish and Erase end a routine and wake whoever waited on it. Ending one never
 * searches the queues: a ticket left behind simply fails Valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Returning normally sends the coroutine on to its final suspend point, so the error is logged
// here and does not reach Resume's caller.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown error");
  }
}

bool Routine::promise_type::Awaiter::await_ready() const {
  // A child that ended in its first step lets the parent go straight on. Every other wait
  // suspends, even one of zero seconds.
  return wait.kind == RoutineWait::Kind::Routine && promise->scheduler->HasEnded(wait.other);
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<>) const {
  promise->scheduler->Park(promise->id, wait);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
  Component* owner = scheduler->OwnerOf(id);
  RoutineHandle started = owner ? scheduler->Start(*owner, std::move(child)) : RoutineHandle{};
  return {this, {RoutineWait::Kind::Routine, 0, {}, started}};
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, entry] : entries_) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  std::uint64_t id = nextId_++;
  // Set before Resume, since the first step may already co_await and reach the scheduler through
  // its promise.
  handle.promise().scheduler = this;
  handle.promise().id = id;
  Entry& entry = entries_[id];
  entry.handle = handle;
  entry.owner = &owner;
  entry.ownerMark = owner.lifeMark();
  byOwner_[&owner].push_back(id);
  ++owner.routineCount_;
  Resume(id);
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

Component* RoutineScheduler::OwnerOf(std::uint64_t id) const {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : it->second.owner;
}

void RoutineScheduler::Park(std::uint64_t id, RoutineWait wait) {
  Entry& entry = entries_.at(id);
  entry.wait = std::move(wait);
  entry.parkFrame = time_.frameCount();
  // The new serial makes this the routine's one valid ticket. From a fresh start, Resume takes the
  // count from 0 to 1, Park to 2 and the next Resume to 3, so a ticket still holding 2 is ignored.
  Parked parked{id, ++entry.parkSerial};
  switch (entry.wait.kind) {
    case RoutineWait::Kind::NextFrame: nextFrame_.push_back(parked); break;
    case RoutineWait::Kind::ScaledSeconds:
      scaledTimers_.push({time_.time() + entry.wait.seconds, nextOrder_++, parked});
      break;
    case RoutineWait::Kind::RealSeconds:
      realTimers_.push({time_.realtimeSinceStartup() + entry.wait.seconds, nextOrder_++, parked});
      break;
    case RoutineWait::Kind::Condition: conditions_.push_back(parked); break;
    case RoutineWait::Kind::EndOfFrame: endOfFrame_.push_back(parked); break;
    case RoutineWait::Kind::FixedStep: fixedStep_.push_back(parked); break;
    // at() finds the child because await_ready has just seen it running.
    case RoutineWait::Kind::Routine: entries_.at(entry.wait.other.id).waiters.push_back(id); break;
  }
}

void RoutineScheduler::Resume(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  // The owner pointer may dangle once the component is gone, so the mark is asked before it is
  // followed, here and in Erase.
  if (!entry.ownerMark.alive()) {
    Erase(id);
    return;
  }
  ++entry.parkSerial;  // whatever it waited on is spent
  entry.running = true;
  entry.handle.resume();
  Entry& after = entries_.at(id);  // the map may have grown while it ran
  after.running = false;
  if (after.stopRequested || after.handle.done()) Finish(id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
  // Taken out first, so Erase finds no waiters to put off and they go on within this same call.
  std::vector<std::uint64_t> waiters = std::move(entries_.at(id).waiters);
  Erase(id);
  for (std::uint64_t waiter : waiters) Resume(waiter);
}

void RoutineScheduler::Erase(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.handle.destroy();
  if (it->second.ownerMark.alive()) --it->second.owner->routineCount_;
  auto owned = byOwner_.find(it->second.owner);
  if (owned != byOwner_.end()) {
    std::erase(owned->second, id);
    if (owned->second.empty()) byOwner_.erase(owned);
  }
  std::vector<std::uint64_t> waiters = std::move(it->second.waiters);
  entries_.erase(it);
  // Whoever waited on a stopped routine goes on next frame.
  for (std::uint64_t waiter : waiters)
    if (auto w = entries_.find(waiter); w != entries_.end()) {
      // With this frame's number on it, ResumeList holds the waiter back until the next frame.
      w->second.parkFrame = time_.frameCount();
      nextFrame_.push_back({waiter, ++w->second.parkSerial});
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  if (it->second.running) {
    it->second.stopRequested = true;  // ended once it suspends
    return;
  }
  Erase(handle.id);
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;  // most components never start one
  auto owned = byOwner_.find(&owner);
  if (owned == byOwner_.end()) return;
  // A copy, because Erase edits the owner's list and drops it once empty.
  std::vector<std::uint64_t> ids = owned->second;
  for (std::uint64_t id : ids) Stop({id});
}

RoutineScheduler::Entry* RoutineScheduler::Valid(const Parked& parked) {
  auto it = entries_.find(parked.id);
  if (it == entries_.end() || it->second.parkSerial != parked.serial) return nullptr;
  return &it->second;
}

void RoutineScheduler::ResumeDueTimers(TimerHeap& heap, double now) {
  const int frame = time_.frameCount();
  // Collected before any is resumed, so timers set by the resumed routines do not feed the loop
  // below. Valid is asked again before each Resume because one routine may stop another.
  std::vector<Parked> due;
  std::vector<Timer> parkedThisFrame;  // a wait never ends in the frame it began
  while (!heap.empty() && TimeState::Reached(now, heap.top().due)) {
    Timer timer = heap.top();
    heap.pop();
    Entry* entry = Valid(timer.parked);
    if (!entry) continue;
    if (entry->parkFrame >= frame) parkedThisFrame.push_back(timer);
    else due.push_back(timer.parked);
  }
  for (const Timer& t : parkedThisFrame) heap.push(t);
  for (const Parked& p : due)
    if (Valid(p)) Resume(p.id);
}

void RoutineScheduler::ResumeList(std::vector<Parked>& list, bool onlyFromEarlierFrames) {
  const int frame = time_.frameCount();
  std::vector<Parked> batch;
  // Swapped out so that a routine parking again lands in a fresh list and waits for the next call.
  batch.swap(list);
  std::vector<Parked> keep;
  for (const Parked& p : batch) {
    Entry* entry = Valid(p);
    if (!entry) continue;
    if (onlyFromEarlierFrames && entry->parkFrame >= frame) {
      keep.push_back(p);
      continue;
    }
    if (entry->wait.kind == RoutineWait::Kind::Condition && !entry->wait.until()) {
      // The condition's own code may have stopped the routine.
      if (Valid(p)) keep.push_back(p);
      continue;
    }
    Resume(p.id);
  }
  // Anything parked while this batch ran is already in `list`; keep the older ones first.
  keep.insert(keep.end(), list.begin(), list.end());
  list.swap(keep);
}

void RoutineScheduler::ResumeFrame() {
  ResumeDueTimers(scaledTimers_, time_.time());
  ResumeDueTimers(realTimers_, time_.realtimeSinceStartup());
  ResumeList(nextFrame_, true);
  ResumeList(conditions_, true);
}

// No frame test here: several physics steps can fall in one frame, and each resumes what was
// parked before it.
void RoutineScheduler::ResumeFixedStep() { ResumeList(fixedStep_, false); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endOfFrame_, false); }

}  // namespace engine
