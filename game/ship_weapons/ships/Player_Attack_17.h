#pragma once
// Ship 17's weapon: volleys from a centre line and two side barrels that swing slowly back
// and forth, 3 to 7 bullets by power level, 8 in super power; its main cannon fires exploding
// shells in pairs toward the points of a formation chosen by the rank.
#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

class Player_Attack_17 : public VolleyWeapon {
 public:
  std::array<int, kLevelSets> allNumberBullets{3, 3, 4, 4, 5, 5, 5, 6, 7, 7};  // a positive entry lets it fire
  std::array<engine::Ref<engine::Transform>, 2> barrels;                       // template: the two side barrels
  std::array<float, 2> angleBarrels{6, -6};                                    // rest angles of the side barrels
  std::vector<engine::Ref<engine::Transform>> parentPoints;                    // template: three formation point sets
  int idDestroyEfx = 91015;

  // The bullets of one volley at level `lv`: positions and angles.
  std::vector<Barrel> GetBarrels(int lv, bool isSuper) const;
  // The formation points of one salvo at the current rank, and the shell angles from the
  // ship toward each.
  std::vector<engine::Transform*> SalvoPoints() const;
  std::vector<float> SalvoAngles() const;

  void SetBarrels() override;
  void OnEnable() override;

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;

 private:
  engine::Routine RotateClamp();
  engine::Routine IEMainCannonAttack();
};
