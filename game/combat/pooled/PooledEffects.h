#pragma once
// The pooled effects that combat shows by pool id: the hit spark of the bullets, the
// explosions of the missiles and rockets, and the travelling laser of the boss laser slots.
// Each goes back to the pool by itself after its lifetime.
#include <span>
#include <string_view>

#include "engine/core/Math.h"

enum class PooledEffectLook {
  Particles,  // a burst of sparks
  Sprite,     // one sprite, drawn by the placeholder art from its name
};

struct PooledEffect {
  int id = 0;
  std::string_view name;  // template name; for a Sprite look also the sprite's
  PooledEffectLook look = PooledEffectLook::Particles;
  engine::Color color;
  float size = 0.3f;      // spark size, or the sprite's scale
  float lifetime = 0.5f;  // seconds until it goes back to the pool
};

// Every row, ids ascending.
std::span<const PooledEffect> PooledEffects();
