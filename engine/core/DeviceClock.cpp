#include "engine/core/DeviceClock.h"

#include <ctime>

namespace engine {

WallTime SystemDeviceClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemDeviceClock::UtcOffset(WallTime utc) const {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
