#pragma once
// Beside a Machine_Gun_Attack: each of the gun's bullets that ends without a hit bursts
// into a full ring of fragments.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

class Burst_Fragments : public engine::Component {
 public:
  int idFragment = 0;
  int numberFragment = 6;
  float damage = 0;  // scaled anew at each hit
  engine::LayerMask targetLayer = 0;
  float bltSpeed = 0;
  float bulletLifetime = 5;

  // Takes over the gun's eventBulletDestroyed.
  void Awake() override;
  // The ring at `pos`: fragment i at 360 / numberFragment x i.
  void Burst(engine::GameObject* obj, engine::Vector3 pos);

 private:
  void OnFragmentCollided(engine::GameObject* obj, engine::Vector3 pos);
};
