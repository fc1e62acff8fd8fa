/*
 * Runs queued jobs on a worker thread, each after a latency counted in real seconds or on a shared
 * clock. Run queues a job and wakes the worker; on a clock, RunDue raises releasedUpTo_ and waits
 * on idle_ until no released job is left. mutex_ guards the queue and this state but is released
 * while a job runs, so a job may itself call Run.
 */
#include "engine/services/standins/ServiceThread.h"

#include <algorithm>
#include <chrono>

#include "engine/services/standins/AnswerClock.h"

namespace engine {

ServiceThread::ServiceThread(double latencySeconds, std::shared_ptr<AnswerClock> clock)
    : latencySeconds_(latencySeconds), clock_(std::move(clock)), worker_([this] { Loop(); }) {
  if (clock_) clock_->Join(*this);
}

ServiceThread::~ServiceThread() {
  // Leaving first keeps later clock steps away from this object. After the join no worker touches
  // jobs_, so the rest is cancelled without the lock.
  if (clock_) clock_->Leave(*this);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  for (auto& job : jobs_)
    if (job.cancel) job.cancel();
}

void ServiceThread::Run(std::function<void()> job, std::function<void()> cancel) {
  const double now = clock_ ? clock_->now() : 0;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(job), std::move(cancel), now});
  }
  wake_.notify_all();
}

void ServiceThread::Loop() {
  std::unique_lock lock(mutex_);
  if (clock_) ClockLoop(lock);
  else RealTimeLoop(lock);
}

void ServiceThread::RealTimeLoop(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // The service's answer time: the job waits, and a stop cuts the wait short.
    const auto delay = std::chrono::duration<double>(latencySeconds_);
    // The job stays queued during its wait, so a stop leaves it for the destructor to cancel.
    if (wake_.wait_for(lock, delay, [&] { return stopping_; })) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.run();
    lock.lock();
  }
}

bool ServiceThread::FrontIsDue() const {
  if (jobs_.empty()) return false;
  // As in real time, the wait starts when the job is given or when the one before it is done.
  const double waitFrom = std::max(jobs_.front().queuedAt, lastDoneAt_);
  return waitFrom + latencySeconds_ <= releasedUpTo_;
}

void ServiceThread::ClockLoop(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || FrontIsDue(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job.run();
    lock.lock();
    busy_ = false;
    ++jobsRun_;
    // This is the step's time, not the job's due time: with latency 0.5, one step of 2 seconds
    // runs only the first of two waiting jobs, and the next is due at 2.5.
    lastDoneAt_ = releasedUpTo_;
    idle_.notify_all();
  }
}

bool ServiceThread::RunDue() {
  std::unique_lock lock(mutex_);
  releasedUpTo_ = clock_->now();
  const int before = jobsRun_;
  wake_.notify_all();
  // A running job has already left the queue, so FrontIsDue alone would end the wait too early.
  idle_.wait(lock, [&] { return stopping_ || (!busy_ && !FrontIsDue()); });
  return jobsRun_ != before;
}

}  // namespace engine
