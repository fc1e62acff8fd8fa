/*
 * Registers the ship's pooled effects: plain sprites and particles from a table, floating texts,
 * clearing shockwaves and the EMP mine. Texts and shockwaves share a helper that adds the pool id
 * and a lifetime timer, while the mine is built without a timer. Every path ends in the pool id
 * that the builder also writes into the object, so both must come from the same value.
 */
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/EffectBuilder.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/hazards/EMP.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

using engine::Color;
using L = PooledEffectLook;

namespace {

constexpr const char* kFolder = "PoolingObjects/Ship/";
// The topmost layer of this group: texts at 60, the shockwave's ring at 59, the mine at 58.
constexpr int kTextOrder = 60;
constexpr float kTextSize = 4, kTextLife = 1;
constexpr float kShockwaveLife = 0.6f;

// The ship's plain effects: gone after their lifetime. (The ship change effect 90001 is the
// UI effects'.)
constexpr std::array kEffects = {
    PooledEffect{Player_Controller::kPoolExtraLifeEffect, "Fx_ExtraLife", L::Sprite, Color{1, 0.9f, 0.4f, 0.9f}, 2.6f,
                 1},
    PooledEffect{Player_Health::kPoolExplosion, "Fx_Explosion_Player", L::Particles, Color{1, 0.5f, 0.2f, 1}, 0.9f,
                 1.2f},
    PooledEffect{Player_Health::kPoolClearingEffect, "Fx_ClearAround", L::Particles, Color{0.6f, 0.8f, 1, 1}, 0.6f,
                 0.8f},
    // The drone skills' explosions by tier and the shells' burst.
    PooledEffect{91015, "Fx_Explosion_Drone", L::Particles, Color{1, 0.7f, 0.3f, 1}, 0.6f, 0.6f},
    PooledEffect{91016, "Fx_Explosion_Drone", L::Particles, Color{1, 0.6f, 0.3f, 1}, 0.75f, 0.6f},
    PooledEffect{91017, "Fx_Explosion_Drone", L::Particles, Color{1, 0.5f, 0.3f, 1}, 0.9f, 0.6f},
    PooledEffect{91024, "Fx_Burst_Drone", L::Particles, Color{0.6f, 1, 0.8f, 1}, 0.5f, 0.5f},
};

// The floating texts: the text of the first child is set by who shows it.
constexpr std::array kTexts = {Player_Physics::kPoolItemText, Player_Controller::kPoolExtraLifeText,
                               Player_Health::kPoolMissText};

// The id keeps entries that share a name apart: "Fx_Explosion_Drone" is registered three times,
// ending in _91015, _91016 and _91017. Without it the three would claim one path.
std::string PathOf(std::string_view name, int id) { return kFolder + std::string(name) + "_" + std::to_string(id); }

// Adds the parts common to the timed objects built here. It adds components only and no children,
// so callers remain free to decide which child comes first.
void Pooled(engine::GameObject& root, int id, float lifetime) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = lifetime;
}

void BuildText(engine::GameObject& root, int id) {
  Pooled(root, id, kTextLife);
  // The first child of the root, which is where the text is looked for; any further child has to
  // be added after it.
  auto& label = SceneParts::Child("Text", root).AddComponent<engine::TextLabel>();
  label.SetFontSize(kTextSize);
  label.SetSortingOrder(kTextOrder);
}

// A clearing shockwave of pool id `poolId`: a ring whose animation pushes the border point out
// to 7 units.
void BuildShockwave(engine::GameObject& root, int poolId) {
  Pooled(root, poolId, kShockwaveLife);
  auto& wave = root.AddComponent<Energy_Shockwave>();
  // Created without an offset, so the border starts at the wave's centre and its distance from
  // there grows as the animation runs.
  wave.borderPoint = SceneParts::Child("Border", root).transform();
  // Joins two layer masks with a bitwise or, so the wave covers both enemy hit boxes and enemy
  // bullets.
  wave.clearMaskTarget =
      PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes) | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
  SceneParts::Sprite(SceneParts::Child("Ring", root), "Fx_Shockwave_Ring", {1, 1}, kTextOrder - 1);
  root.AddComponent<engine::anim::Animator>().SetController("Anim/Ship/Shockwave");
}

// The EMP mine: a spiked orb on the enemies' bullet layer, meeting the ship's hit boxes.
void BuildEmpMine(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = EMP::kPoolId;
  // The mine takes Sub_Object and no Effect_Timer, so this template gives it no lifetime.
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Hazard_EmpMine", {0.9f, 0.9f}, kTextOrder - 2);
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  // Slightly inside the drawn orb, whose half width is 0.45, so contact begins 0.05 within its
  // edge.
  circle.SetRadius(0.4f);
  circle.SetIsTrigger(true);
  // The mask names what the mine looks for, while the layer set below is what others find it on.
  // Being on the enemies' bullet layer also puts it within the shockwave's clearing mask.
  root.AddComponent<EMP>().layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  root.SetLayer(PhysicsLayers::enemyBullets);
}

}  // namespace

namespace ShipTemplates {

void RegisterShipEffects() {
  for (const PooledEffect& effect : kEffects)
    engine::Resources::RegisterTemplate(PathOf(effect.name, effect.id),
                                        [&effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
  // The id is captured by value because the loop variable ends with each pass; a reference would
  // dangle when the builder runs later.
  for (int id : kTexts)
    engine::Resources::RegisterTemplate(PathOf("Fx_Text", id), [id](engine::GameObject& root) { BuildText(root, id); });
  // Both waves use one builder and differ only in pool id and path.
  for (int id : {Energy_Shockwave::kPoolId, Energy_Shockwave::kRocketImpactPoolId})
    engine::Resources::RegisterTemplate(PathOf("Fx_Shockwave", id),
                                        [id](engine::GameObject& root) { BuildShockwave(root, id); });
  engine::Resources::RegisterTemplate(PathOf("Hazard_EmpMine", EMP::kPoolId), BuildEmpMine);
}

}  // namespace ShipTemplates
