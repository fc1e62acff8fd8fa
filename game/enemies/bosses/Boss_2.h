#pragma once
// First-generation boss 2: the turn fight of boss 1 with its own pictures, no camera shake at
// a turn's end, a death explosion 2.74 s into its death animation that follows the body, and
// in its third turn two flame throwers breathing fire in a 33 s cycle (left, right, both, each
// after a 2 s charge), every flame particle on the ship one hit.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/bosses/Boss_TurnAnimation.h"
#include "game/enemies/bosses/Boss_TurnAttack.h"

class FlameParticles;
namespace engine {
class ParticleSystem;
}

class Boss_Animation2 : public Boss_TurnAnimation {
 public:
  static constexpr float kDefeatEffectDelay = 2.74f;

  engine::Ref<engine::GameObject> dieFx;  // taken from the pool once
  engine::Ref<engine::Transform> parentEffect;

  ~Boss_Animation2() override;
  void SetDefeat(int turn, int index) override;
  void BossDefeatEffect();
  void BossDefeat() override;

 protected:
  void RunAway() override;
  void Die() override;
};

class Boss_Attack2 : public Boss_TurnAttack {
 public:
  engine::Ref<Boss_Animation2> bossAnimationScript;
  engine::Ref<engine::GameObject> hidenGun1, hidenGun2;
  engine::Ref<engine::GameObject> rotateGun1, rotateGun2, rotateGun3;
  std::vector<engine::Ref<engine::ParticleSystem>> fireParticles;  // flame throwers 0 and 1
  std::vector<engine::Ref<FlameParticles>> flameParticles;
  std::vector<engine::Ref<engine::GameObject>> flameChargeEfx;  // charge effects 0 and 1
  float fireDamage = 100;

  void Start() override;
  void OnDisable() override;

 protected:
  Boss_TurnAnimation* Animation() const override { return bossAnimationScript.get(); }
  void ShowTurn(int turn) override;
  void EndTurn(int turn) override;

 private:
  engine::Routine FireAttack();
  void OnFlameHit(engine::GameObject& hit);
  void StopFlames();
};
