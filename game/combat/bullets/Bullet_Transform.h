#pragma once
// Rides on a bullet: switches from its first look to its second, once, when the bullet comes
// within 0.5 of where `point` stood when the bullet was activated.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Bullet_Transform : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 2> bulletType;  // first and second look
  engine::Ref<engine::Transform> point;                       // set by the boss before activation
  bool transformed = false;
  engine::Vector3 pos;

  void OnEnable() override;
  void Update() override;

 private:
  void ShowLook(int index);
};
