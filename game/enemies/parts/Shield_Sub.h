#pragma once
// An enemy shield: it stops shots without taking damage and shows its hit effect for 1 s, at
// most once a second. Its hit box is off while the player holds ability 15. Shield_Events
// lets an animation switch two shields on and off.
#include "engine/core/Object.h"
#include "game/enemies/parts/HitOnlyPart.h"

class Shield_Sub : public HitOnlyPart {
 public:
  static constexpr float kHitEffectSeconds = 1;
  static constexpr int kShieldsOffAbility = 15;

  engine::Ref<engine::GameObject> objHit;
  bool defaultActive = false;
  bool isCheckHit = true;

  Shield_Sub() : HitOnlyPart(0) {}
  ~Shield_Sub() override;
  // The same as a hit; not the burn interface.
  void Burn(float firstDamage, float burnDamage, float duration);
  void SetBoxShield(bool active);
  void HideHit();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnHit() override;
};

class Shield_Events : public engine::Component {
 public:
  engine::Ref<Shield_Sub> shield1, shield2;

  ~Shield_Events() override;
  void ShieldsOn();
  void ShieldsOff();
  void ShieldOn1();
  void ShieldOff1();
  void ShieldOn2();
  void ShieldOff2();
};
