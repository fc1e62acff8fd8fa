#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/talents/Talent_Blasts.h"
#include "game/ship/talents/Talent_DropBomb.h"
#include "game/ship/talents/Talent_Invisible.h"
#include "game/ship/talents/Talent_Lasers.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

using engine::GameObject;
using SceneParts::Child;

namespace {

constexpr int kTalentOrder = 17;  // under the drones and the ship
constexpr engine::LayerMask kEnemiesAndFire =
    PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes) | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
// The blasts that act at once are shown this long, then go back to the pool.
constexpr float kBlastShown = 0.8f;
// The laser pair: side by side over the ship, each 20 long.
constexpr float kLaserX = 0.6f, kLaserLength = 20;

std::string PathOf(std::string_view name, int id) {
  return "PoolingObjects/Ship/" + std::string(name) + "_" + std::to_string(id);
}

void Pooled(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
}

void PooledForAWhile(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kBlastShown;
}

void BuildDropBomb(GameObject& root) {
  Pooled(root, Astrapod::Talent_DropBomb::kPoolId);
  SceneParts::Sprite(root, "Talent_Bomb", {0.6f, 0.6f}, kTalentOrder);
  root.AddComponent<Astrapod::Talent_DropBomb>().clearMaskTarget = kEnemiesAndFire;
}

// The stun circle: a ring drawn for radius 8, scaled to the stun range.
void BuildStun(GameObject& root) {
  PooledForAWhile(root, Astrapod::Talent_Stun::kPoolId);
  GameObject& ring = Child("Ring", root);
  SceneParts::Sprite(ring, "Fx_Talent_Stun_Ring", {16, 16}, kTalentOrder);
  auto& stun = root.AddComponent<Astrapod::Talent_Stun>();
  stun.parent = ring.transform();
  stun.clearMaskTarget = kEnemiesAndFire;
}

void BuildMegaBomb(GameObject& root) {
  PooledForAWhile(root, Astrapod::Talent_MegaBomb::kPoolId);
  auto& bomb = root.AddComponent<Astrapod::Talent_MegaBomb>();
  SceneParts::Sprite(Child("Blast", root), "Fx_Talent_MegaBomb", {2 * bomb.radiusAttack, 2 * bomb.radiusAttack},
                     kTalentOrder);
  bomb.clearMaskTarget = kEnemiesAndFire;
}

// A zone: its first child is the visual, 16 across at size 1 (the radius is 8 times the size).
template <class Zone>
void BuildZone(GameObject& root, const char* sprite) {
  Pooled(root, Zone::kPoolId);
  SceneParts::Sprite(Child("Zone", root), sprite, {16, 16}, kTalentOrder);
  root.AddComponent<Zone>();
}

// Two lasers up the screen, each timed by its own animation (on, then back to the pool).
void BuildLasers(GameObject& root) {
  Pooled(root, Astrapod::Talent_Lasers::kPoolId);
  for (const float x : {-kLaserX, kLaserX}) {
    GameObject& part = Child(x < 0 ? "LaserLeft" : "LaserRight", root, {x, 0, 0});
    auto& laser = part.AddComponent<Astrapod::Talent_Lasers>();
    laser.plasmaPoint = part.transform();
    laser.targetLayer = kEnemiesAndFire;
    SceneParts::Sprite(Child("Beam", part, {0, kLaserLength / 2, 0}), "Laser_Talent", {laser.size.x, kLaserLength},
                       kTalentOrder);
    part.AddComponent<engine::anim::Animator>().SetController("Anim/Ship/TalentLaser");
  }
}

}  // namespace

namespace ShipTemplates {

void RegisterTalentObjects() {
  engine::Resources::RegisterTemplate(PathOf("Talent_Bomb", Astrapod::Talent_DropBomb::kPoolId), BuildDropBomb);
  engine::Resources::RegisterTemplate(PathOf("Talent_Stun", Astrapod::Talent_Stun::kPoolId), BuildStun);
  engine::Resources::RegisterTemplate(PathOf("Talent_Zone", Astrapod::Talent_Invisible::kPoolId), [](GameObject& root) {
    BuildZone<Astrapod::Talent_Invisible>(root, "Fx_Talent_Zone_Glow");
  });
  engine::Resources::RegisterTemplate(PathOf("Talent_Lasers", Astrapod::Talent_Lasers::kPoolId), BuildLasers);
  engine::Resources::RegisterTemplate(PathOf("Talent_MegaBomb", Astrapod::Talent_MegaBomb::kPoolId), BuildMegaBomb);
  engine::Resources::RegisterTemplate(
      PathOf("Talent_Zone", Astrapod::Talent_Invisible1::kPoolId),
      [](GameObject& root) { BuildZone<Astrapod::Talent_Invisible1>(root, "Fx_Talent_HealZone_Glow"); });
}

}  // namespace ShipTemplates
