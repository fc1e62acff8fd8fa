#pragma once
// The answer of a stand-in's dependency check: whether the service can be used. The
// settings can make the first checks fail ("dependencyFailures" of the service's section),
// so that a later check succeeds.
#include <atomic>

namespace engine {

enum class DependencyStatus { Available, UnavailableOther };

class DependencyCheck {
 public:
  explicit DependencyCheck(int failures) : failuresLeft_(failures) {}
  // Any thread.
  DependencyStatus Next() {
    return failuresLeft_.fetch_sub(1) > 0 ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  }

 private:
  std::atomic<int> failuresLeft_;
};

}  // namespace engine
