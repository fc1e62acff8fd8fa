#pragma once
// Test support for the campaign's timed panels and watches: a headless run whose frames the
// test steps, on a fresh device store, with a device clock the test moves (2026-03-01 10:00).
#include <chrono>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/runtime/EngineTestSupport.h"

namespace campaign::testing {

struct ClockedRun {
  ClockedRun() {
    auto owned = std::make_unique<engine::ManualDeviceClock>(
        engine::WallTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(10)),
        std::chrono::hours(0));
    clock = owned.get();
    run.world.SetDeviceClock(std::move(owned));
  }
  void Frames(int n) { run.Frames(n); }

  engine::testing::HeadlessEngine run;
  engine::ManualDeviceClock* clock = nullptr;
};

}  // namespace campaign::testing
