#pragma once
// One result of a line or ray cast. Valid within the frame it was made in.
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // nullptr: nothing was hit
  Vector2 point;
  Vector2 normal;      // the surface normal at the hit; opposite the cast for a start inside
  float distance = 0;  // from the start of the cast

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace engine
