#pragma once
// The adapter on every hit box: leads from the hit box to the hit interfaces of the object
// that owns it (rootTransform). Attackers compute the damage; bullets and flames only say
// what they touched, and the attacker continues here:
//
//   Obj_Collider::Damage(touched, damager);  // adapter -> owner's IDamageable -> TakeDamage
//
// The owner's interfaces are looked up once and kept for the life of the hit box (pooling
// included); whoever re-points rootTransform calls Init(true).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/combat/core/IBurn.h"
#include "game/combat/core/IInvisible.h"
#include "game/combat/core/IStun.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/IHealth.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

class Obj_Collider : public engine::Component {
 public:
  engine::Ref<engine::Transform> rootTransform;  // the owner; set in the template

  // The adapter on the object, or nullptr (no adapter: the object takes no damage).
  static Obj_Collider* Of(const engine::GameObject* object);
  static Obj_Collider* Of(const engine::Collider2D& collider);
  // The whole road for one hit on `touched`: its adapter, the owner's IDamageable, TakeDamage.
  // False (and no damage) when either is missing.
  static bool Damage(const engine::GameObject* touched, Damager& damager, bool ignoreInvincible = false);

  // Fills the cache; without `forceinit` only the first call does.
  void Init(bool forceinit);
  // Each fills the cache if needed; nullptr when the owner lacks the interface (or is gone).
  IDamageable* GetIDamageable();
  IHealth* GetIHealth();
  IAlive* GetIAlive();
  IBurn* GetIBurn();
  IStun* GetIStun();
  IInvisible* GetIInvisible();
  // The owner's pool id; 0 without an owner.
  int GetId();
  engine::Transform* GetRootTransform();

 private:
  engine::Ref<IDamageable> damageable;
  engine::Ref<IHealth> health;
  engine::Ref<IAlive> alive;
  engine::Ref<IBurn> burn;
  engine::Ref<IStun> stun;
  engine::Ref<IInvisible> invisible;
  int id = 0;
  bool init = false;
};
