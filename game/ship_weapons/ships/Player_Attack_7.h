#pragma once
// Ship 7's weapon: volleys of 3 to 9 bullets (15 in super power) that curve from the ship into
// a chevron ahead of it and fly on up the screen; the damage per bullet falls a little with
// the level while the count grows. Its main cannon throws fans of 3, 5 or 7 kunai (by rank) to
// points on an arc above the ship; each slows, strikes, waits and comes back, hurting every
// enemy it overlaps on every frame and removing the enemy bullets it touches.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Player_Attack_7 : public VolleyWeapon {
 public:
  static constexpr int kKunai = 88011;

  std::array<int, kLevelSets> allNumberBullets{3, 5, 5, 7, 7, 7, 9, 9, 9, 9};
  int blt1 = 80132;                                         // the middle bullet
  int blt2 = 80131;                                         // the others
  int blt3 = 80133;                                         // the others in super power
  engine::LayerMask layerBltAndEnemy = 0;                   // template: what the kunai act on
  std::vector<engine::Ref<engine::GameObject>> allBullets;  // the kunai now out

  Player_Attack_7() { numberSuper = 15; }

  // The bullets of a volley at the current level; outside super power also the catalogue's
  // interval and speed, the speed at most 45.
  void SetBarrels() override;
  void OnDisable() override;

  // The kunai fan of a rank: count, first angle, and a show copy's first angle.
  struct Fan {
    int kunai;
    float firstAngle, showCopyFirstAngle;
  };
  static Fan FanOfRank(int rank);
  // How far the kunai fly from a ship at height `shipY`.
  static float Reach(float shipY) { return std::clamp(9.6f - shipY, 2.f, 10.f); }

 protected:
  const VolleyRates& Rates() const override;
  void Volley(int number, int idBlt) override;
  void MainCannonShoot() override;

 private:
  void MainCannonAttack();
  static engine::Routine ControlMainCannonBullet(engine::Ref<engine::GameObject> _bltObj, engine::Vector3 _target,
                                                 float _delay, engine::Ref<engine::Transform> weapon,
                                                 std::function<void()> _ended);
};
