#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/skill_objects/Drone10_Lasers.h"
#include "game/ship/skill_objects/Drone_AutoRotate.h"
#include "game/ship/skill_objects/Drone_Childs.h"
#include "game/ship/skill_objects/Drone_Laser.h"
#include "game/ship/skill_objects/Drone_Skill2_Lv1.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ui/layout/GridLayoutManager.h"

using engine::GameObject;
using SceneParts::Child;

namespace {

constexpr const char* kFolder = "PoolingObjects/Ship/";
constexpr int kLaserOrder = 18;  // under the drones
constexpr engine::LayerMask kEnemiesAndFire =
    PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes) | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
constexpr float kLaserLength = 20, kLaserWidth = 0.3f;
constexpr float kBeamUp = 90;  // a beam's angle is from +x
constexpr float kRowBeamWidth = 0.35f;

// One laser part of `drone` at `angle` degrees from straight up, its beam drawn along its box.
void LaserPart(GameObject& root, int drone, int index, float angle, float x) {
  GameObject& part = SceneParts::Child("Laser" + std::to_string(index), root, {x, 0, 0});
  part.transform().SetLocalEulerAngles({0, 0, angle});
  auto& laser = part.AddComponent<Drone_Laser>();
  laser.idDrone = drone;
  laser.targetLayer = kEnemiesAndFire;
  GameObject& beam = SceneParts::Child("Beam", part, {0, kLaserLength / 2, 0});
  SceneParts::Sprite(beam, "Laser_Drone_" + std::to_string(drone), {kLaserWidth, kLaserLength}, kLaserOrder);
}

// Drone 20007's object by tier: 1, 2 or 3 lasers straight up beside the ship.
void BuildDrone7Object(GameObject& root, int id, int lasers) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
  for (int i = 0; i < lasers; ++i)
    LaserPart(root, 20007, i, 0, (static_cast<float>(i) - static_cast<float>(lasers - 1) / 2) * 0.6f);
}

// Drone 20012's object by tier: a fan of 3, 4 or 5 lasers standing where the ship was.
void BuildDrone12Object(GameObject& root, int id, int lasers) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
  for (int i = 0; i < lasers; ++i)
    LaserPart(root, 20012, i, (static_cast<float>(i) - static_cast<float>(lasers - 1) / 2) * 15, 0);
}

// Drone 20009's sliding laser: body from its base up, its glow and end mark, its trigger.
void BuildSideLaser(GameObject& root) {
  root.AddComponent<ObjectPool>().id = 99012;
  root.AddComponent<Sub_Object>();
  auto& laser = root.AddComponent<Drone10_Lasers>();
  laser.layerMask = kEnemiesAndFire;
  laser.width = 0.5f;
  GameObject& body = SceneParts::Child("Body", root);
  laser.laser = &SceneParts::Sprite(body, "Laser_Drone_20009", {0.5f, 1}, kLaserOrder);
  GameObject& glow = SceneParts::Child("Light", root);
  laser.lightPoint = &SceneParts::Sprite(glow, "Laser_Drone_Glow", {0.9f, 0.9f}, kLaserOrder + 1);
  GameObject& mark = SceneParts::Child("HitPoint", root);
  laser.hitPoint = &SceneParts::Sprite(mark, "Laser_Drone_End", {0.6f, 0.6f}, kLaserOrder + 1);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.SetIsTrigger(true);
  laser.box = &box;
  root.SetLayer(PhysicsLayers::shipBullets);
}

// Drone 20002's shield round the ship, hurting and cancelling what it touches.
void BuildDrone2Shield(GameObject& root) {
  root.AddComponent<ObjectPool>().id = 99001;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Shield_Drone_20002", {2.4f, 2.4f}, kLaserOrder + 3);
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(1.2f);
  circle.SetIsTrigger(true);
  root.AddComponent<Drone_Skill2_Lv1>().layerMask = kEnemiesAndFire;
  root.SetLayer(PhysicsLayers::shipBullets);
}

// One of drone 20004's beam drones: it rises into place (its appear animation starts the
// sweep), its beam up the screen hangs under the turning pivot.
void BeamDrone(GameObject& grid, int index) {
  GameObject& drone = Child("BeamDrone" + std::to_string(index), grid);
  SceneParts::Sprite(Child("Body", drone), "Drone_Beam_Mini", {0.55f, 0.55f}, kLaserOrder + 2);
  GameObject& pivot = Child("Pivot", drone);
  auto& sweep = drone.AddComponent<Drone_AutoRotate>();
  sweep.parentRotate = pivot.transform();
  GameObject& muzzle = Child("Beam", pivot, {0, 0.3f, 0});
  muzzle.transform().SetLocalEulerAngles({0, 0, kBeamUp});
  auto& line = Child("Line", muzzle).AddComponent<engine::LineRenderer>();
  line.material().SetMainTexture("Beam_Drone_20004");
  auto& beam = muzzle.AddComponent<Beam>();
  beam.lineRenderer = line;
  beam.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  beam.beamType = BeamType::Single;
  beam.beamSize = kRowBeamWidth;
  beam.BeamFrames = {"Beam_Drone_20004"};
  drone.AddComponent<engine::anim::Animator>().SetController("Anim/Ship/BeamDrone");
}

// Drone 20004's row: eight beam drones in a one-row grid the skill sizes to its rank.
void BuildBeamRow(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Drone_Childs::kPoolId;
  root.AddComponent<Sub_Object>();
  GameObject& cells = Child("Grid", root);
  auto& grid = cells.AddComponent<GridLayoutManager>();
  grid.flexible = false;
  for (int i = 0; i < Drone_Childs::kDrones; ++i) BeamDrone(cells, i);
  root.AddComponent<Drone_Childs>().grid = grid;
}

}  // namespace

namespace ShipTemplates {

void RegisterSkillObjects() {
  for (int tier = 0; tier < 3; ++tier) {
    const int drone7 = 99006 + tier, drone12 = 99013 + tier;
    engine::Resources::RegisterTemplate(
        kFolder + std::string("Skill_Drone7_") + std::to_string(drone7),
        [drone7, tier](GameObject& root) { BuildDrone7Object(root, drone7, tier + 1); });
    engine::Resources::RegisterTemplate(
        kFolder + std::string("Skill_Drone12_") + std::to_string(drone12),
        [drone12, tier](GameObject& root) { BuildDrone12Object(root, drone12, tier + 3); });
  }
  engine::Resources::RegisterTemplate(kFolder + std::string("Skill_Drone9_99012"), BuildSideLaser);
  engine::Resources::RegisterTemplate(kFolder + std::string("Skill_Drone2_99001"), BuildDrone2Shield);
  engine::Resources::RegisterTemplate(kFolder + std::string("Skill_Drone4_99004"), BuildBeamRow);
}

}  // namespace ShipTemplates
