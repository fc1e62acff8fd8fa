#pragma once
// What the mini-bosses of the path shape share: one hit-point part (`parentHealth`), out from
// the entry on; an eight-callback bridge whose ended event the handshake waits on; and the
// entry: "Appear" played to its end, the part out and heard, a straight slide onto the path's
// start at the enemies' depth, the aim on and the path followed. The part's death stops
// everything but the end.
//
//   co_await PathEntry();             // then the mini-boss's own attack loop
//   co_await PathEntry(kFastEntry);   // 30 units a second until within 0.05 (13 to 15)
//   co_await Play("Attack1");         // the clip's OnAnimationEndedEvent ends the wait
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MiniBossBridge;
namespace engine {
class Collider2D;
}

class MiniBossPathDirector : public MiniBossDirector {
 public:
  static constexpr float kEntrySpeed = 2;

  struct Entry {
    float speed = kEntrySpeed;
    float within = 0;  // arrived once this close in x and y; 0: exactly there
  };
  static constexpr Entry kFastEntry{30, 0.05f};

  engine::Ref<Enemy_Movement> moveScript;
  SampledPath path;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  engine::Ref<MiniBossBridge> animEvents;
  engine::Ref<engine::anim::Animator> animatorParent;
  engine::Ref<engine::GameObject> parentHealth;
  bool isAnimationEnded = false;
  // The body's hit boxes (mini-bosses 13 to 15): off through the warning, on with the part.
  std::vector<engine::Ref<engine::Collider2D>> allColliders;

  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  // The clips' OnStartAttack; only the mini-bosses that act on it override it.
  virtual void OnAttackStartEvent() {}

 protected:
  // The ended and attack-start events; the bridge's other callbacks stay empty.
  void WireBridge() override;
  // The frame's warning: the body's hit boxes off, `Warn` (`lateSeconds` late), the aim off for
  // the entry, a boss music.
  engine::Routine FrameWarning(float lateSeconds = 0);
  auto Play(std::string_view trigger) { return PlayClip(animatorParent.get(), trigger, isAnimationEnded); }
  engine::Routine PathEntry(Entry entry);
  engine::Routine PathEntry() { return PathEntry(Entry{kEntrySpeed, 0}); }
  // The part's death: a shake, `guns` off, every routine stopped, then the common end.
  void EndOnPartDeath(const std::vector<engine::Ref<engine::GameObject>>& guns, bool bossDeathSound = true);
  static void SetHitBoxes(const std::vector<engine::Ref<engine::Collider2D>>& boxes, bool enabled);
  static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
};
