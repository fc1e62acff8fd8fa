#pragma once
// A headless run with the social network and the analytics service played locally (answering
// at once), the device online unless a test says otherwise, and a device clock the test moves
// (2026-03-01 10:00). Events() reads back what reached the analytics log, without its times.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/standins/StandInSettings.h"

namespace analytics_testing {

class AnalyticsRun {
 public:
  // settings: the stand-ins' settings file (JSON), "{}" for every default.
  explicit AnalyticsRun(const std::string& settings = "{}") : engine_(Options(data_, settings)) {
    reachability_ = &engine_.world().services().Set(std::make_unique<engine::NetworkReachability>());
    SetOnline(true);
    auto clock = std::make_unique<engine::ManualDeviceClock>(
        engine::WallTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(10)),
        std::chrono::hours(0));
    clock_ = clock.get();
    engine_.world().SetDeviceClock(std::move(clock));
  }

  void SetOnline(bool online) {
    reachability_->SetForced(online ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  // Frames until done() holds: the services answer from their threads.
  bool Pump(const std::function<bool()>& done) { return engine::testing::FramesUntil(engine_, done); }

  // What the log holds after this frame, each line without its time; `channel` filters.
  std::vector<engine::JsonValue> Events(const std::string& channel = "") {
    engine_.Frame();
    std::vector<engine::JsonValue> events;
    for (engine::JsonValue line : engine::JsonLinesLog(data_.path() / engine::AnalyticsLog::kFileName).ReadAll()) {
      line.erase("time");
      if (channel.empty() || line["channel"] == channel) events.push_back(std::move(line));
    }
    return events;
  }
  // The names of the events of `channel`, in order.
  std::vector<std::string> Names(const std::string& channel) {
    std::vector<std::string> names;
    for (const engine::JsonValue& line : Events(channel)) names.push_back(line["name"].get<std::string>());
    return names;
  }

  // The app events, without the SDK's own launch record.
  std::vector<engine::JsonValue> AppEvents() {
    std::vector<engine::JsonValue> events;
    for (engine::JsonValue& line : Events("appEvents"))
      if (line["name"] != "activateApp") events.push_back(std::move(line));
    return events;
  }

  engine::World& world() { return engine_.world(); }
  engine::ManualDeviceClock& clock() { return *clock_; }

 private:
  static engine::EngineOptions Options(const engine::TempDirectory& data, const std::string& settings) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << settings;
    return engine::testing::HeadlessOptions(data.path());
  }

  engine::TempDirectory data_{"analytics-test"};
  engine::Engine engine_;
  engine::NetworkReachability* reachability_ = nullptr;
  engine::ManualDeviceClock* clock_ = nullptr;
};

}  // namespace analytics_testing
