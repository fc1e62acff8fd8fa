#pragma once
// Test support: sets the process's time zone (the TZ variable) for one scope and puts the
// previous one back afterwards.
//
//   ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // an hour east of UTC, two in summer
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    Apply(zone);
  }
  ~ScopedTimeZone() { Apply(previous_ ? previous_->c_str() : nullptr); }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  static void Apply(const char* zone) {
    if (zone) setenv("TZ", zone, 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> previous_;
};

}  // namespace engine::testing
