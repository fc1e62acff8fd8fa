#pragma once
// What the mini-bosses of the path shape share: one hit-point part (`parentHealth`), out from
// the entry on; an eight-callback bridge whose ended event the handshake waits on; and the
// entry: "Appear" played to its end, the part out and heard, a straight slide onto the path's
// start at the enemies' depth, the aim on and the path followed. The part's death stops
// everything but the end.
//
//   co_await PathEntry();             // then the mini-boss's own attack loop
//   co_await Play("Attack1");         // the clip's OnAnimationEndedEvent ends the wait
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MiniBossBridge;

class MiniBossPathDirector : public MiniBossDirector {
 public:
  static constexpr float kEntrySpeed = 2;

  engine::Ref<Enemy_Movement> moveScript;
  SampledPath path;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  engine::Ref<MiniBossBridge> animEvents;
  engine::Ref<engine::anim::Animator> animatorParent;
  engine::Ref<engine::GameObject> parentHealth;
  bool isAnimationEnded = false;

  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  // The clips' OnStartAttack; only the mini-bosses that act on it override it.
  virtual void OnAttackStartEvent() {}

 protected:
  // The ended and attack-start events; the bridge's other callbacks stay empty.
  void WireBridge() override;
  // The frame's warning: `Warn`, the aim off for the entry, a boss music.
  engine::Routine FrameWarning();
  auto Play(std::string_view trigger) { return PlayClip(animatorParent.get(), trigger, isAnimationEnded); }
  engine::Routine PathEntry(float speed = kEntrySpeed);
  // The part's death: a shake, `guns` off, every routine stopped, then the common end.
  void EndOnPartDeath(const std::vector<engine::Ref<engine::GameObject>>& guns, bool bossDeathSound = true);
};
