#pragma once
// Flies on until it passes below the safe area's bottom, then turns back once and starts the
// bullet-dropping emitter it carries.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Ball2 : public Bullet_Linearly {
 public:
  engine::Ref<engine::Component> bulletControl;  // the emitter on this bullet (switched on at the turn)
  bool reverse = false;

  static float yMin();

  void OnEnable() override;
  void FixedUpdate() override;
};
