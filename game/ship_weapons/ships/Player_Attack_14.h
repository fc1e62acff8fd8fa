#pragma once
// Ship 14's weapon: a spray gun that puts one bullet out of every muzzle per shot at a wide
// random angle (up to 68 degrees either side, 86 and two shots a volley in super power); its
// main cannon sends a clone craft (`Player14_Clone`) to each point of the rank's formation,
// which fires on its own for 5.5 s there and then flies back to the ship.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/ships/ShotRunWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Player14_Clone;

class Player_Attack_14 : public ShotRunWeapon {
 public:
  static constexpr float kCloneSpeed = 6, kCloneStay = 5.5f, kCloneReturnSpeed = 12;

  engine::Ref<engine::GameObject> barrel;                       // template: its children are the muzzles
  std::vector<engine::Ref<engine::Transform>> parentPoints;     // template: formations of ranks 2, 3, 4 up
  std::vector<engine::Ref<engine::GameObject>> allMainBullets;  // clones out

  Player_Attack_14();
  void OnDisable() override;
  // The formation the current rank sends clones to; nullptr when the template has none.
  engine::Transform* Formation() const;

 protected:
  const VolleyRates& Rates() const override;
  void ApplyLevel(int level) override;
  void FireShot(int idBlt) override;
  float ShotGap(int number) const override { return shotRate * 0.5f / static_cast<float>(number); }
  void MainCannonShoot() override;

 private:
  engine::Routine IEMainCannonAttack();
  void Recall(Player14_Clone& clone);
  void PutAway(Player14_Clone& clone);
  engine::Transform* Home() const;
  // What a clone does at the end of a flight: `step` of this weapon while it exists.
  std::function<void(Player14_Clone&)> Then(void (Player_Attack_14::*step)(Player14_Clone&));
};
