/*
 * Collects log lines for as long as it lives. The constructor saves the flag and the earlier sink,
 * and the destructor puts them back, so nested captures must end in reverse order.
 */
#pragma once
// Test support: turns the logging wrapper on and collects what reaches the engine log,
// restoring both when it goes.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/debug/Debug.h"

namespace foundation::testing {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
    // Lets a test compare whole lists of lines with EXPECT_EQ.
    bool operator==(const Line&) const = default;
  };

  LogCapture() : wasOn_(Morvix::Utility::Debug::isDebugBuild) {
    Morvix::Utility::Debug::isDebugBuild = true;
    // SetSink hands back the sink it replaces.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      // Copied, because a string_view does not own its text.
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    engine::Log::SetSink(previous_);
    Morvix::Utility::Debug::isDebugBuild = wasOn_;
  }
  // The sink holds `this`; a copy would also restore the log a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
  }
  void Clear() { lines_.clear(); }

 private:
  bool wasOn_;
  engine::LogSink previous_;
  std::vector<Line> lines_;
};

}  // namespace foundation::testing
