#pragma once
// Ship 21's weapon: every barrel fires a fan of bullets 6 degrees apart (the first barrel's
// opening one way, the others' the other), 3 to 7 by level, 8 in super power; quickly while an
// enemy is on the screen, once a second while none is. Its main cannon launches a short-lived
// projectile whose hit or end opens an attack zone that hits, stuns and clears what is inside.
#include <array>
#include <vector>

#include "game/ship_weapons/ships/VolleyWeapon.h"

namespace engine {
class GameObject;
}

class Player_Attack_21 : public VolleyWeapon {
 public:
  static constexpr int kProjectile = 88044, kZone = 91021;

  std::array<int, 11> allNumberBullets{3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7};  // bullets per barrel by level
  engine::Ref<engine::GameObject> barrel;                                 // template: its children are the barrels
  engine::LayerMask layerMask = 0;                                        // template: the on-screen enemy test
  std::vector<engine::Ref<engine::GameObject>> listZones;                 // the zones still out

  Player_Attack_21() { numberSuper = 8; }
  // Zone radius and duration by rank.
  float ZoneRadius() const;
  float ZoneDuration() const;
  // Whether an enemy within 20 of the ship is on the screen.
  bool GetRandomTarget();

  void SetBarrels() override;
  void SetPlayerRank(int _rank) override;
  void StopAttack() override;
  void SuperPowerUp() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;

 private:
  void OpenZone(engine::Vector3 at);
  void CloseZones();
};
