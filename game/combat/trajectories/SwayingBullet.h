#pragma once
// The sine sway shared by Bullet_Sine and Bullet_MissileSine: a base point advances along the
// up axis at MoveSpeed while the bullet swings ±magnitude along the right axis captured at the
// shot, at `frequency` radians per second; the rotation never changes. Its hit effect follows
// the target.
#include "game/combat/trajectories/SingleHitBullet.h"

class SwayingBullet : public SingleHitBullet {
 public:
  float MoveSpeed = 2;
  float frequency = 10;
  float magnitude = 1;
  engine::Vector3 axis;  // the sideways axis
  engine::Vector3 pos;   // the base point on the line of flight
  float lifeTime = 0;    // seconds since the shot

  void Start() override { CaptureLine(); }
  void Update() override;

 protected:
  void OnSetBullet() override;
  explicit SwayingBullet(std::array<float, 4> border) : SingleHitBullet(border, 3, AtBorder::End) {}
  // Sways to the other side first.
  virtual bool Mirrored() const { return false; }
  void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition) override;

 private:
  void CaptureLine();
};
