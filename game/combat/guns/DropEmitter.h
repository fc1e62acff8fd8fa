#pragma once
// What the emitters of child bullets share (the dropping emitters and the side bomb): the
// child bullet, its damage (scaled once per object) and the effect shown where a child
// bullet ends.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/combat/core/FragmentShot.h"
#include "game/combat/guns/EnemyShot.h"

class DropEmitter : public engine::Component, public FragmentShot {
 public:
  void Start() override;
  virtual void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);

 protected:
  // A child bullet at `at`, answering to this emitter; the caller sets the angle.
  EnemyShot ChildShot(engine::Vector3 at);
};
