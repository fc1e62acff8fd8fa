#pragma once
// Ship 6's weapon: the spinning saw (SawWeapon), and a main cannon that sends one to three saws
// (by rank) 0.2 s apart, each steering from enemy to enemy, up to nine and never one twice,
// hurting what it touches by the main-cannon hit rule, until it runs out of targets; a saw
// that finds none at launch flies off the top.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/ships/SawWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Player_Attack_6 : public SawWeapon {
 public:
  static constexpr int kSaw = 88007;

  int numberTargets = 9;  // most enemies one main-cannon saw visits

  // Main-cannon saws of a salvo at `rank`: one fewer than the rank, at most three.
  static int SawsOfRank(int rank) { return std::min(rank - 1, 3); }

 protected:
  SawSizes Sizes() const override { return {3.1f, 1.56f, 2.689f, 3.0f, 1.25f}; }
  void MainCannonShoot() override;
  void SuperVolley() override {}
  void NormalVolley() override {}

 private:
  void MainCannonAttack();
  static engine::Routine ControlMainCannonBullet(engine::Ref<engine::GameObject> _bltObj, float _delay,
                                                 engine::Ref<engine::Transform> weapon, engine::LayerMask layer,
                                                 int targets);
};
