#pragma once
// Delayed calls named by member function: Invoke, InvokeRepeating, CancelInvoke, IsInvoking.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class TimeState;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(const TimeState& time) : time_(time) {}

  // repeatRate < 0 calls once; realtime counts unscaled seconds.
  void Schedule(const Component& owner, MethodKey key, std::function<void()> call, float delay, float repeatRate,
                bool realtime);
  void Cancel(const Component& owner, const MethodKey& key);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, const MethodKey& key) const;
  bool IsInvoking(const Component& owner) const;

  // Frame phase: makes every call that is due, in order of due time.
  void Run();

 private:
  struct Entry {
    const Component* owner;
    LifeMark ownerMark;
    MethodKey key;
    std::function<void()> call;
    double due;
    double repeatRate;
    bool realtime;
    std::uint64_t serial;
    bool cancelled = false;
  };
  double Now(bool realtime) const;

  const TimeState& time_;
  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
