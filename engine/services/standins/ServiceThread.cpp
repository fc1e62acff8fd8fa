#include "engine/services/standins/ServiceThread.h"

#include <chrono>

namespace engine {

ServiceThread::ServiceThread(double latencySeconds)
    : latencySeconds_(latencySeconds), worker_([this] { Loop(); }) {}

ServiceThread::~ServiceThread() {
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
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(job), std::move(cancel)});
  }
  wake_.notify_all();
}

void ServiceThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // The service's answer time: the job waits, and a stop cuts the wait short.
    const auto delay = std::chrono::duration<double>(latencySeconds_);
    if (wake_.wait_for(lock, delay, [&] { return stopping_; })) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.run();
    lock.lock();
  }
}

}  // namespace engine
