#pragma once
// What every mini-boss director shares. The hub calls Appear when the mini-boss comes out; the
// director runs the fight by itself from there: the warning (effect 90005, the alarm, a shake,
// the stage music fading, then the hub may move it), clips played by trigger and waited on
// until their ended event, hit-point parts (child enemies) whose deaths it hears through
// their die callbacks, and the end: the explosion 91006, then the defeat reported before the
// drops burst.
//
//   co_await Warn();                              // steps up to the hub's appeared call
//   co_await PlayClip("Attack2", attack2Ended);    // a clip's ended event sets the flag
//   Register(part);                                // its death calls OnGunDie
#include <functional>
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

class Damager;
class Enemy_LookAtPlayer;
class Enemy_Movement;
namespace engine::anim {
class Animator;
}

class MiniBossDirector : public Enemy_Appear {
 public:
  static constexpr int kExplosionId = 91006;
  static constexpr float kDieSeconds = 2.15f;

  std::function<void()> onAppeared;
  engine::RoutineHandle attackCoroutine;

  void Appear(std::function<void()> appeared) override;
  // A hit-point part's death (the argument is not read); directors that Register parts
  // override it.
  virtual void OnGunDie(engine::GameObject& /*part*/) {}

 protected:
  // Fills the bridge's callbacks; every Appear does it again.
  virtual void WireBridge() {}
  virtual engine::Routine WarningBossAppear() = 0;
  // The warning: the end of the frame, `lateSeconds`, the warning effect, the alarm and a shake
  // of `shakeSteps` at `shakeLevel`; `waitSeconds`; the music off; 0.5 s.
  engine::Routine Alarm(int shakeSteps = 150, float shakeLevel = 0.05f, float waitSeconds = 3, float lateSeconds = 0);
  // The warning, then the hub's appeared call.
  engine::Routine Warn(int shakeSteps = 150, float shakeLevel = 0.05f, float waitSeconds = 3, float lateSeconds = 0);

  // The handshake: sets the trigger on `animator`, clears `ended` and gives what the routine
  // awaits until the clip's ended event sets it again (or the clip is overdue).
  auto PlayClip(engine::anim::Animator* animator, std::string_view trigger, bool& ended) {
    BeginClip(animator, trigger, ended);
    return engine::WaitUntil{
        [this, animator, &ended] { return ended || handshake_.TimedOut(animator, gameObject().name()); }};
  }
  // Hears the part's death (OnGunDie) through its die callback.
  void Register(engine::GameObject& part);
  // Opens a turn of parts in order: each is activated (`activate`) or has the hit box on its
  // first child switched on, and is registered. Gives the number of parts.
  int OpenParts(const std::vector<engine::Ref<engine::GameObject>>& parts, bool activate);
  // Moves the mini-boss in a straight line to `target` at `speed` units a second, landing on
  // it exactly (or, with `within`, until it is that close in x and y); a mini-boss already
  // there arrives without waiting a frame.
  engine::Routine MoveTo(engine::Vector3 target, float speed, float within = 0) {
    return Slide(transform(), target, speed, within);
  }
  static engine::Routine Slide(engine::Ref<engine::Transform> moved, engine::Vector3 target, float speed,
                               float within = 0);
  // A bullet's hit callback: `nominal` scaled for the mode and stage at the moment of the hit,
  // dealt to the touched hit box's owner (nothing when it has none).
  static BulletCallback HitWith(float nominal);
  // One bullet of pool `id` from `at` (z at the bullet depth) at `angle`, turned (0, 0, angle),
  // whose hit deals `damage` scaled at the hit; nothing when the pool misses.
  static void Shoot(int id, engine::Vector3 at, float angle, float speed, float lifetime, engine::LayerMask targetLayer,
                    float damage, BulletCallback onDestroy = {});

  // The common end: aim and movement stopped, a big shake, the explosion at once; 2.15 s on
  // the two death sounds (the boss-death one when `bossDeathSound`), a shake, the defeat and
  // the drops.
  engine::Routine Die(Enemy_LookAtPlayer* aim, Enemy_Movement* movement, bool bossDeathSound = true);
  // Every Beam under `laserGuns` (inactive ones included) reports what it hits to `onImpact`.
  static void ReportImpacts(const std::vector<engine::Ref<engine::GameObject>>& laserGuns,
                            std::function<void(engine::Transform&)> onImpact);
  // A laser's hit on `target`: `damager` to its hit box's damageable owner, if it has one.
  static void LaserHit(engine::Transform& target, Damager& damager);
  // The death explosion in front of `at`.
  static void Explode(engine::Vector3 at);
  // The defeat (death events, back to the pool), then the drops burst where it died.
  void ReportDefeat();

 private:
  void BeginClip(engine::anim::Animator* animator, std::string_view trigger, bool& ended);

  ClipHandshake handshake_;
};
