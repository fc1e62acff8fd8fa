#pragma once
// What a boss's animation-event bridge does for each clip event: the callback the director
// filled, or nothing; and how its methods become callable by the clips.
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/MethodRegistry.h"

namespace bridge_events {

template <class... Args>
void Raise(const std::function<void(Args...)>& callback, Args... args) {
  if (callback) callback(args...);
}

// Makes each clip event callable by its name on the bridge `Events`.
template <class Events, std::size_t N>
bool RegisterMethods(const std::pair<const char*, void (Events::*)()> (&methods)[N]) {
  for (const auto& [name, method] : methods) engine::MethodRegistry::Register<Events>(name, method);
  return true;
}

}  // namespace bridge_events
