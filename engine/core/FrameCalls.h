#pragma once
// Which of the frame calls (FixedUpdate, Update, LateUpdate) a component class overrides, read
// off its type when the component is added: the world calls each only on the components that
// have it, so the many that have none (colliders, renderers, most small helpers) cost nothing
// per frame. A method the type hides from outside counts as overridden.
#include <concepts>
#include <cstdint>

namespace engine {

class Component;

enum class FramePhase : std::uint8_t { FixedUpdate, Update, LateUpdate };
constexpr int kFramePhaseCount = 3;

using FrameCalls = std::uint8_t;  // bit i: phase i
constexpr FrameCalls kAllFrameCalls = (1u << kFramePhaseCount) - 1;

constexpr FrameCalls CallOf(FramePhase phase) { return static_cast<FrameCalls>(1u << static_cast<int>(phase)); }

// A class keeps the base's call when naming it from the class gives Component's own method.
template <class T>
concept KeepsBaseFixedUpdate = requires {
  { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsBaseUpdate = requires {
  { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsBaseLateUpdate = requires {
  { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};

template <class T>
constexpr FrameCalls FrameCallsOf() {
  return static_cast<FrameCalls>((KeepsBaseFixedUpdate<T> ? 0 : CallOf(FramePhase::FixedUpdate)) |
                                 (KeepsBaseUpdate<T> ? 0 : CallOf(FramePhase::Update)) |
                                 (KeepsBaseLateUpdate<T> ? 0 : CallOf(FramePhase::LateUpdate)));
}

}  // namespace engine
