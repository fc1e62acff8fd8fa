/*
 * Registers a die callback at each enable, which creates the shockwave where the enemy dies.
 */
#include "game/enemies/looks/Enemy_BombDie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/pool/IAlive.h"

void Enemy_BombDie::OnEnable() {
  IAlive* alive = GetComponent<IAlive>();
  if (!alive) return;
  // The die callbacks last one life, so every life registers again.
  alive->SetDieCallback([ref = engine::Ref<Enemy_BombDie>(this)](engine::GameObject& dying) {
    // The Ref makes the callback do nothing if this component is already gone.
    if (Enemy_BombDie* live = ref.get()) live->OnDie(dying);
  });
}

void Enemy_BombDie::OnDie(engine::GameObject&) {
  // With no name set, or a template that does not load, the enemy dies without a shockwave.
  if (shockwave.empty()) return;
  const engine::Template* source = engine::Resources::Load(shockwave);
  if (!source) return;
  engine::GameObject* wave = engine::Instantiate(*source, transform().position(), engine::Quaternion::identity());
  wave->SetActive(true);
}
