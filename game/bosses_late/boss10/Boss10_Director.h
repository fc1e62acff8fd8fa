#pragma once
// Boss 10: three phases on the late boss frame.
//   1: an opening "Attack2" or "Attack3", then "Mix1" once or twice between "Attack1" and a
//      fresh "Attack2"/"Attack3" (X, Mix1, Attack1, Mix1, Mix1, Attack1, Mix1, Mix1, X, ...);
//   2: "Attack4" or "Attack7" a third each, "Attack5" or "Attack6" a sixth each;
//   3: "Attack8", "Attack9", the charge at the ship ("Attack11.1"), "Attack10", round again.
// The clips fire the attacks through Boss10_AnimationEvents: fans and barrel bursts from the
// hands, the two-hands, attack-8 and attack-9 streams between their start and stop events,
// knives, the bullet circle (90044) and the lasers (laser guns switched on by the clips).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/combat/core/Damager.h"

class Boss10_AnimationEvents;

class Boss10_Director : public LateBossDirector {
 public:
  static constexpr int kCircleId = 90044;

  engine::Ref<Boss10_AnimationEvents> animEvents;
  std::vector<engine::Ref<engine::GameObject>> laserGuns;  // each has a Beam among its children
  float laserDamage = 50;
  Damager laserDamager{0};  // laserDamage scaled once, when the boss is made: every beam's hit
  engine::Ref<engine::Transform> barrel1Left, barrel1Right, circlePoint;
  int bltIdAttack1TwoHandBig = 80130;
  float dmgBltIdAttack1TwoHandBig = 350;
  int bltIdAttack1TwoHandSmall = 80125;
  float dmgBltIdAttack1TwoHandSmall = 350;
  int bltIdAttack23 = 80126;
  float dmgBltIdAttack23 = 350;
  engine::RoutineHandle twoHandAttackCoroutine;
  int bltIdAttack4TwoHand = 80127;
  float dmgBltIdAttack4TwoHand = 350;
  std::vector<engine::Ref<engine::Transform>> allHandPoints;
  engine::RoutineHandle attack8Coroutine;
  std::vector<engine::Ref<engine::Transform>> allHand8Points;
  int bltIdAttack8 = 80128;
  float dmgBltIdAttack8 = 350;
  engine::RoutineHandle attack9Coroutine;
  std::vector<engine::Ref<engine::Transform>> allHand9Points;  // groups: each child is a muzzle
  int bltIdAttack9 = 80128;
  float dmgBltIdAttack9 = 350;
  engine::Ref<engine::Transform> knifeLeft, knifeRight;
  int bltIdAttackKnife = 80129;
  float dmgBltIdAttackKnife = 350;
  engine::RoutineHandle attackPlayerCoroutine;
  engine::Ref<engine::Transform> moveObject;  // the part that charges

  void Awake() override;

  // Where the charge goes for a ship at x.
  static engine::Vector3 ChargeTarget(float shipX);
  // The charge's speed after one more frame at `speed`.
  static float NextChargeSpeed(float speed) { return speed > 25 ? 25 : speed + 1; }

  void Attack23Shoot(engine::Transform& barrel, float angle);
  void StartAttackTwoHands();
  void StopAttackTwoHands();
  void StartAttack8();
  void StopAttack8();
  void StartAttack9();
  void StopAttack9();
  void KnifeAttack(engine::Transform& barrel);
  void AttackCircle();
  void MoveAttackPlayer(std::function<void()> callback);
  void OnLaserImpact(engine::Transform& target);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void StopAttacks() override;

 private:
  engine::Routine Attack1();
  engine::Routine Attack2();
  engine::Routine Attack3();
  engine::Routine BarrelBurst(engine::Ref<engine::Transform> barrel);
  engine::Routine TwoHandAttack();
  engine::Routine Attack8();
  engine::Routine Attack9();
  engine::Routine AttackBulletCircle();
  engine::Routine AttackPlayer(std::function<void()> callback);
  // Runs `mover` at the ship's side, back to where it started, and turns it upright again.
  engine::Routine Charge(engine::Transform& mover);
  bool charged = false;  // phase 3: the charge has called back
  // A draw of "Attack2" or "Attack3", even odds.
  static const char* DrawOpening();
};
