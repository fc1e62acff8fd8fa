#pragma once
// Shared by the animation tests: a log capture and a component that notes frame calls.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine::anim::testing {

using engine::testing::HeadlessEngine;
using Notes = std::vector<std::string>;

// Collects every logged line while it lives.
class LogCapture {
 public:
  LogCapture() : previous_(Log::SetSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); })) {}
  ~LogCapture() { Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Has(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != l.npos; });
  }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// "<frame> <what>" for the frame it happens in.
inline std::string InFrame(World& world, std::string_view what) {
  return std::to_string(world.time().frameCount()) + " " + std::string(what);
}

// Notes Update and LateUpdate of each frame, so other notes show their place in the frame.
class FrameNotes : public Component {
 public:
  explicit FrameNotes(Notes& notes) : notes_(notes) {}
  void Update() override { notes_.push_back(InFrame(world(), "Update")); }
  void LateUpdate() override { notes_.push_back(InFrame(world(), "LateUpdate")); }

 private:
  Notes& notes_;
};

}  // namespace engine::anim::testing
