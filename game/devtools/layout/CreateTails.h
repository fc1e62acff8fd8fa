#pragma once
// Keeps `number` tail pieces under `parentTails`, made from the tail template: piece i at
// local (0, distance0 + distance1 x i, -0.01 x i - 0.01), unrotated; pieces beyond `number` go.
// The rule holds every update while the component is attached.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

class CreateTails : public engine::Component {
 public:
  int number = 10;
  const engine::Template* tail = nullptr;
  engine::Ref<engine::Transform> parentTails;
  float distance0 = 0;
  float distance1 = 0;

  void Update() override;
  void Arrange();
};
