/*
 * Finds the fault for a path by climbing from it towards the root until a rule matches, under the
 * mutex that also guards changes to the rules.
 */
#include "engine/services/database/FaultInjector.h"

namespace engine::database {

void FaultInjector::Set(std::string_view path, Fault fault) {
  std::lock_guard lock(mutex_);
  rules_[Path(path)] = fault;
}

void FaultInjector::Clear(std::string_view path) {
  std::lock_guard lock(mutex_);
  rules_.erase(Path(path));
}

Fault FaultInjector::For(const Path& path) const {
  std::lock_guard lock(mutex_);
  for (Path rule = path;; rule = rule.Parent()) {
    if (const auto it = rules_.find(rule); it != rules_.end()) return it->second;
    // Tested after the lookup, so a rule on the root still counts.
    if (rule.IsRoot()) return {};
  }
}

}  // namespace engine::database
