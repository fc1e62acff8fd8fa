#include "engine/services/database/PushKey.h"

namespace engine::database {
namespace {

// In ascending byte order, so the text order of keys is their numeric order.
constexpr char kAlphabet[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int kBase = 64;

}  // namespace

PushKeyGenerator::PushKeyGenerator(MillisecondClock clock)
    : clock_(std::move(clock)), random_(std::random_device{}()) {}

std::string PushKeyGenerator::Next() {
  std::lock_guard lock(mutex_);
  const std::int64_t now = clock_();
  if (now == lastTime_) {
    // Same millisecond: count on in the random part.
    std::size_t i = lastRandom_.size();
    while (i > 0 && lastRandom_[i - 1] == kBase - 1) lastRandom_[--i] = 0;
    if (i > 0) ++lastRandom_[i - 1];
  } else {
    lastTime_ = now;
    std::uniform_int_distribution<int> digit(0, kBase - 1);
    for (auto& d : lastRandom_) d = digit(random_);
  }
  std::string key(8 + lastRandom_.size(), ' ');
  std::int64_t time = now;
  for (int i = 7; i >= 0; --i) {
    key[static_cast<std::size_t>(i)] = kAlphabet[time % kBase];
    time /= kBase;
  }
  for (std::size_t i = 0; i < lastRandom_.size(); ++i) key[8 + i] = kAlphabet[lastRandom_[i]];
  return key;
}

}  // namespace engine::database
