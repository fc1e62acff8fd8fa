#pragma once
// What a boss's animation-event bridge does for each clip event: the callback the director
// filled, or nothing.
#include <functional>

namespace bridge_events {

template <class... Args>
void Raise(const std::function<void(Args...)>& callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace bridge_events
