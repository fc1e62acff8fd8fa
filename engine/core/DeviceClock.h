#pragma once
// The device's wall clock: UTC now and the local time zone's offset.
// Every wall-clock read in the game goes through this, so tests can set the date,
// move the clock backwards and change the time zone.
#include <chrono>
#include <functional>

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual WallTime UtcNow() const = 0;
  // Offset of local time from UTC at the given instant (daylight saving included).
  virtual std::chrono::seconds UtcOffset(WallTime utc) const = 0;

  // Local wall time expressed on the same axis (UTC now plus the offset).
  WallTime LocalNow() const {
    WallTime utc = UtcNow();
    return utc + UtcOffset(utc);
  }
};

// The operating system's clock and time zone.
class SystemDeviceClock final : public DeviceClock {
 public:
  WallTime UtcNow() const override;
  std::chrono::seconds UtcOffset(WallTime utc) const override;
};

// A clock that tests and scripted runs set by hand.
class ManualDeviceClock final : public DeviceClock {
 public:
  using Zone = std::function<std::chrono::seconds(WallTime utc)>;

  explicit ManualDeviceClock(WallTime utcNow = WallTime{}, std::chrono::seconds offset = {})
      : now_(utcNow), zone_([offset](WallTime) { return offset; }) {}

  WallTime UtcNow() const override { return now_; }
  std::chrono::seconds UtcOffset(WallTime utc) const override { return zone_(utc); }

  void Set(WallTime utcNow) { now_ = utcNow; }
  void Advance(std::chrono::microseconds by) { now_ += by; }
  void SetOffset(std::chrono::seconds offset) {
    zone_ = [offset](WallTime) { return offset; };
  }
  // A zone whose offset depends on the instant (daylight-saving changes).
  void SetZone(Zone zone) { zone_ = std::move(zone); }

 private:
  WallTime now_;
  Zone zone_;
};

}  // namespace engine
