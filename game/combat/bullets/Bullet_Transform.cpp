/*
 * Swaps two looks by distance to a position copied on activation, so moving point later does not
 * move the place of the switch.
 */
#include "game/combat/bullets/Bullet_Transform.h"

#include "engine/core/GameObject.h"

void Bullet_Transform::OnEnable() {
  if (auto* p = point.get()) pos = p->position();
  ShowLook(0);
  transformed = false;
}

void Bullet_Transform::Update() {
  if (!point || transformed) return;
  // The distance is taken in 2D, so a difference in depth does not count; exactly 0.5 is still too
  // far.
  if (engine::Vector2::Distance(transform().position(), pos) >= 0.5f) return;
  transformed = true;
  ShowLook(1);
}

void Bullet_Transform::ShowLook(int index) {
  for (int i = 0; i < 2; ++i)
    if (auto* look = bulletType[i].get()) look->SetActive(i == index);
}
