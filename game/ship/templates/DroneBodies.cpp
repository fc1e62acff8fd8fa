#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/BulletBuilders.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship/wingmen/Drone_AttackGun.h"
#include "game/ship/wingmen/Drone_LerpStart.h"

using D = Drone_Get_Datas;

namespace {

constexpr engine::Vector2 kBodySize{1.1f, 1.1f};
constexpr int kBodyOrder = 19;  // under the ship
constexpr float kBarrelY = 0.5f, kBarrelSpacing = 0.25f;
constexpr float kUpOffset = -90;  // a pivot angle is from +x, a bullet angle from straight up

// A wingman kind's gun: its catalogue settings, its bullets' lifetime, the barrels under the
// pivot (with their own angles for the kind that never aims), and how it differs.
struct Kind {
  const D::Gun* gun;  // nullptr: the kinds whose beam and lasers are not built; they only aim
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
    {&D::d1, 2, 1, false, false},
    {&D::d2, 2, 2},
    {&D::d3, 2, 3, true, false},
    {nullptr, 0, 0},
    {&D::d5, 8, 2},
    {&D::d6, 2, 1},
    {nullptr, 0, 0},
    {&D::d8, 5, 1, false, true, true, 0, Drone_AttackGun::Ending::Explodes},
    {nullptr, 0, 0},
    {&D::d10, 2, 3, false, true, false, 8},
    {&D::d11, 8, 2},
    {&D::d12, 0.25f, 2, false, true, true, 0, Drone_AttackGun::Ending::Splits},
}};

// The drones' own bullets: the 86000s of the catalogue's kinds.
constexpr PooledBullet kDroneBullets{86001, 86022, PooledBulletKind::Linear, "Bullet_Drone_Wingman", 0.1f,
                                     engine::Color{0.5f, 1, 0.9f, 1}, BulletForceType::Ally};

void BuildDrone(engine::GameObject& root, int id) {
  const Kind& kind = kKinds[static_cast<std::size_t>(id - D::kFirstDrone)];
  SceneParts::Sprite(root, "Drone_" + std::to_string(id), kBodySize, kBodyOrder);
  engine::GameObject& pivot = SceneParts::Child("Pivot", root);
  engine::GameObject& shield = SceneParts::Child("Shield", root);
  SceneParts::Sprite(shield, "Fx_Shield_Drone", {1.2f, 1.6f}, kBodyOrder + 1);
  shield.SetActive(false);

  Drone_Attack* attack = nullptr;
  if (kind.gun) {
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
      engine::GameObject& barrel = SceneParts::Child("Barrel" + std::to_string(i), pivot, {middle * kBarrelSpacing, kBarrelY, 0});
      barrel.transform().SetLocalEulerAngles({0, 0, middle * kind.spread});
      gun.barrels.emplace_back(barrel.transform());
    }
    attack = &gun;
  } else {
    attack = &root.AddComponent<Drone_Attack>();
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
