/*
 * Builds in code the objects that the saw and lightning weapons of ships 4, 6 and 8 need. Register
 * hands the builders to the ship factory, the pooled bullets and the resource templates; they run
 * later, when a ship, shell or saw is created. Each ship builder adds the weapon, sets its layer
 * masks and attaches its saw or lines as children of the ship. AddSaw and AddLightnings are shared
 * with callers outside, which can equip a weapon of their own the same way.
 */
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/shared/Saw_Physics.h"
#include "game/ship_weapons/ships/Lightning_Ball.h"
#include "game/ship_weapons/ships/Player_Attack_4.h"
#include "game/ship_weapons/ships/Player_Attack_6.h"
#include "game/ship_weapons/ships/Player_Attack_8.h"

namespace SawAndLightningLayouts {

namespace {

constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
// For saws that act on enemy bullets as well as on enemies; bolts get the enemies alone.
constexpr engine::LayerMask kEnemiesAndTheirBullets = kEnemies | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
// Saws sit on the default layer, which meets both the enemies' hit boxes and their bullets.
constexpr int kSawLayer = 0;
constexpr float kSawRadius = 0.5f, kMainCannonSawRadius = 0.375f;
constexpr int kChainSegments = 4;
constexpr float kLineStartWidth = 0.15f, kLineEndWidth = 0.1f;

Player_Attack& ChainLightning(engine::GameObject& ship) {
  Player_Attack_4& weapon = ship.AddComponent<Player_Attack_4>();
  weapon.targetLayer = kEnemies;
  // The number of lines made here is the number of links the weapon has to draw its chain with.
  weapon.allLightningScript = AddLightnings(ship, kChainSegments);
  return weapon;
}

// The ball at the shell's centre, with a bolt for each of its three targets.
void AddLightningBall(engine::GameObject& shell) {
  auto& ball = shell.AddComponent<Lightning_Ball>();
  ball.targetLayer = kEnemies;
  // The lines hang under a child of the shell, so the point and its bolts travel with the shell.
  auto& point = engine::GameObject::Create("BallPoint", &shell.transform());
  ball.allBallLightning.push_back({point, AddLightnings(point, static_cast<int>(Lightning_Ball::kTargetsPerPoint))});
}

// A saw's trigger and picture on `object`.
Saw_Physics& AddSawParts(engine::GameObject& object, float radius, std::string_view sprite) {
  object.SetLayer(kSawLayer);
  auto& circle = object.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(radius);
  // As a trigger the circle reports overlaps without pushing what it touches.
  circle.SetIsTrigger(true);
  object.AddComponent<engine::SpriteRenderer>(sprite);
  return object.AddComponent<Saw_Physics>();
}

// Ship 6's main-cannon saw, which its weapon steers from enemy to enemy.
void BuildMainCannonSaw(engine::GameObject& root) {
  // Register ends the template's path with the same number, so the pool id and the path must
  // change together.
  root.AddComponent<ObjectPool>().id = Player_Attack_6::kSaw;
  root.AddComponent<Sub_Object>();
  AddSawParts(root, kMainCannonSawRadius, "Bullet_Ship_Saw");
}

// Shared by ships 6 and 8: W needs the two layer masks and a `saw` member. It returns the concrete
// type so that the caller can go on setting fields of its own, as SawAndBolts does.
template <class W>
W& SawShip(engine::GameObject& ship) {
  W& weapon = ship.AddComponent<W>();
  weapon.layerOnlyEnemy = kEnemies;
  weapon.layerBltAndEnemy = kEnemiesAndTheirBullets;
  AddSaw(ship, weapon.saw);
  return weapon;
}

constexpr int kBolts = 3;

Player_Attack& SawAndBolts(engine::GameObject& ship) {
  Player_Attack_8& weapon = SawShip<Player_Attack_8>(ship);
  weapon.targetLayer = kEnemies;
  // One line per bolt, so this also bounds how many targets can be shown struck at a time.
  weapon.bolts.allLightningScript = AddLightnings(ship, kBolts);
  return weapon;
}

}  // namespace

// Creates the saw as a child of `parent` and fills in the references in `saw`; the weapon works
// through these and does not look the parts up by name.
void AddSaw(engine::GameObject& parent, SpinningSaw& saw) {
  auto& object = engine::GameObject::Create("Saw", &parent.transform());
  saw.sawPhysics = AddSawParts(object, kSawRadius, "Saw_Ship");
  // AddSawParts returns only the physics part, so the renderer it added is fetched from the
  // object.
  saw.sawRenderer = object.GetComponent<engine::SpriteRenderer>();
  // The first entry is the picture the saw was just built with, so it starts out matching the
  // list.
  saw.sawSprites = {"Saw_Ship", "Saw_Ship_Super"};
  saw.sawParent = object;
  // The saw starts hidden, and it is switched off only after all its parts are in place and
  // referenced.
  object.SetActive(false);
}

// Makes `count` separate lines under `parent` and returns them in creation order; a count of 0
// gives an empty list.
std::vector<engine::Ref<Lightning>> AddLightnings(engine::GameObject& parent, int count) {
  std::vector<engine::Ref<Lightning>> lightnings;
  for (int i = 0; i < count; ++i) {
    auto& object = engine::GameObject::Create("Lightning", &parent.transform());
    auto& line = object.AddComponent<engine::LineRenderer>();
    // Points are then read as world positions, so a bolt can end on its target whatever the
    // position, turn or scale of its parent.
    line.SetUseWorldSpace(true);
    line.SetStartWidth(kLineStartWidth);
    line.SetEndWidth(kLineEndWidth);
    auto& lightning = object.AddComponent<Lightning>();
    lightning.lineRenderer = line;
    lightnings.emplace_back(lightning);
  }
  return lightnings;
}

// Has to run before any of these ships, shells or saws is created, since it is what makes their
// builders known.
void Register() {
  // Only the shells given for ranks 3 and 4 receive a lightning ball.
  for (int shell : {Player_Attack_4::ShellOfRank(3), Player_Attack_4::ShellOfRank(4)})
    SetPooledBulletParts(shell, AddLightningBall);
  ShipWeaponFactory::Register(10004, ChainLightning);
  engine::Resources::RegisterTemplate("PoolingObjects/Bullets/Bullet_Ship_Saw_" + std::to_string(Player_Attack_6::kSaw),
                                      BuildMainCannonSaw);
  ShipWeaponFactory::Register(
      10006, [](engine::GameObject& ship) -> Player_Attack& { return SawShip<Player_Attack_6>(ship); });
  ShipWeaponFactory::Register(10008, SawAndBolts);
}

}  // namespace SawAndLightningLayouts
