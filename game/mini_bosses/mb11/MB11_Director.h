#pragma once
// Mini-boss 11: after its warning and "Appear" it slides onto its path at 2.5 units a second and
// fires in two pairs of weapons that take turns by time alone: auto guns with wing bombs for
// 15 s, "Transform1" and 2.5 s, fragment shells with rockets for 10 s, "Transform2" and 1.5 s.
// A shell that ends on screen bursts into eight fragments. The part's death stops everything
// (bullets in flight go on) and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class MB11_Director : public MiniBossPathDirector {
 public:
  static constexpr float kEntrySpeed = 2.5f;
  static constexpr float kGunsSeconds = 15, kTransform1Seconds = 2.5f, kShellsSeconds = 10, kTransform2Seconds = 1.5f;
  static constexpr int kFragments = 8;

  engine::LayerMask targetLayer = 0;
  std::vector<engine::Ref<engine::Transform>> allAutoGunPoints;  // each one's children are its muzzles
  int bltIdAutoGun = 80173;
  float bltAutoGunDmg = 350;
  std::vector<engine::Ref<engine::anim::Animator>> gunAnims;  // one per auto gun
  engine::RoutineHandle attackCoroutine0;
  int bltAttackFragments = 80168;
  int idBltFragment = 80169;
  float bltFragmentDmg = 350;
  std::vector<engine::Ref<engine::Transform>> allHandPoints;
  engine::RoutineHandle attackCoroutine3;
  std::vector<engine::Ref<engine::Transform>> allWingPoints;
  int idBltAttackBomb = 80170;
  int attackBombDmg = 400;  // handed to the bomb's drops
  engine::RoutineHandle attackCoroutine2;
  std::vector<engine::Ref<engine::Transform>> allRocketPoints;
  int idBltAttackRocket = 80172;
  int bltAttackRocketDmg = 400;
  engine::RoutineHandle attackCoroutine1;

  void OnDie(engine::GameObject&) { EndOnPartDeath({}); }
  void OnGunDie(engine::GameObject& part) override { OnDie(part); }
  // A fragment shell ended without a hit: on screen it bursts into eight fragments.
  void OnBulletNormalDestroyed(engine::GameObject* shell, engine::Vector3 at);

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
  engine::Routine CallAttack0();
  engine::Routine CallAttack2();
  engine::Routine CallAttack3();
  engine::Routine CallAttack1();
  // One bullet from `muzzle` (its place at the bullet depth, its turn, its z angle).
  engine::GameObject* FireFrom(const engine::Transform& muzzle, int id, float speed, float lifetime,
                               BulletCallback onCollision, BulletCallback onDestroy = {});
  void Restart(engine::RoutineHandle& handle, engine::Routine routine);
};
