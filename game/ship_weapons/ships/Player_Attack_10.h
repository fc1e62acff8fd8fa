#pragma once
// Ship 10's weapon: a ring of turrets, one per 30-degree sector around the ship. Every 0.2 s
// each turret whose sector holds an enemy in range strikes the nearest one at once (no bullet
// flies), with a blast that hits every other hit box within 2.5 for half. A circle shows the
// range, which grows with the power level and in super power. The main cannon launches 1 to 3
// rockets, by rank, each at a different nearest enemy.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/ships/RangeWeapon.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::anim {
class Animator;
class SkeletonAnimation;
}  // namespace engine::anim

class Player_Attack_10 : public RangeWeapon {
 public:
  engine::Ref<engine::anim::SkeletonAnimation>
      playerAnimation;                   // template: turret k plays "Attack" + k+1 in two digits
  engine::LayerMask layerOnlyEnemy = 0;  // template
  float timeToAttackNormal = 0;
  float attackNormalRate = 0.2f;
  int idDestroyEfx = 91001;
  std::vector<engine::Ref<engine::anim::Animator>> allShotEffects;  // template: one muzzle effect per sector
  int zoneNumber = 12;

  // The sector (30 degrees each, counter-clockwise from the right) of `target` around
  // `center`; -1 beyond `deviceCount` sectors.
  static int GetZoneAttackIndex(engine::Vector3 center, engine::Vector3 target, int deviceCount);
  // Rockets per salvo: 1 below rank 3, 2 at rank 3, 3 above.
  int RocketCount() const { return rank < 3 ? 1 : rank == 3 ? 2 : 3; }

  void StopAttack() override;
  void OnEnable() override;

 protected:
  void MainCannonShoot() override;
  void SuperVolley() override { AttackNormal(); }
  void NormalVolley() override { AttackNormal(); }

 private:
  void AttackNormal();
  // The live enemies in range, by sector.
  std::vector<std::vector<engine::Transform*>> GetListCalculateAngleObjects();
  void AttackEnemy(engine::Transform& enemy);
  void PlayShootEffect(int gunIdx);
  engine::Routine AttackMainCannon();
  engine::Transform* GetEnemy(engine::Vector3 center, float radius, const std::vector<engine::Transform*>& taken);
  void OnRocketHit(engine::Vector3 at);
};
