/*
 * Builds the bodies of the three called droids in code and registers them as resource templates.
 * Each builder starts from the shared body, whose pivot carries the weapon, then adds a gun or
 * flame and a movement and wires their references by hand. Layer masks decide what each part looks
 * for: enemy hit boxes for the weapons, layer 0 for the collector's pick-ups.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/called_droids/Droid_Attack.h"
#include "game/ship/called_droids/Droid_Attack_2.h"
#include "game/ship/called_droids/Droid_Movement.h"
#include "game/ship/templates/ShipTemplates.h"

using engine::GameObject;

namespace {

constexpr int kBodyOrder = 21;  // over the ship
constexpr engine::Vector2 kBodySize{0.8f, 0.8f};
constexpr int kDroidBullet = 80015;  // the green drone shot
constexpr float kBulletSpeed = 14;
constexpr engine::LayerMask kPickUps = PhysicsLayers::MaskOf(0);
constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);

// Puts the pool id and the sprite on the root and returns the empty pivot. Weapons hang under the
// pivot so that they can turn while the sprite stays as it is.
GameObject& Body(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Droid_" + std::to_string(id), kBodySize, kBodyOrder);
  return SceneParts::Child("Pivot", root);
}

// Centres the barrels on the pivot, 0.2 apart: two stand at x = -0.1 and 0.1, a single one at 0.
// Dividing by 2.0f keeps the half step that integer division would lose.
template <class Gun>
Gun& MagazineGun(GameObject& root, GameObject& pivot, int barrels) {
  auto& gun = root.AddComponent<Gun>();
  GameObject& parent = SceneParts::Child("Barrels", pivot);
  for (int i = 0; i < barrels; ++i)
    SceneParts::Child("Barrel" + std::to_string(i), parent,
                      {(static_cast<float>(i) - (barrels - 1) / 2.0f) * 0.2f, 0.4f, 0});
  gun.parentBarrels = parent.transform();
  gun.allGunDatas = {GunData{0.12f, 0.5f, 1.5f, 3, 4}};
  gun.forceType = BulletForceType::Ally;
  gun.targetLayer = kEnemies;
  gun.bltId = kDroidBullet;
  gun.bltSpeed = kBulletSpeed;
  return gun;
}

// Hands the pivot to the movement as the part to rotate, so whatever the builder hangs under it is
// aimed at the target.
Droid_Movement2& Fighter(GameObject& root, GameObject& pivot) {
  auto& movement = root.AddComponent<Droid_Movement2>();
  movement.targetLayer = movement.enemyLayer = kEnemies;
  movement.parentRotates = {pivot.transform()};
  movement.rotateToTarget = true;
  return movement;
}

// Droid 101: the collector on its tether, firing pairs.
void BuildDroid101(GameObject& root) {
  GameObject& pivot = Body(root, 101);
  MagazineGun<Droid_Attack_1>(root, pivot, 2);
  // The collector gets its own movement, which seeks pick-ups as targets and knows enemies through
  // a separate mask; Fighter uses the enemy mask for both.
  auto& movement = root.AddComponent<Droid_Movement1>();
  movement.targetLayer = kPickUps;
  movement.enemyLayer = kEnemies;
  auto& tether = SceneParts::Child("Tether", root).AddComponent<engine::LineRenderer>();
  // Two points, one for each end of the tether, which fades from 0.8 to 0.2 opacity along its
  // length.
  tether.SetPositionCount(2);
  tether.SetStartWidth(0.05f);
  tether.SetEndWidth(0.05f);
  tether.SetStartColor({0.5f, 1, 0.9f, 0.8f});
  tether.SetEndColor({0.5f, 1, 0.9f, 0.2f});
  movement.lineRenderer = tether;
}

// Droid 102: the flamethrower, with the shield its stat 3 shows.
void BuildDroid102(GameObject& root) {
  GameObject& pivot = Body(root, 102);
  Fighter(root, pivot);
  GameObject& nozzle = SceneParts::Child("Flame", pivot, {0, 0.4f, 0});
  // A quarter turn takes the nozzle's local +x to the pivot's up, the side on which the gun droids
  // have their barrels.
  nozzle.transform().SetLocalEulerAngles({0, 0, 90});
  auto& fire = nozzle.AddComponent<engine::ParticleSystem>();
  fire.main().loop = true;
  // Speed times lifetime gives the flame's reach: from 5 * 0.5 = 2.5 to 7 * 0.7 = 4.9 units.
  fire.main().startSpeed = {5, 7};
  fire.main().startLifetime = {0.5f, 0.7f};
  fire.main().startColor = {1, 0.55f, 0.1f, 1};
  fire.emission().rateOverTime = 30;
  fire.shape().angle = 12;
  fire.collision().enabled = true;
  // Only enemy hit boxes stop the particles, so the flame passes over the ship and pick-ups.
  fire.collision().collidesWith = kEnemies;
  auto& flame = nozzle.AddComponent<FlameParticles>();
  flame.part = fire;
  auto& attack = root.AddComponent<Droid_Attack_2>();
  attack.flameParticles = flame;
  attack.enemyLayer = kEnemies;
  GameObject& shield = SceneParts::Child("Shield", root);
  SceneParts::Sprite(shield, "Fx_Shield_Droid", {1.1f, 1.1f}, kBodyOrder + 1);
  // Starts hidden; the attack keeps the reference through which it can be shown.
  shield.SetActive(false);
  attack.shieldObject = shield;
}

// Droid 103: the heavy gun whose kills explode.
void BuildDroid103(GameObject& root) {
  GameObject& pivot = Body(root, 103);
  Fighter(root, pivot);
  MagazineGun<Droid_Attack_3>(root, pivot, 1);
}

}  // namespace

namespace ShipTemplates {

// Stores only the builders under their paths. It has to run before a droid is asked for by path.
void RegisterDroidBodies() {
  engine::Resources::RegisterTemplate(DroidPath(101), BuildDroid101);
  engine::Resources::RegisterTemplate(DroidPath(102), BuildDroid102);
  engine::Resources::RegisterTemplate(DroidPath(103), BuildDroid103);
}

}  // namespace ShipTemplates
