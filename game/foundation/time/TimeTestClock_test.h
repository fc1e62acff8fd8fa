#pragma once
// Test support: a headless run whose device clock the test sets by hand.
#include <chrono>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/runtime/EngineTestSupport.h"

namespace foundation::testing {

// A UTC instant from calendar fields.
inline engine::WallTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  using namespace std::chrono;
  return engine::WallTime(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s));
}

struct ManualClockRun {
  engine::testing::HeadlessEngine run;
  engine::ManualDeviceClock* clock = nullptr;

  ManualClockRun() {
    auto manual = std::make_unique<engine::ManualDeviceClock>();
    clock = manual.get();
    run.world.SetDeviceClock(std::move(manual));
  }
  // Sets the clock to the local calendar time given, in a fixed zone `offsetHours` ahead of UTC.
  void SetLocal(int offsetHours, int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    clock->SetOffset(std::chrono::hours(offsetHours));
    clock->Set(Utc(y, mo, d, h, mi, s) - std::chrono::hours(offsetHours));
  }
};

}  // namespace foundation::testing
