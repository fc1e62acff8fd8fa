#pragma once
// Callbacks that belong to a listening component: a listener that has been destroyed is
// skipped (and forgotten), never called.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine::anim {

template <class... Args>
class BoundListeners {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(Component& listener, Callback callback) {
    entries_.push_back({Ref<Component>(listener), std::move(callback)});
  }
  bool empty() const { return entries_.empty(); }

  // Calls every live listener in the order they were added. Listeners added by a callback
  // hear the next notice, not this one.
  void Raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.listener == nullptr; });
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].listener == nullptr) continue;
      Callback callback = entries_[i].callback;  // a copy: the callback may add listeners
      callback(args...);
    }
  }

 private:
  struct Entry {
    Ref<Component> listener;
    Callback callback;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine::anim
