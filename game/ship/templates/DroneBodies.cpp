#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/BulletBuilders.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship/wingmen/Drone_Attack4.h"
#include "game/ship/wingmen/Drone_AttackGun.h"
#include "game/ship/wingmen/Drone_AttackLasers.h"
#include "game/ship/wingmen/Drone_LerpStart.h"

using D = Drone_Get_Datas;

namespace {

constexpr engine::Vector2 kBodySize{1.1f, 1.1f};
constexpr int kBodyOrder = 19;  // under the ship
constexpr float kBarrelY = 0.5f, kBarrelSpacing = 0.25f;
constexpr float kUpOffset = -90;  // a pivot angle is from +x, a bullet angle from straight up
constexpr float kBeamUp = 90;     // a beam's angle is from +x
constexpr float kWingBeamWidth = 0.3f, kLaserWidth = 0.25f;

// What a wingman kind fires: bullets from its gun, or its beam or laser.
enum class Weapon { Gun, Beam, TargetLaser, VerticalLaser };

// A wingman kind's gun: its catalogue settings, its bullets' lifetime, the barrels under the
// pivot (with their own angles for the kind that never aims), and how it differs.
struct Kind {
  const D::Gun* gun;  // nullptr: the beam and laser kinds
  Weapon weapon;
  float lifetime;
  int barrels;
  bool firesAlongAim = false;
  bool pauseScales = true;
  bool aims = true;
  float spread = 0;  // degrees between the barrels of the kind that never aims
  Drone_AttackGun::Ending ending = Drone_AttackGun::Ending::Plain;
};

// By drone id - 20001: drone 2000N flies kind N.
const std::array<Kind, D::kDrones> kKinds = {{
    {&D::d1, Weapon::Gun, 2, 1, false, false},
    {&D::d2, Weapon::Gun, 2, 2},
    {&D::d3, Weapon::Gun, 2, 3, true, false},
    {nullptr, Weapon::Beam, 0, 0},
    {&D::d5, Weapon::Gun, 8, 2},
    {&D::d6, Weapon::Gun, 2, 1},
    {nullptr, Weapon::TargetLaser, 0, 0},
    {&D::d8, Weapon::Gun, 5, 1, false, true, true, 0, Drone_AttackGun::Ending::Explodes},
    {nullptr, Weapon::VerticalLaser, 0, 0},
    {&D::d10, Weapon::Gun, 2, 3, false, true, false, 8},
    {&D::d11, Weapon::Gun, 8, 2},
    {&D::d12, Weapon::Gun, 0.25f, 2, false, true, true, 0, Drone_AttackGun::Ending::Splits},
}};

// The drones' own bullets: the 86000s of the catalogue's kinds.
constexpr PooledBullet kDroneBullets{86001,
                                     86022,
                                     PooledBulletKind::Linear,
                                     "Bullet_Drone_Wingman",
                                     0.1f,
                                     engine::Color{0.5f, 1, 0.9f, 1},
                                     BulletForceType::Ally};

Drone_AttackGun& AddGun(engine::GameObject& root, engine::GameObject& pivot, const Kind& kind) {
  auto& gun = root.AddComponent<Drone_AttackGun>();
  gun.gun = *kind.gun;
  gun.lifetime = kind.lifetime;
  gun.firesAlongAim = kind.firesAlongAim;
  gun.pauseScales = kind.pauseScales;
  gun.aims = kind.aims;
  gun.ending = kind.ending;
  gun.enemyAndBulletLayer =
      PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes) | PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
  for (int i = 0; i < kind.barrels; ++i) {
    const float middle = static_cast<float>(i) - static_cast<float>(kind.barrels - 1) / 2;
    engine::GameObject& barrel =
        SceneParts::Child("Barrel" + std::to_string(i), pivot, {middle * kBarrelSpacing, kBarrelY, 0});
    barrel.transform().SetLocalEulerAngles({0, 0, middle * kind.spread});
    gun.barrels.emplace_back(barrel.transform());
  }
  return gun;
}

// Drone 4: a beam up its pivot, shown while it sweeps.
Drone_Attack4& AddBeam(engine::GameObject& root, engine::GameObject& pivot, int id) {
  auto& attack = root.AddComponent<Drone_Attack4>();
  engine::GameObject& holder = SceneParts::Child("Weapon", pivot, {0, kBarrelY, 0});
  holder.transform().SetLocalEulerAngles({0, 0, kBeamUp});
  auto& line = SceneParts::Child("Line", holder).AddComponent<engine::LineRenderer>();
  line.material().SetMainTexture("Beam_Drone_" + std::to_string(id));
  auto& beam = holder.AddComponent<Beam>();
  beam.lineRenderer = line;
  beam.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  beam.beamType = BeamType::Single;
  beam.beamSize = kWingBeamWidth;
  beam.BeamFrames = {"Beam_Drone_" + std::to_string(id)};
  holder.SetActive(false);
  attack.beam = beam;
  attack.parentWeapon = holder;
  return attack;
}

// A laser sprite drawn from its object's origin up, with the drone's colour.
engine::SpriteRenderer& LaserSprite(engine::GameObject& parent, int id, float width) {
  return SceneParts::Sprite(SceneParts::Child("Laser", parent), "Laser_Drone_" + std::to_string(id), {width, 0.1f},
                            kBodyOrder - 1);
}

// Drone 7: a laser up its pivot, stretched to the target it burns.
Drone_Attack7& AddTargetLaser(engine::GameObject& root, engine::GameObject& pivot, int id) {
  auto& attack = root.AddComponent<Drone_Attack7>();
  engine::GameObject& muzzle = SceneParts::Child("Muzzle", pivot, {0, kBarrelY, 0});
  attack.laser = LaserSprite(muzzle, id, kLaserWidth);
  return attack;
}

// Drone 9: a laser straight up from the drone, its glow at the base and its end mark.
Drone_Attack9& AddVerticalLaser(engine::GameObject& root, int id) {
  auto& attack = root.AddComponent<Drone_Attack9>();
  engine::GameObject& muzzle = SceneParts::Child("Muzzle", root, {0, kBarrelY, 0});
  attack.width = kLaserWidth;
  attack.laser = LaserSprite(muzzle, id, kLaserWidth);
  attack.lightPoint =
      SceneParts::Sprite(SceneParts::Child("Light", muzzle), "Laser_Drone_Glow", {0.5f, 0.5f}, kBodyOrder);
  attack.hitPoint =
      SceneParts::Sprite(SceneParts::Child("HitPoint", root), "Laser_Drone_End", {0.5f, 0.5f}, kBodyOrder);
  attack.hitPoint->gameObject().SetActive(false);
  return attack;
}

void BuildDrone(engine::GameObject& root, int id) {
  const Kind& kind = kKinds[static_cast<std::size_t>(id - D::kFirstDrone)];
  SceneParts::Sprite(root, "Drone_" + std::to_string(id), kBodySize, kBodyOrder);
  engine::GameObject& pivot = SceneParts::Child("Pivot", root);
  engine::GameObject& shield = SceneParts::Child("Shield", root);
  SceneParts::Sprite(shield, "Fx_Shield_Drone", {1.2f, 1.6f}, kBodyOrder + 1);
  shield.SetActive(false);

  Drone_Attack* attack = nullptr;
  switch (kind.weapon) {
    case Weapon::Gun: attack = &AddGun(root, pivot, kind); break;
    case Weapon::Beam: attack = &AddBeam(root, pivot, id); break;
    case Weapon::TargetLaser: attack = &AddTargetLaser(root, pivot, id); break;
    case Weapon::VerticalLaser: attack = &AddVerticalLaser(root, id); break;
  }
  attack->id = id;
  attack->parentRotate = pivot.transform();
  attack->offsetAngle = kUpOffset;
  attack->defaultAngle = 0;
  attack->targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  attack->shieldObject = shield;
  root.AddComponent<Drone_LerpStart>();
}

}  // namespace

namespace ShipTemplates {

void RegisterDroneBodies() {
  for (int id = D::kFirstDrone; id < D::kFirstDrone + D::kDrones; ++id)
    engine::Resources::RegisterTemplate(DronePath(id), [id](engine::GameObject& root) { BuildDrone(root, id); });
  for (int id = kDroneBullets.firstId; id <= kDroneBullets.lastId; ++id)
    engine::Resources::RegisterTemplate("PoolingObjects/Ship/Bullet_Drone_" + std::to_string(id),
                                        [id](engine::GameObject& root) { BuildPooledBullet(root, kDroneBullets, id); });
}

}  // namespace ShipTemplates
