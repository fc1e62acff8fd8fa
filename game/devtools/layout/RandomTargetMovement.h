#pragma once
// Lays a ring of copies around `root`: while this object has at most one child it makes
// `num_enemies` copies of the template, each at `point`'s position with `root`'s rotation as a
// child of this object, turning `point` 60 degrees about the forward axis around `root` after
// each (six copies close the ring). It logs its child count every update while attached.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

class RandomTargetMovement : public engine::Component {
 public:
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Transform> point;
  const engine::Template* copy = nullptr;
  int num_enemies = 6;

  void Update() override;
};
