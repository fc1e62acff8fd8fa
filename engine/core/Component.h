#pragma once
// Base of every component. The engine calls the lifecycle methods in a fixed order:
// Awake when the object is first active, OnEnable on every activation, Start once before
// the first frame step, FixedUpdate per physics step, Update, LateUpdate each frame,
// OnDisable on deactivation and OnDestroy when destroyed.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FrameCalls.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class Collision2D;

// The bytes of a component its class's frame calls read past the component's own fields, as
// an offset and a length; the world asks for them (and the component's own fields) some entries
// ahead of the call.
struct FrameFields {
  std::uint16_t offset = 0;
  std::uint16_t size = 0;
};

// How the world makes one class's frame calls: which of them the class has, what of it they
// read, and for each a call through the class itself, made without the virtual table where the
// member can be named.
struct FrameTable {
  FrameCalls calls;
  FrameFields fields;
  std::array<void (*)(Component&), kFramePhaseCount> run;
};

class Component : public Object {
 public:
  Component();
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  World& world() const;

  // Disabled components get no frame calls; OnEnable/OnDisable follow the flag.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;

  // ---- routines ----
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // ---- delayed calls named by member ----
  // The member must belong to the component's own class or one of its bases: a member of a
  // class that is no component does not compile, one of another component's class is refused
  // with an error.
  template <class C>
  requires std::derived_from<C, Component>
  void Invoke(void (C::*method)(), float seconds) { ScheduleMember(method, seconds, -1, false); }
  template <class C>
  requires std::derived_from<C, Component>
  void InvokeRepeating(void (C::*method)(), float delay, float rate) { ScheduleMember(method, delay, rate, false); }
  // Counts real seconds: goes on at time scale 0.
  template <class C>
  requires std::derived_from<C, Component>
  void InvokeRealtime(void (C::*method)(), float seconds) { ScheduleMember(method, seconds, -1, true); }
  template <class C>
  requires std::derived_from<C, Component>
  void CancelInvoke(void (C::*method)()) {
    if (const C* self = dynamic_cast<const C*>(this)) CancelInvokeKey(MethodKey::Of(method, this, *self));
  }
  void CancelInvoke();
  template <class C>
  requires std::derived_from<C, Component>
  bool IsInvoking(void (C::*method)()) const {
    const C* self = dynamic_cast<const C*>(this);
    return self && IsInvokingKey(MethodKey::Of(method, this, *self));
  }
  bool IsInvoking() const;

  // ---- lifecycle ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // ---- contact notices, after each physics step ----
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  virtual void OnParticleCollision(GameObject& /*other*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  template <class C>
  void ScheduleMember(void (C::*method)(), float delay, float rate, bool realtime) {
    C* self = dynamic_cast<C*>(this);
    if (!self) {
      RefuseForeignMember();
      return;
    }
    ScheduleInvoke(
        MethodKey::Of(method, this, *self), [self, method] { (self->*method)(); }, delay, rate, realtime);
  }
  void RefuseForeignMember() const;
  void ScheduleInvoke(MethodKey key, std::function<void()> call, float delay, float rate, bool realtime);
  void CancelInvokeKey(const MethodKey& key);
  bool IsInvokingKey(const MethodKey& key) const;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept here so a frame call reaches it in one step
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  const FrameTable* frameTable_;  // of the class it was made as
  // Index in each of the world's frame lists it is in (while running and started), else -1.
  std::array<int, kFramePhaseCount> frameSlots_{-1, -1, -1};
  std::uint32_t routineCount_ = 0;  // routines it owns in the world's scheduler
};

// What the frame calls of a component of `size` bytes read past its own fields, when its class
// names no part: all of it, up to 320 bytes in all (the first fields of a large class).
constexpr FrameFields WholeObjectFields(std::size_t size) {
  constexpr std::size_t kMost = 320;
  return {sizeof(Component), static_cast<std::uint16_t>((size < kMost ? size : kMost) - sizeof(Component))};
}

// What a T's frame calls read past the component's own fields. A class whose calls read a part
// of a larger object names that part by specialising this for itself (the classes made from it
// keep the default).
template <class T>
inline constexpr FrameFields kFrameFieldsOf = WholeObjectFields(sizeof(T));

// The frame table of a component made as exactly a T.
template <class T>
struct FrameTableOf {
  static void RunFixedUpdate(Component& c) {
    if constexpr (requires(T & t) { t.T::FixedUpdate(); }) static_cast<T&>(c).T::FixedUpdate();
    else c.FixedUpdate();
  }
  static void RunUpdate(Component& c) {
    if constexpr (requires(T & t) { t.T::Update(); }) static_cast<T&>(c).T::Update();
    else c.Update();
  }
  static void RunLateUpdate(Component& c) {
    if constexpr (requires(T & t) { t.T::LateUpdate(); }) static_cast<T&>(c).T::LateUpdate();
    else c.LateUpdate();
  }
  static constexpr FrameTable kTable{
      FrameCallsOf<T>(), kFrameFieldsOf<T>, {&RunFixedUpdate, &RunUpdate, &RunLateUpdate}};
};

}  // namespace engine
