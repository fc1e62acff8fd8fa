#pragma once
// Tests only: makes requests on chosen paths misbehave the way a hosted database can.
// A rule covers its path and everything below it; the deepest rule wins.
#include <chrono>
#include <map>
#include <mutex>
#include <string_view>

#include "engine/services/database/Path.h"

namespace engine::database {

enum class FaultKind {
  None,
  Fail,         // completes as faulted
  NeverAnswer,  // never completes
  Cancel,       // completes as cancelled
};

struct Fault {
  FaultKind kind = FaultKind::None;
  std::chrono::milliseconds latency{0};  // before the request is carried out
};

class FaultInjector {
 public:
  // Thread-safe, like For().
  void Set(std::string_view path, Fault fault);
  void Clear(std::string_view path);
  Fault For(const Path& path) const;

 private:
  mutable std::mutex mutex_;
  std::map<Path, Fault> rules_;
};

}  // namespace engine::database
