#pragma once
// Ship 11's weapon: a scatter gun whose muzzles fire quick volleys of bullets, each turned by
// a random angle and shifted a little sideways (two per muzzle in super power); its main
// cannon sprays bullets from three points in front of the ship for 0.4, 0.6 or 1 s by rank.
#include <vector>

#include "engine/core/Routine.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/ships/ShotRunWeapon.h"

namespace engine {
class GameObject;
}

class Player_Attack_11 : public ShotRunWeapon {
 public:
  engine::Ref<engine::GameObject> barrel;  // template: its children are the muzzles
  float angleDelta = 0;                    // half-width of a normal bullet's random turn

  Player_Attack_11();
  // How long one main-cannon spray lasts at the current rank.
  float SprayDuration() const { return rank < 3 ? 0.4f : rank == 3 ? 0.6f : 1.0f; }

 protected:
  const VolleyRates& Rates() const override;
  void ApplyLevel(int level) override;
  void FireShot(int idBlt) override;
  void MainCannonShoot() override;

 private:
  engine::Routine IEMainCannonAttack();
};
