/*
 * Runs one routine per activation that places the edge in proportion to the time passed and hides
 * the object at the end, even when there is no child to move.
 */
#include "game/ui/effects/GrowingEdge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void GrowingEdge::OnEnable() { StartRoutine(Spread()); }

engine::Routine GrowingEdge::Spread() {
  engine::Transform* edge = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  // With a lifetime of 0 the loop is skipped, so nothing is divided by 0 and the object hides at
  // once.
  for (float age = 0; age < lifetime; age += engine::Time::deltaTime()) {
    // With radius 2 and lifetime 0.4, an age of 0.1 puts the edge at 0.5.
    if (edge) edge->SetLocalPosition({radius * age / lifetime, 0, 0});
    co_await engine::NextFrame{};
  }
  gameObject().SetActive(false);
}
