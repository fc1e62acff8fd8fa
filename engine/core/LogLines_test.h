#pragma once
// The log lines written while this object lives, for tests that read what was said.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogLines {
 public:
  LogLines() : previous_(Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}
  ~LogLines() { Log::SetSink(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // How many lines hold the text.
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace engine::testing
