#pragma once
// Ship 15's weapon: two laser guns that each physics step turn toward the nearest live enemy
// in the ship's range, draw a lightning line to a point jittered around it and hit it, unless
// a shield stands in the way (then a tenth, when the line ends near the aim point). Its main
// cannon puts a short laser on every point of the rank's formation, aimed at the nearest
// enemy within 20, riding along with the ship for 1 s.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/ships/RangeWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Lightning;

class Player_Attack_15 : public RangeWeapon {
 public:
  static constexpr int kGuns = 2;
  static constexpr int kLaser = 90053;

  engine::LayerMask layerOnlyEnemy = 0;                         // template: the searches
  engine::LayerMask targetLayer = 0;                            // template: the gun lines' test
  std::vector<engine::Ref<engine::Transform>> allParentPoints;  // template: three formation point sets
  std::vector<engine::Ref<engine::GameObject>> allLasers;       // every main-cannon laser still out
  std::array<engine::Ref<engine::Transform>, kGuns> allGuns;    // template
  std::array<engine::Ref<Lightning>, kGuns> allLines;           // template
  std::array<engine::Vector2, kGuns> eRds{};
  std::array<float, kGuns> timeRds{};
  std::array<int, kGuns> idOlds{};

  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void OnEnable() override;
  void OnDisable() override;

  // The nearest live, non-fixed enemy within `radius` of the weapon; nullptr when none.
  engine::Transform* NearestEnemy(float radius);

 protected:
  Step StepKind() const override { return Step::Physics; }
  void MainCannonShoot() override;
  void SuperVolley() override { FireGuns(); }
  void NormalVolley() override { FireGuns(); }

 private:
  void HideLines();
  void FireGuns();
  void GunCheckEnemies(int idx, engine::Transform& gun, Lightning* line);
  void MainCannonAttack();
  engine::Routine UpdateLaserPositions(std::vector<engine::Ref<engine::GameObject>> lasers,
                                       std::vector<engine::Ref<engine::Transform>> roots, engine::Vector3 attackPoint,
                                       bool hold);
};
