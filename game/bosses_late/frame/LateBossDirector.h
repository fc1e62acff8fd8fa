#pragma once
// The shape every late boss fight shares. The hub calls Appear when the boss comes out: the
// warning (effect 90005, the alarm, a shake, the stage music fading), then the boss may move
// and phase 1 starts. A phase plays clips by trigger and waits for each clip's ended event
// (the handshake); the clips' events fire the attacks. Each phase has one hit-point part, a
// child enemy that the body hit boxes point at; its death stops the attacks, switches the hit
// boxes off and opens the next phase behind its transformation clip, or, for the last part,
// plays "Die" and calls Defeat 2 s later.
//
//   co_await OpenFirstPhase();                      // "Appear", then hittable on part 0
//   for (;;) co_await PlayClip(NextAttack());
//
// A handshake that never hears its ended event gives up after the entered clip's length
// plus 1 s (10 s when the trigger enters no state of that name), logs once and goes on, so a
// stuck clip never freezes the fight. Defeat reports the defeat once however often it runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"
#include "game/enemies/bosses/ClipHandshake.h"
#include "game/enemies/controller/Enemy_Appear.h"

namespace engine::anim {
class Animator;
}
class Enemy_Destroy;
class Obj_Collider;

class LateBossDirector : public Enemy_Appear {
 public:
  static constexpr float kDefeatDelay = 2;

  engine::Ref<engine::anim::Animator> animatorParent;
  engine::Ref<Enemy_Destroy> parentDestroy;
  std::vector<engine::Ref<engine::GameObject>> allHpParents;  // one part per phase, in order
  int countGunCanHit = 0;
  int countTurn = 0;  // parts destroyed so far
  std::function<void()> onAppeared;
  std::vector<engine::Ref<Obj_Collider>> allObjColliders;  // the body hit boxes
  bool isAnimationEnded = false;
  engine::RoutineHandle attackCoroutine;
  engine::LayerMask targetLayer = 0;
  // One-part variant: where the death explosion shows, and what its death hides at once.
  engine::Ref<engine::Transform> pointDieFx;
  engine::Ref<engine::GameObject> offWhenDie;

  static constexpr int kDieExplosionId = 91006;

  void Appear(std::function<void()> appeared) override;
  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  void OnGunDie(engine::GameObject& part);
  void Defeat();
  // The one-part variant's death: the explosion, then IEDelayDie (drops 2 s on, defeat 4 s on).
  void OnZeroHP(engine::GameObject& part);
  bool defeated() const { return defeated_; }

 protected:
  // Fills the bridge's callbacks; every Appear does it again.
  virtual void WireBridge() = 0;
  // The routine of phase 0, 1 or 2.
  virtual engine::Routine Phase(int phase) = 0;
  // Stops the attack routines the boss keeps a handle on (the phase routine is stopped apart).
  virtual void StopAttacks() {}
  // What a part's death runs: OnGunDie, or OnZeroHP for a one-part boss.
  virtual void OnPartDie(engine::GameObject& part) { OnGunDie(part); }
  // A boss whose hit boxes go off before its warning already.
  virtual bool HitBoxesOffDuringWarning() const { return false; }

  // The handshake: sets the trigger and gives what the routine awaits until the clip's end.
  auto PlayClip(std::string_view trigger) {
    BeginHandshake(trigger);
    return engine::WaitUntil{[this] { return HandshakeOver(); }};
  }
  void BeginHandshake(std::string_view trigger);
  bool HandshakeOver();

  // Phase 1's opening: hit boxes off, "Appear", then hit boxes on and part 0 out.
  engine::Routine OpenFirstPhase();
  // A later phase's opening: its part out, the transformation clip, then hit boxes on.
  engine::Routine OpenPhase(int part, std::string transformTrigger);
  void ActivatePart(int part);
  // What every part's death does first: its sounds and shake, one gun fewer, the phase routine
  // and the held attacks stopped, the hit boxes off.
  void PartFell();
  // The part that fell goes; the hit boxes point at the next one, whose phase starts.
  void OpenNextPhase();
  // The last part fell: `trigger` plays and Defeat follows `delay` later.
  void LastPartFell(std::string_view trigger, float delay);
  void SetHitBoxes(bool enabled);
  void PointHitBoxesAt(int part);

  // On a target point, within a hair: positions read back through the parents are floats.
  static bool Arrived(engine::Vector3 at, engine::Vector3 target) {
    return engine::Vector3::Distance(at, target) <= 1e-4f;
  }
  // One bullet of pool `id` from `at` (z at the bullet depth); nothing when the pool misses.
  // Its hit deals `*nominal` scaled for the mode and stage at the moment of the hit.
  void Fire(int id, engine::Vector3 at, float angle, float speed, float lifetime, const float& nominal);
  BulletCallback HitWith(const float& nominal);

  // The death explosion (91006) at pointDieFx, one nearer the camera.
  void DieExplosion();
  // The drops 2 s on, the defeat 2 s after that; `pool` hands the boss back to the pool.
  engine::Routine IEDelayDie(bool pool);
  // A boss that goes back to the pool fights afresh when it comes out again.
  void NewFight() {
    countTurn = 0;
    defeated_ = false;
  }

 private:
  engine::Routine WarningBossAppear();

  ClipHandshake handshake_;
  bool defeated_ = false;
};
