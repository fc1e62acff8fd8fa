#pragma once
// The clip-ended handshake the boss directors share: a routine sets a trigger and waits until
// the clip raises its ended event. So that a clip without that event never freezes a fight,
// the wait gives up after the entered clip's length plus 1 s (10 s when the trigger enters no
// state of its name), logs once and goes on.
//
//   handshake.Begin("Attack1");                                   // after SetTrigger
//   co_await engine::WaitUntil{[&] { return ended || handshake.TimedOut(animator, name); }};
#include <string>
#include <string_view>

namespace engine::anim {
class Animator;
}

class ClipHandshake {
 public:
  static constexpr float kGrace = 1, kWithoutState = 10;

  void Begin(std::string_view trigger);
  // Whether the wait has lasted too long for the clip `animator` plays; logs, naming `owner`,
  // when it has.
  bool TimedOut(const engine::anim::Animator* animator, const std::string& owner);
  const std::string& trigger() const { return trigger_; }

 private:
  std::string trigger_;
  double deadline_ = 0;
  bool entered_ = false;
};
