/*
 * Turns particle collisions into handler calls. Start fetches the particle system, and
 * OnParticleCollision reads its events and invokes the hit events that other components listen to.
 */
#include "game/combat/area/FlameParticles.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/stage/datas/GP_Datas.h"

void FlameHitEvent::Invoke(engine::GameObject& object) const {
  // Loops over a copy, so a handler may add listeners without upsetting the loop; a new one is
  // first called at the next Invoke.
  const std::vector<Entry> snapshot = handlers_;
  for (const Entry& entry : snapshot)
    if (entry.owner) entry.handler(object);
}

void FlameParticles::Start() { part = GetComponent<engine::ParticleSystem>(); }

void FlameParticles::OnParticleCollision(engine::GameObject& other) {
  collisionEvents.clear();
  const int count = part ? part->GetCollisionEvents(other, collisionEvents) : 0;
  // Handlers may destroy the touched object, the splash handlers included, so the loop below tests
  // this reference before each call.
  const engine::Ref<engine::GameObject> touched(other);
  if (hasRadius)
    for (const engine::ParticleCollisionEvent& event : collisionEvents) ReportSplash(event.intersection);
  for (int i = 0; i < count && touched; ++i) collisionCallback.Invoke(*touched);
}

void FlameParticles::ReportSplash(engine::Vector3 point) {
  const engine::LayerMask enemyLayer = GP_Datas::Instance().enemyLayer;
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({point.x, point.y}, kSplashRadius, enemyLayer)) {
    const engine::Ref<engine::Collider2D> alive(collider);
    if (!alive || !IsInLayerMask(collider->gameObject(), enemyLayer)) continue;
    Obj_Collider* adapter = Obj_Collider::Of(*collider);
    // Scenery or other colliders without health on the enemy layer are passed over.
    if (adapter && adapter->GetIHealth()) collisionCallback2.Invoke(collider->gameObject());
  }
}
