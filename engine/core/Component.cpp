/*
 * Passes a component's requests on to its object and its world: name and tag come from the object,
 * while routines and delayed calls go to the world's schedulers with this component as their
 * owner. All of this reaches through gameObject_, which is null until GameObject::Attach sets it,
 * so a component's constructor must not use it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// For a component whose class is not known when it is made: every call, through the vtable.
constexpr FrameTable kAnyClassFrameTable{
    kAllFrameCalls,
    WholeObjectFields(~std::size_t{0}),
    {[](Component& c) { c.FixedUpdate(); }, [](Component& c) { c.Update(); }, [](Component& c) { c.LateUpdate(); }}};
}  // namespace

// AddComponent swaps in the class's own table before Attach, so the world is never handed this one
// for a component made that way.
Component::Component() : frameTable_(&kAnyClassFrameTable) {}

World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's activity counts here: a disabled component on an active object can still
  // start a routine.
  if (!gameObject_->activeInHierarchy()) {
    Log::Warning("a routine could not start because '" + gameObject_->name() + "' is inactive");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

// A negative rate means a single call; Invoke and InvokeRealtime pass -1.
void Component::ScheduleInvoke(MethodKey key, std::function<void()> call, float delay, float rate, bool realtime) {
  world().invokes().Schedule(*this, key, std::move(call), delay, rate, realtime);
}
void Component::RefuseForeignMember() const {
  Log::Error("a delayed call on '" + name() + "' names a member of another component's class; it is not scheduled");
}
void Component::CancelInvokeKey(const MethodKey& key) { world().invokes().Cancel(*this, key); }
void Component::CancelInvoke() { world().invokes().CancelAll(*this); }
bool Component::IsInvokingKey(const MethodKey& key) const { return world().invokes().IsInvoking(*this, key); }
bool Component::IsInvoking() const { return world().invokes().IsInvoking(*this); }

}  // namespace engine
