/*
 * Checks the height every frame and empties onDestroy before calling it, so the callback may set a
 * new one.
 */
#include "game/combat/bullets/Bullet_AreaDestroy.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/ui/screen/SafeArea.h"

float Bullet_AreaDestroy::yMin() { return SafeArea::bot(); }

void Bullet_AreaDestroy::Update() {
  const engine::Vector3 at = transform().position();
  if (at.y >= yMin() || !onDestroy) return;
  auto call = std::move(onDestroy);
  onDestroy = nullptr;
  call(at);
}
