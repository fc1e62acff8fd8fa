/*
 * Keeps delayed and repeating calls in one list and makes those that have come due on each Run.
 * Cancelling only marks an entry, and Run's sweeps remove it. Each entry carries its owner's life
 * mark, since the address alone could later belong to another component.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

double InvokeScheduler::Now(bool realtime) const { return realtime ? time_.realtimeSinceStartup() : time_.time(); }

void InvokeScheduler::Schedule(const Component& owner, MethodKey key, std::function<void()> call, float delay,
                               float repeatRate, bool realtime) {
  // Counted from the decimals written, so a 0.1 s repeat reaches 1 s after ten calls, not later.
  entries_.push_back({&owner, owner.lifeMark(), key, std::move(call), Now(realtime) + TimeState::AsWritten(delay),
                      TimeState::AsWritten(repeatRate), realtime, nextSerial_++});
}

void InvokeScheduler::Cancel(const Component& owner, const MethodKey& key) {
  for (Entry& e : entries_)
    if (e.owner == &owner && e.key == key) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const Component& owner) {
  for (Entry& e : entries_)
    if (e.owner == &owner) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component& owner, const MethodKey& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.ownerMark.alive() && e.owner == &owner && e.key == key;
  });
}

bool InvokeScheduler::IsInvoking(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.ownerMark.alive() && e.owner == &owner; });
}

void InvokeScheduler::Run() {
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.ownerMark.alive(); });
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const Entry& e : entries_)
    if (TimeState::Reached(Now(e.realtime), e.due)) due.emplace_back(e.due, e.serial);
  // Earliest due first; calls due at the same moment run in the order they were scheduled.
  std::sort(due.begin(), due.end());
  for (const auto& [when, serial] : due) {
    // Looked up afresh by serial, because an earlier call may have scheduled more and moved the
    // entries in memory.
    auto it = std::find_if(entries_.begin(), entries_.end(), [s = serial](const Entry& e) { return e.serial == s; });
    if (it == entries_.end() || it->cancelled || !it->ownerMark.alive()) continue;
    // Copied out, so the function survives if its own call grows the list.
    std::function<void()> call = it->call;
    // With rate 0.1 and due 1.0, a frame at 1.02 sets the next due to 1.1, but one at 1.35 sets it
    // to 1.35: missed repeats are dropped.
    if (it->repeatRate >= 0) {
      // At most one call per frame, however short the rate.
      it->due = std::max(it->due + it->repeatRate, Now(it->realtime) + (it->repeatRate > 0 ? 0 : 1e-6));
    } else {
      // Marked before the call, so IsInvoking is already false inside it unless another entry is
      // pending.
      it->cancelled = true;
    }
    call();  // may schedule or cancel others; `it` is not used after this
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
