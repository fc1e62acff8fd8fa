/*
 * Gives each callback its identity and compares callbacks by it.
 */
#include "game/foundation/events/EventCallback.h"

#include <utility>

namespace Observer {
namespace {

// Counts from 1, leaving 0 for callbacks that are empty or identified by their member.
std::uint64_t NextIdentity() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

BusCallback::BusCallback(engine::Component* owner, std::optional<engine::MethodKey> method, ErasedCall call)
    : owner_(owner),
      bound_(owner != nullptr),
      method_(method),
      identity_(call && !method ? NextIdentity() : 0),
      call_(std::move(call)) {}

bool operator==(const BusCallback& a, const BusCallback& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  // A member callback never equals a lambda one, since an empty key differs from a set one. Two
  // member callbacks also need the same owner.
  if (a.method_ || b.method_) return a.method_ == b.method_ && a.owner_ == b.owner_;
  return a.identity_ == b.identity_;
}

}  // namespace Observer
