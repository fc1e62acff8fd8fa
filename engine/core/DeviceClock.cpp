#include "engine/core/DeviceClock.h"

#include <ctime>

namespace engine {

WallTime SystemDeviceClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemDeviceClock::UtcOffset(WallTime utc) const {
  // Whole seconds straight from the microseconds: going through the system clock's
  // nanoseconds would overflow for instants outside about 1678 to 2262.
  const std::time_t t = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
