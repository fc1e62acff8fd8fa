/*
 * Keeps the effect rows in a constant table and hands out a view of it that stays valid for the
 * whole run.
 */
#include "game/combat/pooled/PooledEffects.h"

#include <array>

namespace {

using L = PooledEffectLook;
using engine::Color;

// The last two numbers of a row are size and lifetime: 90003 has size 0.25 and lasts 0.4 seconds.
constexpr std::array kEffects{
    PooledEffect{80215, "Laser_Travelling", L::Sprite, Color{0.75f, 0.45f, 1, 1}, 1.5f, 2},
    PooledEffect{90003, "Fx_HitSpark", L::Particles, Color{1, 0.95f, 0.6f, 1}, 0.25f, 0.4f},
    PooledEffect{91001, "Fx_Explosion_Small", L::Particles, Color{1, 0.6f, 0.2f, 1}, 0.35f, 0.6f},
    PooledEffect{91002, "Fx_Explosion_Medium", L::Particles, Color{1, 0.45f, 0.15f, 1}, 0.5f, 0.7f},
    PooledEffect{91003, "Fx_Explosion_Large", L::Particles, Color{1, 0.3f, 0.1f, 1}, 0.7f, 0.8f},
};

}  // namespace

std::span<const PooledEffect> PooledEffects() { return kEffects; }
