#pragma once
// Test helpers for the stand-ins: run the main-thread queue until a condition holds.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine::testing {

// Drains the queue until done() holds or the limit passes.
inline bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    queue.Drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// What arrives within a short while, for tests that nothing more comes.
inline void PumpAWhile(MainThreadQueue& queue) {
  PumpUntil(
      queue, [] { return false; }, std::chrono::milliseconds(100));
}

}  // namespace engine::testing
