/*
 * Registers builders for the escort ship, the supply crate and their two plain effects, each under
 * a path that ends in its pool id. A builder receives a root object, gives it the ObjectPool id,
 * then adds child objects and components. References to those parts are written into the
 * controlling script, ShipProtect or Supply_Controller, so each script is added before its fields
 * are filled. The effects come from a table and share one builder.
 */
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/EffectBuilder.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Supply.h"
#include "game/ship/escort/ShipProtect.h"
#include "game/ship/escort/Ship_Physics.h"
#include "game/ship/escort/Sub_ShipProtect.h"
#include "game/ship/escort/Supply_Controller.h"
#include "game/ship/escort/Supply_Drift.h"
#include "game/ship/templates/HealSparks.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ui/effects/Rotate.h"

using engine::Color;
using engine::GameObject;
using SceneParts::Child;

namespace {

// The escort's layers count up from here: body and bar back at 19, bar fill at 20, heal sparks at
// 21.
constexpr int kEscortOrder = 19;  // under the ship (20)
// The crate takes three layers: loading circle and link line at 11, body at 12, propeller at 13.
constexpr int kCrateOrder = 12;   // over the enemies' bodies
constexpr float kEscortHitRadius = 0.55f;
constexpr Color kEscortTint{0.55f, 1, 0.6f, 1};
// One full turn takes 360 / 120 = 3 seconds.
constexpr float kSpinSpeed = 120;  // degrees per second of the crate's propeller

// The escort's arrival marker and the crate's burst: plain effects gone after their lifetime.
constexpr std::array kEffects = {
    PooledEffect{Astrapod::ShipProtect::kPoolArrival, "Fx_Escort_Arrival", PooledEffectLook::Sprite,
                 Color{0.5f, 1, 0.7f, 0.8f}, 1.5f, 1.2f},
    PooledEffect{Astrapod::Supply_Controller::kPoolBurst, "Fx_Supply_Burst", PooledEffectLook::Particles,
                 Color{1, 0.85f, 0.3f, 1}, 0.8f, 1},
};

// "Escort" with id 90039 gives "PoolingObjects/Ship/Escort_90039". The view is copied into a
// std::string first because + does not join a literal and a string_view.
std::string PathOf(std::string_view name, int id) {
  return "PoolingObjects/Ship/" + std::string(name) + "_" + std::to_string(id);
}

// The escort: its hit box first (the zones switch the first child's colliders), then the
// body, the health bar on a level holder, and the heal sparks.
void BuildEscort(GameObject& root) {
  // The same constant forms the registered path, so the object's id and the path's suffix cannot
  // drift apart.
  root.AddComponent<ObjectPool>().id = Astrapod::ShipProtect::kPoolId;
  GameObject& box = Child("Box", root);
  box.SetLayer(PhysicsLayers::shipHitBoxes);
  auto& circle = box.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(kEscortHitRadius);
  circle.SetIsTrigger(true);
  // The collider sits on a child, so this link leads from the box back to the escort itself.
  box.AddComponent<Obj_Collider>().rootTransform = root.transform();
  auto& contacts = box.AddComponent<Ship_Physics>();
  contacts.allHitBoxes.emplace_back(circle);

  auto& escort = root.AddComponent<Astrapod::ShipProtect>();
  escort.physicsScript = contacts;
  GameObject& body = Child("Body", root);
  auto& look = SceneParts::Sprite(body, "Escort_Ship", {1.3f, 1.3f}, kEscortOrder);
  look.SetColor(kEscortTint);  // told apart from the player's ships at a glance
  escort.hitableRenderers.emplace_back(look);
  GameObject& holder = Child("HpHolder", root);
  GameObject& bar = Child("HpBar", holder, {0, -0.95f, 0});
  // Back and fill both read the script's own size field, which nothing here changes, so the two
  // bars match each other and the value the script holds.
  SceneParts::Sprite(bar, "Bar_Escort_Back", {escort.size.x, escort.size.y}, kEscortOrder);
  GameObject& fill = Child("Fill", bar);
  escort.hpProgressBarRenderer =
      SceneParts::Sprite(fill, "Bar_Escort_Fill", {escort.size.x, escort.size.y}, kEscortOrder + 1);
  // One layer above the bar's fill, so the sparks are not covered by it.
  escort.fxHeal = HealSparks("FxHeal", root, kEscortOrder + 2);
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Ship/Escort");
  escort.animator = animator;
  root.AddComponent<Sub_ShipProtect>();
}

// The supply crate: a box with a spinning propeller, its loading circle and the line to the
// ship; it sinks with the stage until the ship collects it.
void BuildSupplyCrate(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Astrapod::Supply_Controller::kPoolId;
  root.AddComponent<Sub_Supply>();
  // Sets the crate's depth to the enemies' layer; x and y are only a neutral start.
  root.transform().SetPosition({0, 0, GameLayer::layerEnemy});
  root.AddComponent<Supply_Drift>();
  auto& crate = root.AddComponent<Astrapod::Supply_Controller>();
  SceneParts::Sprite(Child("Body", root), "Supply_Crate", {1.1f, 1.1f}, kCrateOrder);
  GameObject& spin = Child("Propeller", root, {0, 0.15f, 0});
  SceneParts::Sprite(spin, "Supply_Propeller", {0.9f, 0.25f}, kCrateOrder + 1);
  auto& rotate = spin.AddComponent<Rotate>();
  rotate.speedRotate = kSpinSpeed;
  crate.rotateScript = rotate;
  GameObject& loader = Child("Loader", root);
  // Drawn under the body but wider, 1.8 against 1.1, so a rim of 0.35 shows on each side.
  auto& circle = SceneParts::Sprite(loader, "Supply_Loader_Glow", {1.8f, 1.8f}, kCrateOrder - 1);
  // The circle starts empty.
  circle.material().SetFloat(engine::Material::kFillPercentage, 0);
  crate.circleLoader = circle;
  auto& line = Child("Link", root).AddComponent<engine::LineRenderer>();
  // One point for each end of the link; their positions are not set here.
  line.SetPositionCount(2);
  line.SetStartWidth(0.06f);
  line.SetEndWidth(0.06f);
  line.SetStartColor(Color{0.5f, 1, 0.6f, 0.9f});
  line.SetEndColor(Color{1, 0.9f, 0.4f, 0.9f});
  line.SetSortingOrder(kCrateOrder - 1);
  crate.lineRenderer = line;
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Ship/Supply");
  crate.anim = animator;
}

}  // namespace

namespace ShipTemplates {

void RegisterEscortObjects() {
  // Each builder keeps a reference to its table entry, not a copy. This holds because kEffects has
  // static storage and outlives the loop; a local table would leave the reference dangling.
  for (const PooledEffect& effect : kEffects)
    engine::Resources::RegisterTemplate(PathOf(effect.name, effect.id),
                                        [&effect](GameObject& root) { BuildPooledEffect(root, effect); });
  engine::Resources::RegisterTemplate(PathOf("Escort", Astrapod::ShipProtect::kPoolId), BuildEscort);
  engine::Resources::RegisterTemplate(PathOf("Supply", Astrapod::Supply_Controller::kPoolId), BuildSupplyCrate);
}

}  // namespace ShipTemplates
