/*
 * Brings the parent's child count to the wanted number on every update, then places all the
 * children again, whether they were made here or not.
 */
#include "game/devtools/layout/CreateTails.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void CreateTails::Update() { Arrange(); }

void CreateTails::Arrange() {
  engine::Transform* parent = parentTails.get();
  if (!tail || !parent) return;
  // A negative number counts as 0 and removes every piece.
  const int wanted = std::max(number, 0);
  while (parent->childCount() < wanted)
    if (!world().resources().Instantiate(*tail, parent)) return;  // the loader said why
  // Removal starts at the end, so the first pieces survive. It must be immediate: the loop ends
  // only when childCount falls.
  while (parent->childCount() > wanted)
    world().DestroyImmediate(&parent->GetChild(parent->childCount() - 1)->gameObject());
  for (int i = 0; i < wanted; ++i) {
    engine::Transform* piece = parent->GetChild(i);
    const auto f = static_cast<float>(i);
    // With distance0 0.5 and distance1 0.25, piece 2 lies at (0, 1, -0.03).
    piece->SetLocalPosition({0, distance0 + distance1 * f, -0.01f * f - 0.01f});
    piece->SetLocalRotation(engine::Quaternion::identity());
  }
}
