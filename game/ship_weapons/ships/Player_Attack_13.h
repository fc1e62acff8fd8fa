#pragma once
// Ship 13's weapon: a twin fan gun whose two muzzles fire bursts of pairs, each pair a step
// further out and turned 4 degrees more than the one before (more pairs with the power level,
// ten of another bullet in super power); its main cannon sends a clone (`Player13_Clone`) to
// each point of the rank's formation, which drifts up, slows down and explodes.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Player13_Clone;

class Player_Attack_13 : public VolleyWeapon {
 public:
  static constexpr float kStepAngle = 4;
  static constexpr float kCloneSpeed = 8, kDriftSpeed = 4.5f, kDriftHeight = 20;
  static constexpr float kShowCopyCloneScale = 0.68f;

  std::array<int, 11> allNumberBullets{2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8};  // pairs a burst by level
  engine::Ref<engine::GameObject> barrel;                                 // template: muzzles 0 and 1
  std::vector<engine::Ref<engine::Transform>> parentPoints;               // template: formations of ranks 2, 3, ...
  std::vector<engine::Ref<engine::GameObject>> allBullets;                // a show copy's clones
  int idDestroyEfx = 91015;

  Player_Attack_13() { numberSuper = 10; }
  void SetBarrels() override;
  void OnDisable() override;
  // The formation the current rank sends clones to; nullptr when the template has none.
  engine::Transform* Formation() const;

 protected:
  const VolleyRates& Rates() const override;
  void Volley(int number, int idBlt) override;
  void MainCannonShoot() override;

 private:
  engine::Routine ShotAllBarrels(int idBlt, int number);
  engine::Routine IEMainCannonAttack();
  // The end of a clone's drift: its blast on the weapon's layers, then back to the pool.
  void DestroyMainBullet(Player13_Clone& clone);
};
