#include "game/enemies/templates/EnemyEffects.h"

#include <array>

#include "engine/core/Resources.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/combat/pooled/EffectBuilder.h"

namespace {

using L = PooledEffectLook;
using engine::Color;

constexpr std::array kEffects{
    PooledEffect{90002, "Fx_Burn", L::Particles, Color{1, 0.45f, 0.1f, 1}, 0.35f, 6},
    PooledEffect{90005, "Fx_Warning_Boss", L::Sprite, Color{1, 0.2f, 0.2f, 1}, 4, 3.5f},
    PooledEffect{90007, "Fx_Target_Marker", L::Sprite, Color{1, 0.3f, 0.3f, 1}, 1.5f, 8},
    PooledEffect{90008, "Rocket_Boss", L::Sprite, Color{1, 0.8f, 0.6f, 1}, 1, 8},
    PooledEffect{90011, "Fx_Warning_Rocket", L::Sprite, Color{1, 0.9f, 0.2f, 1}, 1, 3},
    PooledEffect{90034, "Fx_Stun", L::Sprite, Color{0.6f, 0.8f, 1, 1}, 0.8f, 4},
    PooledEffect{91006, "Fx_Explosion_Boss", L::Particles, Color{1, 0.35f, 0.1f, 1}, 1.2f, 2},
    PooledEffect{91007, "Fx_Explosion_Rocket", L::Particles, Color{1, 0.5f, 0.15f, 1}, 0.8f, 1},
};

}  // namespace

std::span<const PooledEffect> EnemyEffects() { return kEffects; }

void RegisterEnemyEffects() {
  for (const PooledEffect& effect : kEffects)
    engine::Resources::RegisterTemplate(EffectTemplatePath(effect),
                                        [effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
}
