#pragma once
// Ship 16's weapon: a two-stage gun. A slow launcher that hits nothing drifts out in a wide
// random fan for 0.35 to 0.6 s; where it ends a fast second-stage bullet (88042 and 88043 in
// turn, 88043 in super power) starts along the same heading and does the damage. Its main
// cannon drops a transform field (`Player16TransformField`) that removes enemy bullets, boosts
// the ship's own bullets crossing it (1.8 x damage and a blast) and burns enemies on it.
#include <vector>

#include "engine/core/Object.h"
#include "game/ship_weapons/ships/ShotRunWeapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Player_Attack_16 : public ShotRunWeapon {
 public:
  static constexpr int kField = 91022;
  static constexpr int kStageTwoNormal = 88042, kStageTwoAlternate = 88043;
  static constexpr float kBoostFactor = 1.8f, kBlastRadius = 2.5f, kBlastShare = 0.5f;
  static constexpr float kFieldBurn = 100;

  float angleDelta = 0;  // half-width of the normal fan
  int tc = 0;            // launcher ends, 0 to 99: picks the second-stage bullet
  int idDestroyEfx = 91015;
  std::vector<engine::Ref<engine::GameObject>> listZones;  // fields dropped and not yet cleared

  Player_Attack_16();
  void StopAttack() override;
  void OnDisable() override;
  // The second-stage bullet of the next launcher end.
  int NextStageTwoBullet();
  // How long a field lasts at the current rank.
  float FieldSeconds() const;

 protected:
  const VolleyRates& Rates() const override;
  void ApplyLevel(int level) override;
  void FireShot(int idBlt) override;
  float ShotGap(int number) const override { return (shotRate - 0.01f) / static_cast<float>(number); }
  void MainCannonShoot() override;

 private:
  void OnLauncherEnd(engine::GameObject* launcher, engine::Vector3 at);
  void OnBoostedHit(engine::GameObject* hit, engine::Vector3 at);
  void ExpAttack(engine::Vector3 at);
  void OnForceFieldHitEnemy(engine::Transform& enemy);
  void HideFields();
  // Fields that hid by themselves and went back to the pool leave the list.
  void ForgetFieldsGoneBack();
};
