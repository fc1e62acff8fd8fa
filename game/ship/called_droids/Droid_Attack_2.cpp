/*
 * Turns flame particle events into burns and direct damage, and a resulting kill into fire and
 * stun for the enemies around it. Start hooks the particles' callback to OnParticleCollision and
 * fixes the damage used from then on. Both the burn and the direct hit carry the kill callback
 * that leads to OnDieCallback.
 */
#include "game/ship/called_droids/Droid_Attack_2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/items/Board_Items.h"
#include "game/ship/droids/Droid_Data_Balance.h"

namespace {
constexpr int kSpreadStat = 2, kShieldStat = 3, kStunStat = 4;
}

void Droid_Attack_2::Start() {
  if (flameParticles)
    flameParticles->collisionCallback.AddListener(*this,
                                                  [this](engine::GameObject& other) { OnParticleCollision(other); });
  damage = Droid_Data_Balance::GetBaseDamage(kDroid);
  // The shield's stat is read here once, so points bought later do not change the shield of a
  // droid that has already started.
  if (shieldObject) shieldObject->SetActive(Board_Items::GetStatPoints(kDroid, kShieldStat) > 0);
}

void Droid_Attack_2::OnParticleCollision(engine::GameObject& other) {
  Obj_Collider* adapter = Obj_Collider::Of(&other);
  if (!adapter) return;
  engine::Ref<Droid_Attack_2> self(this);
  const Damager::KillEvent onKill = [self](engine::GameObject& enemy) {
    if (self) self->OnDieCallback(enemy);
  };
  if (IBurn* burn = adapter->GetIBurn()) {
    // The burn and the direct hit each get their own Damager, as both calls take it by non-const
    // reference and could change it for the other.
    Damager hit(damage, onKill);
    burn->Burn(hit, kBurnShare, kBurnSeconds);
  }
  if (IDamageable* target = adapter->GetIDamageable()) {
    Damager hit(damage, onKill);
    target->TakeDamage(hit, false);
  }
}

void Droid_Attack_2::OnDieCallback(engine::GameObject& enemy) {
  // Without spread points nothing happens around the kill, so the stun stat has an effect only
  // together with the spread stat.
  if (Board_Items::GetStatPoints(kDroid, kSpreadStat) < 1) return;
  const float bonus = Board_Items::GetStatAmount(kDroid, kSpreadStat);
  const bool stuns = Board_Items::GetStatPoints(kDroid, kStunStat) > 0;
  const engine::Vector3 center = enemy.transform().position();
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({center.x, center.y}, kSpreadRadius, enemyLayer)) {
    if (!collider || !IsInLayerMask(collider->gameObject(), enemyLayer)) continue;
    Obj_Collider* adapter = Obj_Collider::Of(*collider);
    if (!adapter) continue;
    if (IBurn* burn = adapter->GetIBurn()) {
      // The spread fire has no kill callback, so it does not pass on from enemy to enemy. A damage
      // of 120 with a 15 % bonus burns with 138.
      Damager spread(damage * (1 + bonus / 100));
      burn->Burn(spread, kBurnShare, kBurnSeconds);
    }
    if (stuns)
      if (IStun* stun = adapter->GetIStun()) stun->Stun(kStunSeconds);
  }
}
