#pragma once
// The ship change: the run's other ship takes over.
#include <functional>

class IPlayerTypes {
 public:
  virtual ~IPlayerTypes() = default;
  // The ship calls `_transformed` once the change is complete.
  virtual void ChangePlayerTypes(std::function<void()> _transformed) = 0;
};
