#pragma once
// The hurt of the lasers, for the one collider their box overlap found this physics step.
namespace engine {
class Collider2D;
}

namespace combat {

// When the collider leads through its Obj_Collider to an IDamageable: one hit of the enemy
// damage scaled from `nominalDamage`, with no kill callback. Otherwise (or for nullptr) nothing.
void HurtWithLaser(const engine::Collider2D* collider, float nominalDamage);

}  // namespace combat
