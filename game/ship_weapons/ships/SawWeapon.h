#pragma once
// The family of ships with a spinning saw (ships 6 and 8): the saw leaves the ship when the
// attack starts, trails it every frame, grows with the level and in super power (when it also
// takes enemy bullets), and hurts every enemy it touches on every physics step by the ship
// hit rule, throwing a spark at each. The cycle is the standard one in physics steps, except
// that starting neither waits for a running ship or drone skill nor calls ResumeAttack, and
// only touch abilities stop the weapon. A ship adds its main cannon (and ship 8 its bolts).
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/core/StandardWeapon.h"
#include "game/ship_weapons/ships/SpinningSaw.h"

namespace engine {
class GameObject;
}

class SawWeapon : public StandardWeapon {
 public:
  static constexpr int kHitSpark = 90003;

  SpinningSaw saw;
  engine::LayerMask layerOnlyEnemy = 0;    // template: the searches, and the saw outside super power
  engine::LayerMask layerBltAndEnemy = 0;  // template: the saw in super power

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void ResumeAttack() override;
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { SetSizeSaw(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The saw's look, layers and size for the level, super power and a show copy.
  void SetSizeSaw();
  // The saw's spark at `fxPosition`.
  virtual void DestroyedEffect(engine::Vector3 fxPosition);

 protected:
  // The saw's base sizes: in super power, and outside it min(first + 0.1 a level, cap); a show
  // copy's.
  struct SawSizes {
    float super, superShowCopy;
    float first, cap, showCopy;
  };
  virtual SawSizes Sizes() const = 0;
  Step StepKind() const override { return Step::Physics; }
  bool YieldsToSkills() const override { return false; }

 private:
  void SetupDatas();
  void SawAppear();
  void SawHide();
  // The saw touched `other`: the ship hit rule, with a spark where it struck.
  void OnCollision(engine::GameObject* other);
};
