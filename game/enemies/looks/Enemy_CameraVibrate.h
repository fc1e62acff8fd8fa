#pragma once
// A camera shake when the enemy is killed.
#include <cstdint>

#include "engine/core/Component.h"

class Enemy_CameraVibrate : public engine::Component {
 public:
  std::int32_t timeVibr = 0;  // template: shake steps
  float lvVibr = 0;           // template: shake level

  void CameraVibrate();

  void Awake() override;
};
