/*
 * Registers a function that assembles the ship change burst in code: a pooled root with a particle
 * system, plus a child that marks how far the sparks have spread. The numbers for that edge are
 * derived from the particle settings, so changing the sparks changes the reach and the time to
 * hide with them.
 */
#include "game/ui/effects/EffectTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ui/effects/GrowingEdge.h"
#include "game/ui/effects/Player_Animations.h"

namespace {

// A short ring of sparks around the incoming ship.
void BuildChangePlayerEffect(engine::GameObject& root) {
  // The id is the constant of Player_Animations, so the two cannot drift apart.
  root.AddComponent<ObjectPool>().id = Player_Animations::kChangeEffectPoolId;
  root.AddComponent<Sub_Object>();
  auto& sparks = root.AddComponent<engine::ParticleSystem>();
  sparks.material().SetMainTexture("Fx_Spark");
  sparks.SetSortingOrder(20);
  engine::ParticleMain& main = sparks.main();
  main.duration = 0.4f;
  main.loop = false;
  main.startLifetime = {0.25f, 0.4f};
  main.startSpeed = {3, 5};
  main.startSize = {0.2f, 0.35f};
  main.startColor = engine::Color{0.6f, 0.9f, 1, 1};
  // 150 per second over 0.4 s come to about 60 sparks a burst.
  sparks.emission().rateOverTime = 150;
  sparks.shape().angle = 180;
  // The sparks' reach: it spreads with them, and the burst hides once they are spent.
  engine::GameObject::Create("Edge", &root.transform());
  // GrowingEdge moves the root's first child, so "Edge" has to stay ahead of any child added
  // later.
  GrowingEdge& edge = root.AddComponent<GrowingEdge>();
  // The fastest, longest-lived spark sets the reach: 5 × 0.4 = 2 units.
  edge.radius = main.startSpeed.max * main.startLifetime.max;
  // A spark born at the end of the 0.4 s can live another 0.4 s, so the burst hides after 0.8 s.
  edge.lifetime = main.duration + main.startLifetime.max;
}

}  // namespace

void RegisterEffectTemplates() {
  engine::Resources::RegisterTemplate(std::string(kChangePlayerEffectTemplate), BuildChangePlayerEffect);
}
