#pragma once
// Ship 2's weapon: a flamethrower on a turret. Its flame burns and hits what its particles
// touch, with a splash around each contact, while the turret turns toward the nearest enemy
// in range; the range and the flame grow with the power level. Its main cannon fires shells
// of a kind chosen by the rank, which burn as well. Ship and drone skills do not stop it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/ParticleSettings.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class FlameParticles;

class Player_Attack_2 : public StandardWeapon {
 public:
  static constexpr int kIgnoredByTurret = 30039;

  engine::Ref<engine::Transform> parentRotate;  // template: the turret
  float offsetAngle = 0;                        // template: added to the aim angle
  float lerpAngle = 0;                          // template: turning speed factor
  float radiusCheck = 5;
  engine::Ref<FlameParticles> flameParticles;  // template
  engine::LayerMask targetLayer = 0;           // template
  float checkRange = 0;
  engine::Ref<engine::Transform> target;
  engine::ParticleValue normalLifetime{0.3f, 0.4f}, normalSize{1, 1.5f}, supermodeLifetime{0.6f, 0.8f};
  float speedMainCannonBlt = 12;
  int idMainCannonBlt = 80003;
  engine::Gradient colorGraNormal, colorGraSuper;  // template
  engine::Ref<engine::AudioSource> sfxFire;
  std::vector<Barrel> mainCannonBarrels{Barrel(0, 0.4f, 0, 0)};

  // The main-cannon shell of a rank: 80010 below rank 3, 88002 at rank 3, 88003 above.
  static int ShellOfRank(int rank) { return rank < 3 ? 80010 : rank == 3 ? 88002 : 88003; }

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  void StopAttack() override;
  void ResumeAttack() override;
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override;
  void Awake() override;
  void OnEnable() override;

  // The flame's reach and particles at the current level.
  void UpdateParticle();
  // Turns the turret toward the nearest enemy in range (straight up without one).
  void FindAndAttackEnemy();

 protected:
  bool YieldsToSkills() const override { return false; }
  void MainCannonShoot() override;
  // The main cannon, then the end of super power, then the turret's aim: the turret never
  // aims with the reach of a super power that has just run out.
  void FireStep() override;
  void SuperVolley() override {}
  void NormalVolley() override {}

 private:
  void SetupDatas();
  void AimTurret();
  void ApplyFlame(const engine::Gradient& colours, const engine::ParticleValue& lifetime);
  void ApplyNormalFlame();
  void ShowFlame(bool shown);
  // A contact of the flame: a burn of `burnShare` of the wing damage, then a wing hit of `share`.
  void OnFlameContact(engine::GameObject& other, float burnShare, float share);
  void OnShellHit(engine::GameObject* hit);
  void StopFireSound();
  bool init = false;
};
