#pragma once
// A rocket blows itself up (its kill end, WhenHit) when its trigger touches the ship's body,
// the "Player" object that carries no hit box adapter; the ship's hit boxes do not set it off.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Obj_Collider;

class Enemy_Rocket_Physics : public engine::Component {
 public:
  engine::Ref<Obj_Collider> myCol;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
