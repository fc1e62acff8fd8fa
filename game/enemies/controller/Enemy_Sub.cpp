/*
 * Forwards the game's enemy interfaces to the Enemy_Controller on the same object, turning
 * separate coordinates into vectors on the way. Nearly every call goes through controller(), which
 * finds the hub on first use and keeps it. This class holds no enemy state of its own, so health
 * and flags are read from the hub each time.
 */
#include "game/enemies/controller/Enemy_Sub.h"

#include "engine/core/GameObject.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/destroy/Enemy_Destroy.h"

// The object must carry an Enemy_Controller, as the result is dereferenced without a check. The
// cached Ref is mutable so that const getters can fill it too.
Enemy_Controller& Enemy_Sub::controller() const {
  if (!controller_) {
    controller_ = engine::Ref<Enemy_Controller>(GetComponent<Enemy_Controller>());
    // A spawner sets and places a pooled enemy before its first activation wakes the hub.
    controller_->CacheComponents();
  }
  return *controller_;
}

float Enemy_Sub::GetStartHealth() { return controller().GetStartHealth(); }
float Enemy_Sub::GetCurrentHealth() { return controller().GetCurrentHealth(); }
void Enemy_Sub::GainHealth(float amount) { controller().GainHealth(amount); }
// The heal over time has no effect on an enemy; its arguments are dropped.
void Enemy_Sub::GainHealth(float, float, float) {}
// The hub looks only at the object's own active flag; this adds the parents, so an enemy under a
// switched-off parent does not count as alive.
bool Enemy_Sub::IsAlive() { return controller().IsAlive() && gameObject().activeInHierarchy(); }
void Enemy_Sub::SetDieCallback(DieCallback callback) { controller().SetDieCallback(std::move(callback)); }
void Enemy_Sub::TakeDamage(Damager& damager, bool ignoreInvincible) {
  controller().TakeDamage(damager, ignoreInvincible);
}
void Enemy_Sub::Destroyed() { controller().Destroyed(); }

// This and the placing calls below work on an enemy that has not been activated yet, because
// controller() fills the hub's component references first.
void Enemy_Sub::SetPathFollower(PathCreator& path) { controller().SetPathFollower(path); }
void Enemy_Sub::SetWaypoints(const std::vector<engine::Vector2>& points) { controller().SetWaypoints(points); }
void Enemy_Sub::SetPosition(float x, float y, float z) { controller().SetPosition({x, y, z}); }
void Enemy_Sub::SetAngle(float degrees) { controller().SetAngle(degrees); }
void Enemy_Sub::SetPositionAndAngle(float x, float y, float z, float degrees) {
  controller().SetPositionAndAngle({x, y, z}, degrees);
}
void Enemy_Sub::Burn(Damager& damager, float burnDamage, float duration) {
  controller().Burn(damager, burnDamage, duration);
}
void Enemy_Sub::SetMoveLinearly(float x, float y, float z, float degrees) {
  controller().SetMoveLinearly({x, y, z}, degrees);
}
bool Enemy_Sub::IsBringItems() const { return controller().IsBringItems(); }
void Enemy_Sub::SetIsBringItems(bool value) { controller().SetIsBringItems(value); }
bool Enemy_Sub::IsCanAttack() { return controller().IsCanAttack(); }
void Enemy_Sub::SetIsCanAttack(bool value) { controller().SetIsCanAttack(value); }
void Enemy_Sub::Stun(float duration) { controller().Stun(duration); }
