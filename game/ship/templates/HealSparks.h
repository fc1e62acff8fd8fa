#pragma once
// The green sparks a heal plays once, for the ship's and the escort's templates.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/helpers/SceneParts.h"

inline engine::ParticleSystem& HealSparks(const char* name, engine::GameObject& parent, int order) {
  auto& sparks = SceneParts::Child(name, parent).AddComponent<engine::ParticleSystem>();
  sparks.material().SetMainTexture("Fx_Heal");
  sparks.SetSortingOrder(order);
  sparks.main().loop = false;
  sparks.main().duration = 0.4f;
  sparks.main().startColor = engine::Color{0.4f, 1, 0.5f, 1};
  sparks.main().playOnAwake = false;
  return sparks;
}
