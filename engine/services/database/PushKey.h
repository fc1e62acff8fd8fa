#pragma once
// Keys for new list entries: 8 characters of creation time in milliseconds, then 12 random
// characters. Keys sort by creation time; keys made in the same millisecond by one
// generator continue the random part by one, so they sort in the order they were made.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>

namespace engine::database {

class PushKeyGenerator {
 public:
  using MillisecondClock = std::function<std::int64_t()>;
  explicit PushKeyGenerator(MillisecondClock clock);

  // Thread-safe.
  std::string Next();

 private:
  MillisecondClock clock_;
  std::mutex mutex_;
  std::mt19937_64 random_;
  std::int64_t lastTime_ = -1;
  std::array<int, 12> lastRandom_{};
};

}  // namespace engine::database
