#pragma once
// Ship 22's weapon: every interval each barrel point fires a spread (one bullet ahead and
// pairs to both sides for an odd count, pairs only for an even one, each pair farther out,
// higher and turned farther outward), 2 to 5 bullets per point by level, 6 in super power.
// Its main cannon fires a ring of 6, 7 or 8 projectiles, by rank. No rank factor on its wings.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

namespace engine {
class GameObject;
}

class Player_Attack_22 : public VolleyWeapon {
 public:
  // One bullet of a point's spread: offset from the point and turn in degrees.
  struct SpreadShot {
    float x, y, turn;
  };

  std::array<int, kLevelSets> allNumberBullets{2, 3, 3, 4, 4, 5, 5, 5, 5, 5};
  engine::Ref<engine::GameObject> barrel;  // template: its children are the barrel points
  float arcRange = 360;
  float startAngle = 0;       // template
  engine::Vector2 spacing{};  // template: step between pairs, sideways and upward
  float deltaAngle = 5;
  float startY = 0.5f;
  std::array<int, 2> directs{-1, 1};

  Player_Attack_22() { numberSuper = 6; }
  // The spread of `number` bullets from one point; an even count with no sideways spacing
  // gets a centre bullet as well.
  std::vector<SpreadShot> Spread(int number) const;
  // The ring's angles at the current rank.
  std::vector<float> RingAngles() const;

  void SetBarrels() override;

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;

 private:
};
