/*
 * Writes a message that differs from the last one and counts one that equals it, under a lock.
 */
#include "engine/core/RepeatedLog.h"

namespace engine {

void RepeatedLog::Say(std::string_view message) {
  std::lock_guard lock(mutex_);
  if (message == last_) {
    ++repeats_;
    return;
  }
  // Must come before last_ changes, because the count's line quotes the old message.
  SayRepeats();
  last_ = message;
  Log::Write(level_, message);
}

void RepeatedLog::Clear() {
  std::lock_guard lock(mutex_);
  SayRepeats();
  last_.clear();
}

void RepeatedLog::SayRepeats() {
  if (repeats_ > 0)
    Log::Write(level_, last_ + " (came " + std::to_string(repeats_) + " more time" + (repeats_ == 1 ? "" : "s") + ")");
  repeats_ = 0;
}

}  // namespace engine
