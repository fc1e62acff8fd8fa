#pragma once
// A multicast callback: subscribers are added and removed by the token Add gave them, and
// called in the order they were added. Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class Relay {
 public:
  using Handler = std::function<void(const T&)>;

  int Add(Handler handler) {
    subscribers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  void Remove(int token) {
    std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
  }
  bool Empty() const { return subscribers_.empty(); }
  void Send(const T& value) const {
    const auto now = subscribers_;  // a handler may add or remove subscribers
    for (const auto& [token, handler] : now) handler(value);
  }

 private:
  int lastToken_ = 0;
  std::vector<std::pair<int, Handler>> subscribers_;
};
