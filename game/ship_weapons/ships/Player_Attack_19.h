#pragma once
// Ship 19's weapon: no wing bullets. At its rate each wing gun strikes the nearest enemy
// straight ahead in a narrow column at once, stunning it, with a splash around the struck
// point. Its main cannon launches a ring of laser drones (`Player19Laser`), 6 to 8 a ring by
// rank and one more ring per copy of ability 4, that burn random enemies until their time is up.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine

class Player_Attack_19 : public StandardWeapon {
 public:
  static constexpr float kColumnWidth = 1, kColumnHeight = 40;
  static constexpr float kSplashRadius = 2, kSplashShare = 0.3f;
  static constexpr float kStunSeconds = 0.6f;
  static constexpr int kStrikeEffect = 91020;

  float startShotRate = 0.12f;
  float superPowerUpShotRate = 0.06f;
  engine::LayerMask targetLayer = 0;  // template
  float shotRate = 0;
  std::vector<engine::Ref<engine::Transform>> allGunPoints;      // template: one strike per gun
  std::vector<engine::Ref<engine::anim::Animator>> allGunAnims;  // template: "Active" and "Stop"
  int idDestroyEfx = kStrikeEffect;
  engine::Ref<engine::Transform> parentDrones;  // template: its children are the drones

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  void StopAttack() override;
  void ResumeAttack() override;
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { SetBarrels(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupDatas();
  // Outside super power: the strike interval falls 0.03 a level, to 0.02 at least.
  void SetBarrels();
  // Drones of one launch at the current rank, and how long they burn.
  int DroneCount() const;
  float DroneSeconds() const { return rank < 3 ? 6 : rank == 3 ? 6.8f : 7.5f; }
  // The target of a strike: the nearest enemy at or above the ship in its column; first found on ties.
  engine::GameObject* ColumnTarget();

 protected:
  void MainCannonShoot() override;
  void SuperVolley() override { WingShot(); }
  void NormalVolley() override { WingShot(); }

 private:
  void WingShot();
  void Strike(engine::GameObject& target, engine::Vector3 at);
  void Splash(engine::Vector3 at);
  void LaunchDrones();
  void SendDronesHome();
  void TriggerGuns(const char* trigger);
};
