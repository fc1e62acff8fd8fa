#pragma once
// A list of calls without arguments that scene data fills and a component raises: a button's
// click, a layout's "done". Calls bound to a component are skipped once it is destroyed.
// Raising walks the list as it stood when the raise began.
//
//   button.eventClick.AddListener(board, [&board] { board.OnPressedButtonBack(); });
//   eventClick.Invoke();
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class EventList {
 public:
  void AddListener(std::function<void()> call) { calls_.push_back({{}, false, std::move(call)}); }
  void AddListener(Component& owner, std::function<void()> call) {
    calls_.push_back({Ref<Component>(owner), true, std::move(call)});
  }
  void RemoveAllListeners() { calls_.clear(); }
  int listenerCount() const { return static_cast<int>(calls_.size()); }

  void Invoke() const {
    const std::vector<Entry> snapshot = calls_;
    for (const Entry& entry : snapshot)
      if (!entry.bound || entry.owner) entry.call();
  }

 private:
  struct Entry {
    Ref<Component> owner;
    bool bound;
    std::function<void()> call;
  };
  std::vector<Entry> calls_;
};

}  // namespace engine
