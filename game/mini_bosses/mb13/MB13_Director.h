#pragma once
// Mini-boss 13 throws boomerangs. Its hit boxes are off through a warning that starts 10 s
// late; after "Appear" it slides fast onto its path, its hit boxes and guns come on, and two
// routines run side by side: a cycle of bullet fans and boomerang waves (each boomerang carried
// once along a path of its own), with a random spray after every step, and a stream of random
// boomerangs in line with the ship that fly by themselves. The part's death takes the guns and
// the wave's boomerangs away and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class MB13_Director : public MiniBossPathDirector {
 public:
  static constexpr int kBoomerang = 90063, kFallingBoomerang = 90064, kRunningBoomerang = 90065;
  static constexpr float kBoomerangSpeed = 8, kFallFromY = 11.5f, kLifetime = 5;

  std::vector<engine::Ref<engine::GameObject>> allGunAttacks;  // fire by themselves while out
  engine::LayerMask targetLayer = 0;
  std::vector<engine::Ref<engine::Transform>> pointAttack1;      // the fans' muzzles
  std::vector<engine::Ref<engine::Transform>> pointAttack1Fast;  // the waves' launch points
  int bltAttack1 = 80206;
  float damageBltAttack = 400;
  std::vector<engine::Ref<engine::GameObject>> listBoomerangObjects;  // the wave's, in flight
  std::vector<SampledPath> allPathBoomerang;                          // one per boomerang of a wave
  std::vector<engine::Ref<engine::Transform>> pointAttack2;           // the spray's muzzles
  int bltAttack2 = 80205;
  float damageBltAttack2 = 350;

  void OnGunDie(engine::GameObject& part) override;

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
  engine::Routine IEAttack1();
  engine::Routine IEAttack2();
  engine::Routine IEAttackBoomerangRandom();
  engine::Routine IEMoveBoomerang(const SampledPath* path, engine::Ref<engine::Transform> boomerang);
  void Forget(engine::GameObject* boomerang);
};
