#pragma once
// A list of calls taking one int, raised with a new count or a slot number. Raising walks
// the list as it stood when the raise began.
#include <functional>
#include <utility>
#include <vector>

class IntEventList {
 public:
  void AddListener(std::function<void(int)> call) { calls_.push_back(std::move(call)); }
  void RemoveAllListeners() { calls_.clear(); }
  int listenerCount() const { return static_cast<int>(calls_.size()); }
  void Invoke(int value) const {
    const std::vector<std::function<void(int)>> snapshot = calls_;
    for (const auto& call : snapshot) call(value);
  }

 private:
  std::vector<std::function<void(int)>> calls_;
};
