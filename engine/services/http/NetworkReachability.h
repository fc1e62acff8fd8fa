#pragma once
// Whether the device reports an internet connection, and of which kind. A setting can
// pin the answer (tests switch it); otherwise the operating system is asked each time,
// without sending anything. Main thread only.
#include <optional>

#include "engine/core/AppInfo.h"

namespace engine {

class NetworkReachability {
 public:
  Reachability Current() const;
  // Pins the answer; nothing goes back to asking the operating system.
  void SetForced(std::optional<Reachability> value) { forced_ = value; }

 private:
  std::optional<Reachability> forced_;
};

}  // namespace engine
