/*
 * Moves the mine towards the ship each frame and, on the first contact with that ship's hit box,
 * delivers a hit of 0 damage, posts EMPAttack and retires the mine. The impact flag makes this
 * happen once per activation, since OnEnable clears it.
 */
#include "game/ship/hazards/EMP.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

void EMP::Update() {
  if (!player) {
    player = GP_Datas::Instance().player;
    return;
  }
  // MoveTowards stops at the target, so the mine cannot overshoot, and it closes the gap in depth
  // as well.
  pos = engine::Vector3::MoveTowards(transform().position(), player->position(), speed * engine::Time::deltaTime());
  transform().SetPosition(pos);
}

void EMP::OnTriggerEnter2D(engine::Collider2D& other) {
  if (impact || !player || !IsInLayerMask(other.gameObject(), layerMask)) return;
  Obj_Collider* adapter = Obj_Collider::Of(other);
  // Comparing root transforms singles out the followed ship from other objects on the same layers.
  if (!adapter || adapter->GetRootTransform() != player.get()) return;
  if (IDamageable* ship = adapter->GetIDamageable()) {
    Damager nothing(0);
    ship->TakeDamage(nothing, false);
    // The event is posted whatever became of the hit, as TakeDamage reports nothing back here.
    EventDispatcherExtension::PostEvent(*this, EventID::EMPAttack);
    impact = true;
  }
  PoolingManager::PoolObject(&gameObject());
  DestroyedEffect();
}

void EMP::DestroyedEffect() {
  if (engine::GameObject* effect = PoolingManager::GetObject(idDestroyEfx, transform().position()))
    effect->SetActive(true);
}
