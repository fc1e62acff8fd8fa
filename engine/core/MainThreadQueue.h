#pragma once
// Work posted from worker threads, run on the main thread once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Thread-safe: may be called from any thread.
  void Post(std::function<void()> work);
  // Main thread only: runs everything posted so far, in posting order.
  // Work posted while draining runs on the next drain.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
