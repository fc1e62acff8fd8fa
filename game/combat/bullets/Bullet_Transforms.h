#pragma once
// Rides on a ship bullet that a transform field can boost: shows its normal look, or its
// boosted one once the field has changed it; every flight starts normal.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Bullet_Transforms : public engine::Component {
 public:
  bool isChanged = false;
  std::array<engine::Ref<engine::GameObject>, 2> mainObjects;  // template: the normal and the boosted look

  void Change(bool change);
  void OnEnable() override { Change(false); }
};
