/*
 * Registers a template for each effect in two tables: the pooled effects go through
 * BuildPooledEffect, the two pieces of the boss rocket strike through BuildHeldPiece. Each
 * registered builder carries its own copy of its table row, so it doesn't depend on the loop that
 * made it.
 */
#include "game/enemies/templates/EnemyEffects.h"

#include <array>
#include <string>

#include "engine/core/Resources.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/combat/pooled/EffectBuilder.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/ui/effects/ObjectMove.h"

namespace {

using L = PooledEffectLook;
using engine::Color;

constexpr std::array kEffects{
    PooledEffect{90002, "Fx_Burn", L::Particles, Color{1, 0.45f, 0.1f, 1}, 0.35f, 6},
    PooledEffect{90005, "Fx_Warning_Boss", L::Sprite, Color{1, 0.2f, 0.2f, 1}, 4, 3.5f},
    PooledEffect{90011, "Fx_Warning_Rocket", L::Sprite, Color{1, 0.9f, 0.2f, 1}, 1, 3},
    PooledEffect{90034, "Fx_Stun", L::Sprite, Color{0.6f, 0.8f, 1, 1}, 0.8f, 4},
    PooledEffect{91006, "Fx_Explosion_Boss", L::Particles, Color{1, 0.35f, 0.1f, 1}, 1.2f, 2},
    PooledEffect{91007, "Fx_Explosion_Rocket", L::Particles, Color{1, 0.5f, 0.15f, 1}, 0.8f, 1},
};

// The boss rocket strike keeps its marker and rocket for its whole life: they never go back
// by themselves, and the rocket flies by its ObjectMove.
struct HeldPiece {
  int id;
  const char* sprite;
  float size;
  bool flies;
};
constexpr HeldPiece kHeldPieces[] = {{90007, "Fx_Target_Marker", 1.5f, false}, {90008, "Rocket_Boss", 1, true}};
// One above the sorting order of 30 that EnemyParts.cpp gives the health bars.
constexpr int kHeldOrder = 31;

// The pool id is set on the ObjectPool here and also written into the template path, both from the
// same row, so the two agree.
void BuildHeldPiece(engine::GameObject& root, const HeldPiece& piece) {
  root.AddComponent<ObjectPool>().id = piece.id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  SceneParts::Sprite(root, piece.sprite, {piece.size, piece.size}, kHeldOrder);
  if (piece.flies) root.AddComponent<ObjectMove>();
}

}  // namespace

// The span views a constexpr table with static storage, so callers may keep it as long as they
// like.
std::span<const PooledEffect> EnemyEffects() { return kEffects; }

void RegisterEnemyEffects() {
  for (const PooledEffect& effect : kEffects)
    engine::Resources::RegisterTemplate(EffectTemplatePath(effect),
                                        [effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
  // The path is built from sprite and id, so the marker becomes
  // "PoolingObjects/Effects/Fx_Target_Marker_90007".
  for (const HeldPiece& piece : kHeldPieces)
    engine::Resources::RegisterTemplate(
        "PoolingObjects/Effects/" + std::string(piece.sprite) + "_" + std::to_string(piece.id),
        [piece](engine::GameObject& root) { BuildHeldPiece(root, piece); });
}
