#pragma once
// The path mini-bosses (10, 11, 13, 14, 15): one hit-point part, `parentHealth`, out from the
// entry on. After the warning the body does not aim; the first attack routine plays "Appear"
// and waits for its end, brings the part out (its death calls OnGunDie), slides onto the start
// of the path at the enemy depth and there aims and follows the path. The part's death stops
// everything and runs the common end.
//
//   co_await EnterPath(kFastApproach);
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MiniBossAnimations;
namespace engine {
class Collider2D;
}

class PathMiniBossDirector : public MiniBossDirector {
 public:
  static constexpr float kEntrySpeed = 2;

  engine::Ref<Enemy_Movement> moveScript;
  SampledPath path;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  engine::Ref<MiniBossAnimations> animEvents;  // the bridge on the animated body
  engine::Ref<engine::anim::Animator> animatorParent;
  engine::Ref<engine::GameObject> parentHealth;  // inactive until the entry
  // The body's hit boxes (mini-bosses 13 to 15): off through the warning, on with the part.
  std::vector<engine::Ref<engine::Collider2D>> allColliders;
  bool isAnimationEnded = false;

  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  void OnGunDie(engine::GameObject& part) override;

 protected:
  struct Approach {
    float speed = kEntrySpeed;
    float within = 0;  // arrived once this close in x and y; 0: exactly there
  };
  // Mini-bosses 13 to 15 come in fast.
  static constexpr Approach kFastApproach{30, 0.05f};

  void WireBridge() override;
  // The frame's warning, `WarningDelay` late, after BeforeWarning; then the body stops aiming,
  // a boss music plays and BossAttack starts.
  engine::Routine WarningBossAppear() override;
  virtual engine::Routine BossAttack() = 0;
  virtual void BeforeWarning() { SetHitBoxes(allColliders, false); }
  virtual float WarningDelay() const { return 0; }

  engine::Routine EnterPath(Approach approach);
  // The part fell: a shake, the attack routine and every other stopped, `guns` off, the end.
  void Fall(const std::vector<engine::Ref<engine::GameObject>>& guns);
  static void SetHitBoxes(const std::vector<engine::Ref<engine::Collider2D>>& boxes, bool enabled);
  static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
};
