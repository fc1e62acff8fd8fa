#pragma once
// Routines: frame-stepped C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//     for (;;) {
//       co_await engine::WaitForSeconds{0.5f};
//       renderer.enabled = !renderer.enabled;
//     }
//   }
//   auto handle = StartRoutine(Blink());
//
// The first step runs inside StartRoutine. A routine ends silently when its component's
// object is deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
class Routine;

// Identifies a started routine; empty once it has ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a routine can wait for.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
// Conditions tested every frame. GCC 12 destroys a temporary twice when it is part of a
// co_await and owns something (a capture of a handle, a string, a shared pointer): such a
// condition must be a named local, awaited as an lvalue:
//
//   co_await engine::WaitUntil{[this] { return ready; }};       // fine: captures only `this`
//   engine::WaitWhile sounding{[source] { return source && source->isPlaying(); }};
//   co_await sounding;                                          // owning capture: named first
template <class F>
struct WaitUntil {
  F condition;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;
template <class F>
struct WaitWhile {
  F condition;
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

template <class F>
inline constexpr bool kSafeCoAwaitTemporary = std::is_trivially_destructible_v<F>;
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// A pending wait, as the scheduler parks it.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition, EndOfFrame, FixedStep, Routine };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;  // resume when it returns true
  RoutineHandle other;
};

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      promise_type* promise;
      RoutineWait wait;
      bool await_ready() const;
      void await_suspend(std::coroutine_handle<>) const;
      void await_resume() const {}
    };
    Awaiter await_transform(NextFrame) { return {this, {}}; }
    Awaiter await_transform(const WaitForSeconds& w) { return {this, {RoutineWait::Kind::ScaledSeconds, w.seconds}}; }
    Awaiter await_transform(const WaitForSecondsRealtime& w) {
      return {this, {RoutineWait::Kind::RealSeconds, w.seconds}};
    }
    template <class F>
    Awaiter await_transform(WaitUntil<F>&& w) {
      static_assert(kSafeCoAwaitTemporary<F>, "name this WaitUntil before co_await (see Routine.h)");
      return await_transform(w);
    }
    template <class F>
    Awaiter await_transform(WaitUntil<F>& w) {
      return {this, {RoutineWait::Kind::Condition, 0, std::function<bool()>(w.condition)}};
    }
    template <class F>
    Awaiter await_transform(WaitWhile<F>&& w) {
      static_assert(kSafeCoAwaitTemporary<F>, "name this WaitWhile before co_await (see Routine.h)");
      return await_transform(w);
    }
    template <class F>
    Awaiter await_transform(WaitWhile<F>& w) {
      return {this, {RoutineWait::Kind::Condition, 0, [c = w.condition] { return !c(); }}};
    }
    Awaiter await_transform(WaitForEndOfFrame) { return {this, {RoutineWait::Kind::EndOfFrame}}; }
    Awaiter await_transform(WaitForFixedUpdate) { return {this, {RoutineWait::Kind::FixedStep}}; }
    Awaiter await_transform(RoutineHandle other) { return {this, {RoutineWait::Kind::Routine, 0, {}, other}}; }
    // Awaiting a routine directly starts it on the same component and waits for its end.
    Awaiter await_transform(Routine&& child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
