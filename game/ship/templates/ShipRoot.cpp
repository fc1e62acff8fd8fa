/*
 * Builds the ship root, the object that carries the ship's state, health, skills, salvo, talent
 * and controller, together with its hit box, overlays and empty holders for ship bodies and
 * drones. BuildShipRoot creates the parts in dependency order and hands references from one script
 * to the next, with the controller gathering most of them. The helpers each make one group of
 * children and either return it or store it in a script. Ship bodies are separate templates,
 * placed under "Players" after the root exists.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship/talents/Player_Talent.h"
#include "game/ship/talents/Player_TouchAbility.h"
#include "game/ship/templates/HealSparks.h"
#include "game/ship/templates/ShipTemplates.h"

using engine::GameObject;
using SceneParts::Child;

namespace {

// A small hit circle in the middle of the body: bullets that only graze the wings miss.
constexpr float kHitRadius = 0.3f;
// The wingmen's slots, beside the ship and a little behind it.
constexpr float kSlotX = 1.3f, kSlotY = -0.5f;
// The salvo's barrels: five columns side by side, fanning out, each with ten launch points
// (the most rows a salvo fires) one behind the other.
constexpr int kRocketColumns = 5, kRocketRows = 10;
// Columns stand at x -0.7, -0.35, 0, 0.35 and 0.7, and their points turn by 16, 8, 0, -8 and -16
// degrees.
constexpr float kColumnSpacing = 0.35f, kColumnFan = 8, kRowSpacing = 0.12f;
constexpr float kPointSpacing = 0.3f, kPointY = 1.1f, kPointSize = 0.22f;
// Shields and the ship's own effects: drawn over the ship (order 20), sized for its body.
constexpr int kShieldOrder = 22;
// The ship's body is 1.6 wide, so a shield reaches 0.4 past it on each side and an aura of 2
// reaches 0.2.
constexpr engine::Vector2 kShieldSize{2.4f, 2.4f};
constexpr engine::Vector2 kAuraSize{2, 2};

// A hidden overlay of the ship, drawn by the placeholder art from `sprite`.
GameObject& Overlay(const char* name, const char* sprite, GameObject& root, engine::Vector2 size) {
  GameObject& object = Child(name, root);
  SceneParts::Sprite(object, sprite, size, kShieldOrder);
  // Starts inactive, so the overlay stays unseen until something activates it through the returned
  // reference.
  object.SetActive(false);
  return object;
}

// The hit box: the enemies' bullets and bodies meet it, and it collects the pick-ups.
GameObject& HitBox(GameObject& root) {
  // The box is returned because BuildShipRoot still has to put the contact script on it and give
  // it to the controller.
  GameObject& box = Child("BoxPlayer", root);
  box.SetLayer(PhysicsLayers::shipHitBoxes);
  auto& circle = box.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(kHitRadius);
  circle.SetIsTrigger(true);
  box.AddComponent<Obj_Collider>().rootTransform = root.transform();
  return box;
}

void AddSalvo(GameObject& root, Player_Ingame& state) {
  auto& salvo = root.AddComponent<Player_TouchAbility>();
  salvo.playerIngameScript = state;
  salvo.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  // HealSparks makes systems that neither loop nor play on awake, so both stay quiet until they
  // are played.
  salvo.ps_EnergyCharging = HealSparks("EnergyCharging", root, kShieldOrder);
  salvo.ps_EnergyCore = HealSparks("EnergyCore", root, kShieldOrder);
  GameObject& barrels = Child("RocketBarrels", root);
  for (int j = 0; j < kRocketColumns; ++j) {
    // Counts from the middle column: j = 0 gives -2, j = 2 gives 0, j = 4 gives 2. Its sign sets
    // both the side and the direction of the fan.
    const float middle = static_cast<float>(j) - (kRocketColumns - 1) / 2.f;
    GameObject& column = Child("Column" + std::to_string(j), barrels, {middle * kColumnSpacing, 0.3f, 0});
    SceneParts::Sprite(column, "Rocket_Barrel", {0.2f, 0.5f}, kShieldOrder);
    // The points are turned, not the column, so the barrel stays upright and the rows stay in a
    // straight line behind one another. Point 0 lies at the column's origin and point 9 lies 1.08
    // below it. The minus sign turns left columns to the left, since positive angles run
    // counterclockwise.
    for (int i = 0; i < kRocketRows; ++i)
      Child("Point" + std::to_string(i), column, {0, -kRowSpacing * static_cast<float>(i), 0})
          .transform()
          .SetLocalEulerAngles({0, 0, -middle * kColumnFan});
  }
  salvo.parentRocketBarrels = barrels.transform();
}

// The talent's point markers, a small arc above the ship, shown from the run's start.
void AddTalent(GameObject& root, Player_Controller& controller) {
  auto& talent = root.AddComponent<Player_Talent>();
  talent.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  GameObject& holder = Child("TalentPoints", root);
  for (int i = 0; i < Player_Talent::kMaxPoints; ++i) {
    // Centres the row on the ship whatever kMaxPoints is. Dividing by 2.f matters for an even
    // count, where integer division would shift the row by half a spacing.
    const float x = (static_cast<float>(i) - (Player_Talent::kMaxPoints - 1) / 2.f) * kPointSpacing;
    GameObject& point = Child("Point" + std::to_string(i), holder, {x, kPointY, 0});
    SceneParts::Sprite(point, "Fx_Talent_Point", {kPointSize, kPointSize}, kShieldOrder);
    // Added in loop order, so index 0 is the leftmost marker.
    talent.objPoints.emplace_back(point);
  }
  // Only the holder is switched off; the points keep their own active state, so activating the
  // holder brings them back as they were.
  holder.SetActive(false);
  talent.parentTalentPoints = holder;
  controller.playerTalentScript = talent;
}

// Order matters here: scripts refer to each other, so each is created before the one that stores
// it. State comes before ability, salvo and controller, the controller before the talent, and the
// adapter last.
void BuildShipRoot(GameObject& root) {
  // Ship bodies are placed under this child after a lookup by the name "Players", so renaming it
  // breaks that lookup.
  GameObject& players = Child("Players", root);
  GameObject& drones = Child("Drones", root);
  // Slot0 is on the left and Slot1 mirrors it on the right.
  Child("Slot0", drones, {-kSlotX, kSlotY, 0});
  Child("Slot1", drones, {kSlotX, kSlotY, 0});
  GameObject& box = HitBox(root);

  auto& state = root.AddComponent<Player_Ingame>();
  state.fxSupperPower = Overlay("SuperPower", "Fx_SuperPower", root, kAuraSize);
  state.empEffect = Overlay("EmpLock", "Fx_EmpLock", root, kAuraSize);
  state.invisibleShield = Overlay("InvisibleShield", "Fx_Invisible", root, kShieldSize);

  auto& health = root.AddComponent<Player_Health>();
  health.fxHealHpBar = HealSparks("HealOverTime", root, kShieldOrder);
  health.fxHealOneHit = HealSparks("HealOnce", root, kShieldOrder);

  auto& ability = root.AddComponent<Player_Ability>();
  ability.playerIngameScript = state;
  ability.parentPlayerSkills = Child("PlayerSkills", root).transform();
  ability.parentDronesSkills = Child("DroneSkills", root).transform();
  ability.shieldObject = Overlay("Shield", "Fx_Shield", root, kShieldSize);
  ability.shieldDroidObject101 = Overlay("ShieldDroid101", "Fx_Shield_Droid101", root, kShieldSize);
  ability.shieldDroidObject103 = Overlay("ShieldDroid103", "Fx_Shield_Droid103", root, kShieldSize);
  ability.shieldOneHit = Overlay("ShieldOneHit", "Fx_Shield_OneHit", root, kShieldSize);
  ability.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  ability.layerBullet = PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
  // Built from the two masks above, so it has to follow them.
  ability.layerEnemyAndBullet = ability.targetLayer | ability.layerBullet;

  AddSalvo(root, state);

  // The contact script goes on the box, next to the collider, and not on the root like the other
  // scripts.
  auto& physics = box.AddComponent<Player_Physics>();
  auto& controller = root.AddComponent<Player_Controller>();
  controller.parentPlayers = players.transform();
  controller.parentDrones = drones.transform();
  controller.playerPhysicsScript = physics;
  controller.playerIngameScript = state;
  controller.playerAbilityScript = ability;
  controller.playerHealthScript = health;
  controller.boxPlayer = box;
  controller.bulletLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);

  AddTalent(root, controller);

  auto& adapter = root.AddComponent<Sub_Player>();
  adapter.heathScript = health;
  adapter.controller = controller;
}

}  // namespace

namespace ShipTemplates {

void RegisterShipRoot() { engine::Resources::RegisterTemplate(kShipRoot, BuildShipRoot); }

}  // namespace ShipTemplates
