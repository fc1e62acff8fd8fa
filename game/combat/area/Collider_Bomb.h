#pragma once
// A bomb that, the first time in a life it passes a side edge of the screen, fans five
// bullets back toward the screen; their hits deal bltDamage (scaled as enemy damage).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/combat/core/FragmentShot.h"

namespace engine {
class GameObject;
}

class Collider_Bomb : public engine::Component, public FragmentShot {
 public:
  static constexpr int kFanSize = 5;
  static constexpr float kFanStep = 20;  // degrees between two bullets of the fan

  bool attack = false;  // the fan has been fired in this life

  void Start() override;
  void OnEnable() override;
  void Update() override;

  virtual void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);

 private:
  void FireFan(float side);
};
