#pragma once
// A message that may come again and again (every frame, every retry, every request): said the
// first time, then only counted. The count is said when the fault is over (`Clear`), when a
// different message takes its place, and when this object goes.
//
//   RepeatedLog refreshFaults_{LogLevel::Warning};
//   refreshFaults_.Say("realtime database: cannot refresh synced data: " + error);
//   ... refreshFaults_.Clear();  // worked again
//
// Safe to use from several threads.
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class RepeatedLog {
 public:
  explicit RepeatedLog(LogLevel level = LogLevel::Warning) : level_(level) {}
  ~RepeatedLog() { Clear(); }
  RepeatedLog(const RepeatedLog&) = delete;
  RepeatedLog& operator=(const RepeatedLog&) = delete;

  // Writes the message unless it is the one said last, which is counted instead.
  void Say(std::string_view message);
  // The fault is over: the repeats of the last message are said, and it may be said again.
  void Clear();

 private:
  void SayRepeats();  // with mutex_ held

  std::mutex mutex_;
  LogLevel level_;
  std::string last_;
  int repeats_ = 0;
};

}  // namespace engine
