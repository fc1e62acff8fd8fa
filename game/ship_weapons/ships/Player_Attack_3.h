#pragma once
// Ship 3's weapon: one bullet from every barrel of a barrel set per volley, the set growing
// from 3 to 14 barrels with the power level, a narrow set of 12 in super power. Its main
// cannon fires shells that pass shields and, from rank 3 up, missiles toward points on the ship.
#include <array>
#include <vector>

#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

class Player_Attack_3 : public VolleyWeapon {
 public:
  using BarrelSet = std::vector<Barrel>;
  static const std::array<BarrelSet, kLevelSets>& DefaultBarrelSets();
  static const BarrelSet& DefaultSuperBarrels();

  std::array<BarrelSet, kLevelSets> listAllBarrels = DefaultBarrelSets();
  BarrelSet superBarrels = DefaultSuperBarrels();
  Player_Attack_3() { numberSuper = static_cast<int>(superBarrels.size()); }
  BarrelSet mainCannonBarrels{Barrel(0, 1, 0, 0)};
  const BarrelSet* currentListBarrels = nullptr;
  std::vector<engine::Ref<engine::Transform>> mainCannonPoints;  // template: one per missile
  std::array<int, 3> allDestroyEffects{91001, 91002, 91003};

  void SetBarrels() override;
  int MissileCount() const { return rank < 3 ? 0 : rank == 3 ? 2 : 4; }

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  // One bullet from every barrel of the super set, or of the level's set.
  void Volley(int number, int idBlt) override;

 private:
  void MainCannonAttack();
  void DestroyedEffect(engine::Vector3 position);
};
