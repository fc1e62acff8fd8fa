/*
 * Assembles in code the child objects, components and layer masks that ship weapons and their
 * pooled objects need. Builders that take a ship add the weapon component, hand it references to
 * the parts they create and return it; builders that take a root dress a pooled object and stamp
 * its pool id. RegisterAll files the first kind with ShipWeaponFactory by ship id and the second
 * with Resources by path, so the building itself happens when a registered callback is called.
 * Lists of points reach a weapon in the order they are created here.
 */
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/EffectBuilder.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/shared/Physics_Laser.h"
#include "game/ship_weapons/ships/Kunai.h"
#include "game/ship_weapons/ships/Player13_Clone.h"
#include "game/ship_weapons/ships/Player14_Clone.h"
#include "game/ship_weapons/ships/Player16TransformField.h"
#include "game/ship_weapons/ships/Player19Laser.h"
#include "game/ship_weapons/ships/Player21AttackZone.h"
#include "game/ship_weapons/ships/Player9_Clone.h"
#include "game/ship_weapons/ships/Player_5_Lasers.h"
#include "game/ship_weapons/ships/Player_Attack_1.h"
#include "game/ship_weapons/ships/Player_Attack_10.h"
#include "game/ship_weapons/ships/Player_Attack_11.h"
#include "game/ship_weapons/ships/Player_Attack_12.h"
#include "game/ship_weapons/ships/Player_Attack_13.h"
#include "game/ship_weapons/ships/Player_Attack_14.h"
#include "game/ship_weapons/ships/Player_Attack_15.h"
#include "game/ship_weapons/ships/Player_Attack_16.h"
#include "game/ship_weapons/ships/Player_Attack_17.h"
#include "game/ship_weapons/ships/Player_Attack_18.h"
#include "game/ship_weapons/ships/Player_Attack_19.h"
#include "game/ship_weapons/ships/Player_Attack_2.h"
#include "game/ship_weapons/ships/Player_Attack_20.h"
#include "game/ship_weapons/ships/Player_Attack_21.h"
#include "game/ship_weapons/ships/Player_Attack_22.h"
#include "game/ship_weapons/ships/Player_Attack_3.h"
#include "game/ship_weapons/ships/Player_Attack_5.h"
#include "game/ship_weapons/ships/Player_Attack_7.h"
#include "game/ship_weapons/ships/Player_Attack_9.h"
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/ui/effects/ParticleCollision.h"

namespace ShipWeaponLayouts {

namespace {

// These are masks with a bit per layer, not layer numbers, which is why they combine with |.
// Target searches get the enemies alone; beams and the attack zone also get the enemies' bullets.
constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
constexpr engine::LayerMask kEnemiesAndTheirBullets = kEnemies | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
// AddBeam derives the beam's centre from the length, so a longer laser reaches further while its
// near end stays at the parent.
constexpr float kLaserLength = 12, kLaserWidth = 0.5f, kLaserLife = 1.2f;

// The missile launch points around the ship: angle in degrees and offset.
struct LaunchPoint {
  // The angle is a turn about z, positive being counter-clockwise: 45 on a point left of the ship
  // tilts its up axis outward to the left, and the mirrored point on the right needs -45.
  float x, y, angle;
};
constexpr std::array<LaunchPoint, 4> kMissilePoints{
    {{-0.6f, 0.2f, 45}, {0.6f, 0.2f, -45}, {-0.9f, -0.3f, 80}, {0.9f, -0.3f, -80}}};

// Creates the points in table order, the inner pair before the outer pair with left before right
// in each, and returns them in that same order. A weapon that picks points by index depends on
// this.
std::vector<engine::Ref<engine::Transform>> MissilePoints(engine::GameObject& ship) {
  std::vector<engine::Ref<engine::Transform>> points;
  for (const LaunchPoint& p : kMissilePoints) {
    auto& point = engine::GameObject::Create("MainCannonPoint", &ship.transform());
    point.transform().SetLocalPosition({p.x, p.y, 0});
    point.transform().SetLocalEulerAngles({0, 0, p.angle});
    points.emplace_back(&point.transform());
  }
  return points;
}

// The ship's first child aims its bullets: straight up.
void AddAim(engine::GameObject& ship) { engine::GameObject::Create("Aim", &ship.transform()); }

// The common base of most builders: the aim child, the weapon component W, its target mask and,
// where W has them, its missile points. W must have a targetLayer member or the instantiation does
// not compile. The concrete type is returned so that a builder can go on to fill fields that
// Player_Attack does not have.
template <class W>
W& Volley(engine::GameObject& ship) {
  AddAim(ship);
  W& weapon = ship.AddComponent<W>();
  weapon.targetLayer = kEnemies;
  // Decided at compile time: for a W without mainCannonPoints the assignment is discarded, so no
  // point objects are created under that ship and no empty member is needed in the class.
  if constexpr (requires { weapon.mainCannonPoints; }) weapon.mainCannonPoints = MissilePoints(ship);
  return weapon;
}

// Does not go through Volley, since this weapon takes its mask in layerOnlyEnemy and gets a range
// circle instead of missile points.
Player_Attack& Turrets(engine::GameObject& ship) {
  AddAim(ship);
  auto& circle = engine::GameObject::Create("RangeCircle", &ship.transform());
  Player_Attack_10& weapon = ship.AddComponent<Player_Attack_10>();
  weapon.layerOnlyEnemy = kEnemies;
  weapon.rangeObject = circle;
  return weapon;
}

// Barrel points on the wings, children of one holder.
engine::Ref<engine::GameObject> WingPoints(engine::GameObject& ship) {
  auto& barrels = engine::GameObject::Create("Barrels", &ship.transform());
  // The left barrel is created first, so child 0 of the holder is the left one and child 1 the
  // right one.
  for (float x : {-0.45f, 0.45f}) {
    auto& point = engine::GameObject::Create("Barrel", &barrels.transform());
    point.transform().SetLocalPosition({x, 0.3f, 0});
  }
  return barrels;
}

// Pairs 0.3 apart and 0.2 higher.
Player_Attack& Spreads(engine::GameObject& ship) {
  Player_Attack_22& weapon = Volley<Player_Attack_22>(ship);
  weapon.barrel = WingPoints(ship);
  weapon.spacing = {0.3f, 0.2f};
  return weapon;
}

Player_Attack& Scatter(engine::GameObject& ship) {
  Player_Attack_11& weapon = Volley<Player_Attack_11>(ship);
  weapon.barrel = WingPoints(ship);
  return weapon;
}

// Two side barrels, and three formations of 3, 4 and 5 points fanned out above the ship.
Player_Attack& SwingingBarrels(engine::GameObject& ship) {
  Player_Attack_17& weapon = Volley<Player_Attack_17>(ship);
  for (std::size_t i = 0; i < weapon.barrels.size(); ++i) {
    auto& barrel = engine::GameObject::Create("SideBarrel", &ship.transform());
    // Index 0 goes to the left and any other index to the right, so this placement suits exactly
    // two barrels; a third would land on top of the second.
    barrel.transform().SetLocalPosition({i == 0 ? -0.6f : 0.6f, 0.4f, 0});
    weapon.barrels[i] = &barrel.transform();
  }
  for (int points : {3, 4, 5}) {
    auto& set = engine::GameObject::Create("Formation", &ship.transform());
    for (int p = 0; p < points; ++p) {
      // Centres the row on the ship. For 4 points the steps are -1.5, -0.5, 0.5 and 1.5, which at
      // 1.6 apart gives x = -2.4, -0.8, 0.8 and 2.4. The division has to be in floating point:
      // whole numbers would give 3 / 2 = 1 and push the row half a step to the right.
      const float spread = static_cast<float>(p) - static_cast<float>(points - 1) / 2;
      engine::GameObject::Create("Point", &set.transform()).transform().SetLocalPosition({spread * 1.6f, 6, 0});
    }
    // The sets are added from the fewest points to the most, so index 0 holds 3 points and index 2
    // holds 5. The weapon gets only the parent; the points are its children.
    weapon.parentPoints.emplace_back(&set.transform());
  }
  return weapon;
}

// A pooled laser effect of pool id `id` that goes back after its life.
void LaserRoot(engine::GameObject& root, int id) {
  // The id has to be the one whose path this root is registered under. Both builders that call
  // this pass the same constant that RegisterAll puts into the path.
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kLaserLife;
}

// A beam up its parent's own axis, `x` to the side, that hurts what it overlaps and clears
// enemy bullets.
void AddBeam(engine::GameObject& parent, float x) {
  auto& beam = engine::GameObject::Create("Beam", &parent.transform());
  beam.SetLayer(PhysicsLayers::shipBullets);
  // The box is centred on its object, so the beam is raised by half its length: with a length of
  // 12 the centre is at y = 6 and the box covers y = 0 to 12, starting at the parent and not
  // reaching behind it.
  beam.transform().SetLocalPosition({x, kLaserLength / 2, 0});
  auto& box = beam.AddComponent<engine::BoxCollider2D>();
  box.SetSize({kLaserWidth, kLaserLength});
  // As a trigger the beam reports overlaps without pushing the bodies it passes through.
  box.SetIsTrigger(true);
  beam.AddComponent<engine::SpriteRenderer>("Laser_Ship");
  beam.AddComponent<Physics_Laser>().layerMask = kEnemiesAndTheirBullets;
}

// One beam on the root's own axis. Turning the root turns the beam with it, because the beam is a
// child placed in local space.
void BuildShipLaser(engine::GameObject& root) {
  LaserRoot(root, Player_Attack_15::kLaser);
  AddBeam(root, 0);
}

// Ship 5's laser: three groups, the centre beam, then a pair, then a wider pair.
void BuildRankLasers(engine::GameObject& root) {
  LaserRoot(root, Player_Attack_5::kLaser);
  auto& groups = root.AddComponent<Player_5_Lasers>();
  // The outer index is the group's index in allParentLevels, so the order matters: group 0 has one
  // beam at x = 0, group 1 has beams at -0.6 and 0.6, and group 2 has beams at -1.2 and 1.2. With
  // a width of 0.5, beams in neighbouring groups leave a gap of 0.1 between them.
  const std::vector<std::vector<float>> beams{{0}, {-0.6f, 0.6f}, {-1.2f, 1.2f}};
  for (const std::vector<float>& xs : beams) {
    auto& group = engine::GameObject::Create("Group", &root.transform());
    for (float x : xs) AddBeam(group, x);
    groups.allParentLevels.emplace_back(group);
  }
}

// A lightning line under `parent`, drawn in world space.
Lightning& AddLightning(engine::GameObject& parent, float startWidth, float endWidth) {
  auto& lineObject = engine::GameObject::Create("Line", &parent.transform());
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  // World space means the line's points are not carried along by the parent, so they have to be
  // set again when the ship or the target moves.
  line.SetUseWorldSpace(true);
  line.SetStartWidth(startWidth);
  line.SetEndWidth(endWidth);
  auto& lightning = lineObject.AddComponent<Lightning>();
  // Lightning reaches its renderer through this field, so the renderer is added to the object
  // first.
  lightning.lineRenderer = line;
  return lightning;
}

// Two laser guns on the wings with their lightning lines, the range circle, and three
// formations of 2, 3 and 4 laser points.
Player_Attack& LaserGuns(engine::GameObject& ship) {
  AddAim(ship);
  auto& circle = engine::GameObject::Create("RangeCircle", &ship.transform());
  Player_Attack_15& weapon = ship.AddComponent<Player_Attack_15>();
  weapon.layerOnlyEnemy = kEnemies;
  weapon.targetLayer = kEnemies;
  weapon.rangeObject = circle;
  // Gun and line are paired by index: allLines[i] belongs to allGuns[i], with 0 on the left. The
  // lines hang under the ship and not under the guns, which does not shift them as they are drawn
  // in world space.
  for (std::size_t i = 0; i < Player_Attack_15::kGuns; ++i) {
    auto& gun = engine::GameObject::Create("LaserGun", &ship.transform());
    gun.transform().SetLocalPosition({i == 0 ? -0.5f : 0.5f, 0.3f, 0});
    weapon.allGuns[i] = &gun.transform();
    weapon.allLines[i] = AddLightning(ship, 0.15f, 0.1f);
  }
  for (int points : {2, 3, 4}) {
    auto& set = engine::GameObject::Create("Formation", &ship.transform());
    for (int p = 0; p < points; ++p) {
      // Centred as in the barrels' formations, but tighter and just ahead of the ship: 2 points
      // sit at x = -0.4 and 0.4, and 3 points at -0.8, 0 and 0.8.
      const float spread = static_cast<float>(p) - static_cast<float>(points - 1) / 2;
      engine::GameObject::Create("Point", &set.transform()).transform().SetLocalPosition({spread * 0.8f, 0.6f, 0});
    }
    weapon.allParentPoints.emplace_back(&set.transform());
  }
  return weapon;
}

// Particles thrown up `emitter`'s own axis at `speed`, `rate` a second in a cone of `cone`
// degrees, that touch the enemies' hit boxes.
engine::ParticleSystem& EnemyParticles(engine::GameObject& emitter, float speed, float rate, float cone) {
  auto& particles = emitter.AddComponent<engine::ParticleSystem>();
  particles.main().startSpeed = speed;
  // Particles already thrown keep their own course when the emitter turns or moves. In local space
  // the whole stream would swing round with the turret.
  particles.main().simulationSpace = engine::ParticleSpace::World;
  particles.emission().rateOverTime = rate;
  particles.shape().angle = cone;
  particles.collision().enabled = true;
  // Limits the contacts to the enemies' hit boxes, so the particles pass through enemy bullets and
  // the ship itself.
  particles.collision().collidesWith = kEnemies;
  return particles;
}

// A turret over the ship carrying the flame: particles thrown up its own axis that touch the
// enemies' hit boxes.
Player_Attack& Flamethrower(engine::GameObject& ship) {
  AddAim(ship);
  auto& turret = engine::GameObject::Create("Turret", &ship.transform());
  turret.transform().SetLocalPosition({0, 0.4f, 0});
  auto& flame = engine::GameObject::Create("Flame", &turret.transform());
  flame.transform().SetLocalEulerAngles({0, 0, -90});  // the turret aims along +x, the flame flies up its axis
  // Speed 9, 60 particles a second, a cone of 12 degrees: a dense, narrow stream. HeartGun uses
  // the same helper with 6, 4 and 30 for a slow, wide drift.
  auto& particles = EnemyParticles(flame, 9, 60, 12);
  auto& flames = flame.AddComponent<FlameParticles>();
  flames.part = particles;
  Player_Attack_2& weapon = ship.AddComponent<Player_Attack_2>();
  // The weapon is given the turret, not the flame, so turning it carries the flame along and keeps
  // the flame's own quarter turn.
  weapon.parentRotate = &turret.transform();
  weapon.lerpAngle = 8;
  weapon.flameParticles = flames;
  weapon.targetLayer = kEnemies;
  // Both gradients run from opaque at key 0 to fully transparent at key 1, so the flame fades out
  // instead of ending abruptly; the normal one is yellow to red, the super one light blue to deep
  // blue.
  weapon.colorGraNormal.keys = {{0, engine::Color{1, 0.8f, 0.3f, 1}}, {1, engine::Color{1, 0.2f, 0.1f, 0}}};
  weapon.colorGraSuper.keys = {{0, engine::Color{0.6f, 0.9f, 1, 1}}, {1, engine::Color{0.3f, 0.3f, 1, 0}}};
  return weapon;
}

// Ship 12's three bolts and its super aura's sparks; its moves play on the ship's skeleton.
Player_Attack& BladeFighter(engine::GameObject& ship) {
  AddAim(ship);
  Player_Attack_12& weapon = ship.AddComponent<Player_Attack_12>();
  weapon.layerOnlyEnemy = kEnemies;
  // Read from the ship itself, so the skeleton component has to be on the ship before this builder
  // runs; it is not added here.
  weapon.playerAnimation = ship.GetComponent<engine::anim::SkeletonAnimation>();
  for (int i = 0; i < 3; ++i) weapon.allLightningScript.emplace_back(&AddLightning(ship, 0.14f, 0.08f));
  auto& aura = engine::GameObject::Create("Aura", &ship.transform()).AddComponent<engine::ParticleSystem>();
  aura.main().startSpeed = 3;
  aura.emission().rateOverTime = 30;
  aura.shape().angle = 180;
  // Leaves the aura stopped once it is built, so its sparks do not show until something plays it
  // through supperEffect.
  aura.Stop();
  weapon.supperEffect = aura;
  return weapon;
}

// Ship 13's clone: its picture and a contact area on the enemies and their bullets.
void BuildDriftingClone(engine::GameObject& root) {
  // The clone itself sits on the ship's bullet layer, which decides what its trigger can meet;
  // layerMask is the separate choice of what the clone component deals with.
  root.SetLayer(PhysicsLayers::shipBullets);
  root.AddComponent<ObjectPool>().id = Player13_Clone::kPool;
  root.AddComponent<Player13_Clone>().layerMask = kEnemiesAndTheirBullets;
  auto& area = root.AddComponent<engine::CircleCollider2D>();
  area.SetRadius(0.4f);
  area.SetIsTrigger(true);
  root.AddComponent<engine::SpriteRenderer>("Player_10013");
}

// Formations of 2, 3 and 4 points, `height` ahead of the ship and `spacing` apart.
void AddFormations(engine::GameObject& ship, std::vector<engine::Ref<engine::Transform>>& formations, float spacing,
                   float height) {
  for (int points : {2, 3, 4}) {
    auto& set = engine::GameObject::Create("Formation", &ship.transform());
    for (int p = 0; p < points; ++p) {
      // The same centring with the caller's spacing. FanGun passes 2, so its 4 points are at x =
      // -3, -1, 1 and 3; SprayGun passes 1.8, so its 3 points are at -1.8, 0 and 1.8.
      const float spread = static_cast<float>(p) - static_cast<float>(points - 1) / 2;
      engine::GameObject::Create("Point", &set.transform()).transform().SetLocalPosition({spread * spacing, height, 0});
    }
    // Appends to the caller's list, so a list that is empty at the start ends with 2, 3 and 4
    // points at indices 0, 1 and 2.
    formations.emplace_back(&set.transform());
  }
}

// The twin fan gun and the clones' formations.
Player_Attack& FanGun(engine::GameObject& ship) {
  Player_Attack_13& weapon = Volley<Player_Attack_13>(ship);
  weapon.barrel = WingPoints(ship);
  AddFormations(ship, weapon.parentPoints, 2, 5);
  return weapon;
}

// Ship 14's clone craft: its picture, and a turret with two muzzles that aims at enemies.
void BuildCloneCraft(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Player14_Clone::kPool;
  auto& clone = root.AddComponent<Player14_Clone>();
  root.AddComponent<engine::SpriteRenderer>("Player_10014");
  auto& turret = engine::GameObject::Create("Turret", &root.transform());
  clone.parentRotate = &turret.transform();
  clone.offsetAngle = -90;  // the turret's muzzles fire up its own axis
  clone.targetLayer = kEnemies;
  // The muzzles are children of the turret and not of the craft, so they turn with its aim while
  // the picture keeps its own rotation.
  for (float x : {-0.15f, 0.15f}) {
    auto& muzzle = engine::GameObject::Create("Muzzle", &turret.transform());
    muzzle.transform().SetLocalPosition({x, 0.3f, 0});
    clone.barrels.emplace_back(&muzzle.transform());
  }
}

// The spray gun, and three formations of 2, 3 and 4 clone points ahead of the ship.
Player_Attack& SprayGun(engine::GameObject& ship) {
  Player_Attack_14& weapon = Volley<Player_Attack_14>(ship);
  weapon.barrel = WingPoints(ship);
  AddFormations(ship, weapon.parentPoints, 1.8f, 3);
  return weapon;
}

// Ship 18's gun with its heart emitter: hearts drift up from the ship and strike enemies.
Player_Attack& HeartGun(engine::GameObject& ship) {
  auto& emitter = engine::GameObject::Create("Hearts", &ship.transform());
  EnemyParticles(emitter, 6, 4, 30);
  Player_Attack_18& weapon = Volley<Player_Attack_18>(ship);
  weapon.heartCollision = emitter.AddComponent<ParticleCollision>();
  return weapon;
}

// The weapons' own effects: ship 19's strike blast, ship 18's heart burst.
constexpr std::array kWeaponEffects = {
    PooledEffect{Player_Attack_19::kStrikeEffect, "Fx_Strike_Ship", PooledEffectLook::Particles,
                 engine::Color{0.7f, 0.9f, 1, 1}, 0.45f, 0.4f},
    PooledEffect{Player_Attack_18::kHeartKillEffect, "Fx_Heart_Ship", PooledEffectLook::Particles,
                 engine::Color{1, 0.4f, 0.7f, 1}, 0.5f, 0.6f},
};

// Ship 19's drones: 16 around the ship, each a body carrying its turret, its laser line and
// its glow; all off until launched.
constexpr int kStrikeDrones = 16;

// The weapon has to exist already, because its holder field is filled here and each drone's laser
// keeps a pointer to it. Within a drone the glow follows the turret, whereas the laser line hangs
// under the drone itself and is drawn in world space.
void AddLaserDrones(engine::GameObject& ship, Player_Attack_19& weapon) {
  auto& holder = engine::GameObject::Create("Drones", &ship.transform());
  weapon.parentDrones = &holder.transform();
  for (int i = 0; i < kStrikeDrones; ++i) {
    auto& drone = engine::GameObject::Create("Drone", &holder.transform());
    auto& body = engine::GameObject::Create("Body", &drone.transform());
    body.AddComponent<engine::SpriteRenderer>("Drone_Ship_19");
    auto& turret = engine::GameObject::Create("Turret", &body.transform());
    auto& glow = engine::GameObject::Create("Glow", &turret.transform());
    glow.AddComponent<engine::SpriteRenderer>("Glow_Ship_19");
    auto& lineObject = engine::GameObject::Create("Laser", &drone.transform());
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetStartWidth(0.12f);
    line.SetEndWidth(0.08f);
    auto& laser = drone.AddComponent<Player19Laser>();
    laser.parentRotate = &turret.transform();
    laser.line = line;
    laser.lightObject = glow;
    laser.targetLayer = kEnemies;
    laser.playerAttack = &weapon;
    // Done last, once the laser has all its references. Switching the drone off also hides its
    // body, glow and line, as they are all its children, so launching one takes a single SetActive
    // on the drone.
    drone.SetActive(false);
  }
}

// The two wing guns that strike ahead, and the laser drones.
Player_Attack& StrikeGuns(engine::GameObject& ship) {
  AddAim(ship);
  Player_Attack_19& weapon = ship.AddComponent<Player_Attack_19>();
  weapon.targetLayer = kEnemies;
  // The left gun is added first and becomes allGunPoints[0].
  for (float x : {-0.45f, 0.45f}) {
    auto& gun = engine::GameObject::Create("WingGun", &ship.transform());
    gun.transform().SetLocalPosition({x, 0.3f, 0});
    weapon.allGunPoints.emplace_back(&gun.transform());
  }
  AddLaserDrones(ship, weapon);
  return weapon;
}

// Ship 16's transform field: an open chain of five corners around where it was dropped, on
// the enemies, their bullets and the ship's own bullets.
void BuildTransformField(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Player_Attack_16::kField;
  auto& field = root.AddComponent<Player16TransformField>();
  // The field's full mask covers three layers, and bulletLayer below is the part of it that holds
  // bullets. A layer added to bulletLayer has to be in allLayers too for the one to remain a
  // subset of the other.
  field.allLayers = kEnemiesAndTheirBullets | PhysicsLayers::MaskOf(PhysicsLayers::shipBullets);
  field.bulletLayer =
      PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets) | PhysicsLayers::MaskOf(PhysicsLayers::shipBullets);
  auto& scaled = engine::GameObject::Create("Outline", &root.transform());
  scaled.AddComponent<engine::SpriteRenderer>("Field_Ship_16");
  field.parentScale = &scaled.transform();
  // The corners are placed under the scaled outline, so scaling parentScale moves them together
  // with the picture and the field's edge stays on the drawn one.
  auto& corners = engine::GameObject::Create("Corners", &scaled.transform());
  // Listed from left to right over the top, so neighbours in the list are neighbours along the
  // chain; a changed order would make its segments cross. The last corner is not joined to the
  // first by a repeated point.
  for (engine::Vector2 corner : {engine::Vector2{-2.4f, 1}, {-1.2f, 2.4f}, {0, 2.8f}, {1.2f, 2.4f}, {2.4f, 1}})
    engine::GameObject::Create("Corner", &corners.transform()).transform().SetLocalPosition({corner.x, corner.y, 0});
  field.parentPoints = &corners.transform();
}

// Ship 21's attack zone: the zone on the enemies and their bullets, and its drawn circle.
void BuildAttackZone(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Player_Attack_21::kZone;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  auto& zone = root.AddComponent<Player21AttackZone>();
  zone.allLayers = kEnemiesAndTheirBullets;
  // A subset of allLayers, which lets the zone tell a bullet from an enemy among the things it
  // meets.
  zone.bulletLayers = PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
  engine::GameObject::Create("Circle", &root.transform()).AddComponent<engine::SpriteRenderer>("Zone_Ship");
}

// Volley sets targetLayer; layerMask is a second field of this weapon and has to be set here as
// well.
Player_Attack& ZoneGun(engine::GameObject& ship) {
  Player_Attack_21& weapon = Volley<Player_Attack_21>(ship);
  weapon.barrel = WingPoints(ship);
  weapon.layerMask = kEnemies;
  return weapon;
}

// Ship 9's clone: its picture and what its rows hit.
void BuildClone(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Player9_Clone::kPool;
  root.AddComponent<Player9_Clone>().targetLayer = kEnemies;
  root.AddComponent<engine::SpriteRenderer>("Player_10009");
}

// The row gun with its two trailing wings.
Player_Attack& RowGun(engine::GameObject& ship) {
  Player_Attack_9& weapon = Volley<Player_Attack_9>(ship);
  // Loops over the addresses of the two fields, so that the assignment through the pointer fills
  // the weapon's own wingL and wingR. Looping over the references by value would fill copies and
  // leave both fields empty.
  for (engine::Ref<engine::GameObject>* wing : {&weapon.wingL, &weapon.wingR}) {
    auto& object = engine::GameObject::Create("Wing", &ship.transform());
    object.AddComponent<engine::SpriteRenderer>("Wing_Ship_9");
    *wing = object;
  }
  return weapon;
}

// Ship 7's kunai: its picture, its reach and the animator that plays its strike.
void BuildKunai(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Player_Attack_7::kKunai;
  root.AddComponent<Sub_Object>();
  root.AddComponent<Kunai>();
  root.AddComponent<engine::SpriteRenderer>("Bullet_Ship_Kunai");
  root.AddComponent<engine::anim::Animator>().SetController("Anim/Bullets/Kunai");
}

// Volley's targetLayer holds the enemies alone, while this second mask adds their bullets.
Player_Attack& KunaiThrower(engine::GameObject& ship) {
  Player_Attack_7& weapon = Volley<Player_Attack_7>(ship);
  weapon.layerBltAndEnemy = kEnemiesAndTheirBullets;
  return weapon;
}

}  // namespace

void RegisterAll() {
  // Fills the hook that Player_Attack exposes, so that a weapon asking for a clearing shockwave at
  // a position gets an Energy_Shockwave spawned there.
  Player_Attack::clearingShockwave() = [](engine::Vector3 at) { Energy_Shockwave::Spawn(0, at); };
  // The number at the end of each path comes from the same constant that the builder writes into
  // ObjectPool::id, so path and id change together. Typing the number here would let them drift
  // apart.
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Clone_Ship_" + std::to_string(Player9_Clone::kPool),
                                      BuildClone);
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Clone_Ship_" + std::to_string(Player13_Clone::kPool),
                                      BuildDriftingClone);
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Clone_Ship_" + std::to_string(Player14_Clone::kPool),
                                      BuildCloneCraft);
  // The callback captures the effect by reference and outlives this loop. That holds because the
  // loop variable is itself a reference into kWeaponEffects, which lives as long as the program;
  // looping over copies would leave each callback with a dangling reference.
  for (const PooledEffect& effect : kWeaponEffects)
    engine::Resources::RegisterTemplate(
        "PoolingObjects/Effects/" + std::string(effect.name) + "_" + std::to_string(effect.id),
        [&effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Field_Ship_" + std::to_string(Player_Attack_16::kField),
                                      BuildTransformField);
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Laser_Ship_" + std::to_string(Player_Attack_5::kLaser),
                                      BuildRankLasers);
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Zone_Ship_" + std::to_string(Player_Attack_21::kZone),
                                      BuildAttackZone);
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Laser_Ship_" + std::to_string(Player_Attack_15::kLaser),
                                      BuildShipLaser);
  // The return type is spelled out because a lambda without one would deduce a plain value and
  // return a copy of the weapon, not the component on the ship.
  ShipWeaponFactory::Register(10001,
                              [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_1>(ship); });
  ShipWeaponFactory::Register(10002, Flamethrower);
  ShipWeaponFactory::Register(10003,
                              [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_3>(ship); });
  // Ships 4, 6 and 8 are registered by this call, which is why their ids are absent from the list
  // here.
  SawAndLightningLayouts::Register();
  ShipWeaponFactory::Register(10005,
                              [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_5>(ship); });
  // The kunai is a bullet, so its template goes under the Bullets path and not under Effects like
  // the others.
  engine::Resources::RegisterTemplate(
      "PoolingObjects/Bullets/Bullet_Ship_Kunai_" + std::to_string(Player_Attack_7::kKunai), BuildKunai);
  ShipWeaponFactory::Register(10007, KunaiThrower);
  ShipWeaponFactory::Register(10009, RowGun);
  ShipWeaponFactory::Register(10010, Turrets);
  ShipWeaponFactory::Register(10011, Scatter);
  ShipWeaponFactory::Register(10012, BladeFighter);
  ShipWeaponFactory::Register(10013, FanGun);
  ShipWeaponFactory::Register(10014, SprayGun);
  ShipWeaponFactory::Register(10015, LaserGuns);
  ShipWeaponFactory::Register(
      10016, [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_16>(ship); });
  ShipWeaponFactory::Register(10017, SwingingBarrels);
  ShipWeaponFactory::Register(10018, HeartGun);
  ShipWeaponFactory::Register(10019, StrikeGuns);
  ShipWeaponFactory::Register(
      10020, [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_20>(ship); });
  ShipWeaponFactory::Register(10021, ZoneGun);
  ShipWeaponFactory::Register(10022, Spreads);
}

}  // namespace ShipWeaponLayouts
