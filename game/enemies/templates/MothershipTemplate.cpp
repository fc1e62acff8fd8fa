/*
 * Builds the mothership scene from code and registers it as a template. BuildMothership makes the
 * body, core, guns, flames, captive ship and texts as children of one root, and stores references
 * to them in the Mothership component. That component switches the parts later, so the on or off
 * state each part gets here is the scene's starting state.
 */
#include "game/enemies/templates/MothershipTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/mothership/Mothership.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ship_weapons/ships/DemoPlayer8.h"
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"

namespace {

using engine::GameObject;

// Larger orders draw in front: the body is at 8, the core at 9, the captive ship at 12 and the
// pictures made by Shown at 13.
constexpr int kOrder = 8, kShipOrder = 12;
constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
constexpr int kBolts = 3;

// Makes a picture child that the mothership can switch later, and sets its starting state from
// `active`.
engine::Ref<GameObject> Shown(GameObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vector3 at, engine::Vector2 size, bool active) {
  GameObject& shown = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(shown, sprite, size, kShipOrder + 1);
  shown.SetActive(active);
  return engine::Ref<GameObject>(&shown);
}

// Ship 8, held: its demonstration weapon waits switched off for the release.
engine::Ref<engine::Transform> AddCaptiveShip(GameObject& root, Mothership& mothership) {
  GameObject& ship = SceneParts::Child("CaptiveShip", root, {0, -2.4f, -0.2f});
  SceneParts::Sprite(ship, "Player_10008", {1.2f, 1.2f}, kShipOrder);
  auto& demo = ship.AddComponent<DemoPlayer8>();
  // Both masks hold just the enemy hit box layer, so the freed ship's weapon aims at enemies.
  demo.layerOnlyEnemy = kEnemies;
  demo.targetLayer = kEnemies;
  SawAndLightningLayouts::AddSaw(ship, demo.saw);
  demo.bolts.allLightningScript = SawAndLightningLayouts::AddLightnings(ship, kBolts);
  demo.SetEnabled(false);
  // Shield and lock are children of the ship, so they stay with it after it leaves the mothership.
  // They start in opposite states: lock shown, shield hidden.
  mothership.shield = Shown(ship, "Shield", "Shield_Ship", {0, 0, -0.1f}, {1.8f, 1.8f}, false);
  mothership.objLock = Shown(ship, "Lock", "Mothership_Lock", {0, 0, -0.2f}, {1, 1}, true);
  return engine::Ref<engine::Transform>(&ship.transform());
}

void BuildMothership(GameObject& root) {
  auto& mothership = root.AddComponent<Mothership>();
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Enemies/Mothership");
  mothership.animator = animator;

  GameObject& body = SceneParts::Child("Body", root);
  SceneParts::Sprite(body, "Mothership", {6, 3}, kOrder);
  mothership.body = body.transform();

  GameObject& core = SceneParts::Child("Core", root, {0, -0.7f, -0.1f});
  const EnemyCore parts = AddEnemyCore(
      core,
      {.sprite = "Mothership_Core", .size = 1.2f, .hitBox = 1, .health = 20000, .speeds = {0}, .order = kOrder + 1});
  parts.movement.isTurret = false;  // it stays on the mothership
  core.SetActive(false);            // the mothership wakes it
  mothership.hpParent = core;

  for (float x : {-2.2f, 2.2f}) {
    engine::Ref<GameObject> gun = AddGunPart(root, "Gun", {{x, -0.9f, 0}, 3000, 1, 300});
    // Unlike the core, the guns are switched on here and are live from the start.
    gun->SetActive(true);
    mothership.allGuns.push_back(gun);
  }
  for (float x : {-1.2f, 1.2f}) AddFlame(root, "Flame", x, mothership.flameParticles)->Play();

  mothership.player = AddCaptiveShip(root, mothership);
  // The two texts share one place, so just one may be shown at a time; the help text comes first.
  mothership.objTextHelp = Shown(root, "HelpText", "Text_Mothership_Help", {0, -4, -0.3f}, {4, 0.6f}, true);
  mothership.objText = Shown(root, "FreedText", "Text_Mothership_Freed", {0, -4, -0.3f}, {4, 0.6f}, false);
}

}  // namespace

void RegisterMothershipTemplate() {
  engine::Resources::RegisterTemplate(std::string(kMothershipTemplate), BuildMothership);
}
