#pragma once
// Ship 9's weapon: rows of 4 to 7 bullets (8 in super power) straight ahead, whose width
// swells and shrinks with time, every second bullet a little higher; two wing objects that
// trail the ship; and a main cannon that calls clones (Player9_Clone) which fire their own
// rows for a few seconds.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

namespace engine {
class GameObject;
}

class Player_Attack_9 : public VolleyWeapon {
 public:
  static constexpr float kSuperWidth = 1.2f, kWidthPerBullet = 0.15f;
  static constexpr int kEvenBullet = 88012, kOddBullet = 88014;

  std::array<int, kLevelSets> allNumberBullets{4, 4, 5, 5, 6, 6, 6, 7, 7, 7};
  engine::Ref<engine::GameObject> wingL, wingR;  // template
  engine::Vector3 posLerp;
  engine::RoutineHandle shipCloneAttack;
  engine::Ref<engine::GameObject> shipClone;

  Player_Attack_9() { numberSuper = 8; }

  // Bullets per row by level (index level - 1); outside super power also the level's rates.
  void SetBarrels() override;
  void OnEnable() override;
  void Update() override;
  // The damage of each bullet of a clone called at the current rank.
  float CloneDamage();

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;

 private:
  void FollowWings();
  engine::Routine ShipCloneAttack();
};
