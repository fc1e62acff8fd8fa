#include "game/foundation/events/EventCallback.h"

#include <utility>

namespace Observer {
namespace {

std::uint64_t NextIdentity() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

EventCallback::EventCallback(engine::Component& owner, Call call)
    : owner_(&owner), bound_(true), identity_(call ? NextIdentity() : 0), call_(std::move(call)) {}

EventCallback::EventCallback(Call call) : identity_(call ? NextIdentity() : 0), call_(std::move(call)) {}

bool operator==(const EventCallback& a, const EventCallback& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  if (a.method_ || b.method_) return a.method_ == b.method_ && a.owner_ == b.owner_;
  return a.identity_ == b.identity_;
}

}  // namespace Observer
