/*
 * Fits an empty template object with the parts a pooled effect needs: its pool id, a Sub_Effect, a
 * timer holding the row's lifetime, and one look. The look is either a one-shot burst of sparks or
 * a single tinted sprite, and both share one sorting order.
 */
#include "game/combat/pooled/EffectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

namespace {

constexpr int kEffectOrder = 30;  // above the bullets

void AddSparks(engine::GameObject& root, const PooledEffect& effect) {
  auto& sparks = root.AddComponent<engine::ParticleSystem>();
  sparks.material().SetMainTexture("Fx_Spark");
  sparks.SetSortingOrder(kEffectOrder);
  engine::ParticleMain& main = sparks.main();
  // Sparks are emitted only in the first half of the lifetime: with a lifetime of 0.4 that is 0.2
  // seconds at 60 per second, about 12 sparks.
  main.duration = effect.lifetime * 0.5f;
  main.loop = false;
  main.startLifetime = {effect.lifetime * 0.5f, effect.lifetime};
  main.startSpeed = {1, 3};
  main.startSize = {effect.size * 0.6f, effect.size};
  main.startColor = effect.color;
  sparks.emission().rateOverTime = 60;
  sparks.shape().angle = 180;
}

void AddSprite(engine::GameObject& root, const PooledEffect& effect) {
  // Here the size scales the whole object; the spark look leaves the root's scale alone.
  root.transform().SetLocalScale({effect.size, effect.size, 1});
  auto& sprite = root.AddComponent<engine::SpriteRenderer>(effect.name);
  sprite.SetColor(effect.color);
  sprite.SetSortingOrder(kEffectOrder);
}

}  // namespace

void BuildPooledEffect(engine::GameObject& root, const PooledEffect& effect) {
  root.AddComponent<ObjectPool>().id = effect.id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = effect.lifetime;
  if (effect.look == PooledEffectLook::Particles) AddSparks(root, effect);
  else AddSprite(root, effect);
}
