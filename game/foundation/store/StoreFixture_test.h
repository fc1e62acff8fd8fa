#pragma once
// Test support: a headless run with a fresh device store and data folder of its own, and a
// device clock the test sets (2026-03-01 12:00 local, two hours ahead of UTC).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/runtime/EngineTestSupport.h"

namespace foundation::testing {

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    auto clock = std::make_unique<engine::ManualDeviceClock>(
        engine::WallTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(10)),
        std::chrono::hours(2));
    clock_ = clock.get();
    world().SetDeviceClock(std::move(clock));
  }

  engine::World& world() { return engine_.world; }
  engine::ManualDeviceClock& clock() { return *clock_; }

 private:
  engine::testing::HeadlessEngine engine_;
  engine::ManualDeviceClock* clock_ = nullptr;
};

}  // namespace foundation::testing
