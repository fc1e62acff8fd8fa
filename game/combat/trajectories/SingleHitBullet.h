#pragma once
// What the hopping, swaying and bouncing kinds share: the first counted trigger contact
// (target layer, not yet collided, shields unless ignored) reports the hit once, shows the
// hit effect and returns the bullet to the pool; once per physics step a bullet outside its
// border (whose bottom follows the screen's bottom edge down) leaves play, silently or, for
// the kinds that say so, through OnDestroyed.
#include <array>

#include "engine/core/Math.h"
#include "game/combat/bullets/Bullet_Object.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class SingleHitBullet : public Bullet_Object {
 public:
  static constexpr int kDefaultHitEffect = 90003;

  std::array<float, 4> border;  // left x, right x, bottom y, top y
  bool collided = false;
  bool igroneShieldCollider = false;  // template: shields do not stop it
  int fxDestroyIndex = kDefaultHitEffect;

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;

  engine::LayerMask layerMask() const { return bulletInfo.targetLayer; }
  // The border with its bottom lowered to the screen's bottom edge minus belowScreen (kept).
  const std::array<float, 4>& destroyBorder();
  bool IsOutScreen();

 protected:
  void OnSetBullet() override;
  enum class AtBorder { Pool, End };
  SingleHitBullet(std::array<float, 4> border, float belowScreen, AtBorder atBorder = AtBorder::Pool)
      : border(border), belowScreen_(belowScreen), atBorder_(atBorder) {}

  virtual void OnCollide(engine::Collider2D& hit);
  virtual void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition);
  // Ended without a hit: the end callback once, then back to the pool.
  void OnDestroyed();

 private:
  float belowScreen_;
  AtBorder atBorder_;
};
