#include "game/combat/area/Collider_Bomb.h"

#include <cmath>

#include "game/combat/field/PlayField.h"

void Collider_Bomb::OnEnable() { attack = false; }

void Collider_Bomb::Update() {
  const float x = transform().position().x;
  if (attack || std::abs(x) <= combat::kFieldHalfWidth) return;
  attack = true;
  FireFan(x > 0 ? 1.f : -1.f);
}

// From the right edge the fan starts at 90 (flying left), from the left edge at 180 (down).
void Collider_Bomb::FireFan(float side) {
  ChildShot(transform().position()).FireFan(kFanSize, side > 0 ? 90.f : 180.f, kFanStep);
}
